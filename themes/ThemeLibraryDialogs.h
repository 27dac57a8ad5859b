#pragma once

#include <QString>

#include <functional>
#include <memory>

class ThemeDialogs;

// What the theme library says to the user and asks of them, each box and file dialog with
// its texts. The boxes have no parent window. Without a ThemeDialogs it shows the real
// message boxes and file dialogs (ThemeMessageDialogs).
//
// The generic texts ("Warning", "Save Finish", ...) are translated in Qt's generic
// context. The others ("Error", "Info", "OK", "Cancel", "Export", "Import", ...) are the
// home page's own texts, translated in its context, where the translation files keep
// them: the home page hands over its translation (setHomePageTexts). Until it does they
// show as written.
// GUI thread.
class ThemeLibraryDialogs
{
public:
    // A home page text as the user reads it, from the text as the code writes it.
    using Translation = std::function<QString(const char* text)>;

    // dialogs, when given, must outlive this.
    explicit ThemeLibraryDialogs(ThemeDialogs* dialogs = nullptr);
    ~ThemeLibraryDialogs();

    void setHomePageTexts(Translation homePageText);

    // The boxes and file dialogs themselves, for the theme lists to share.
    ThemeDialogs* dialogs() const;

    // --- reading a theme
    void fileNotFound(const QString& themeFile);
    void fileUnreadable(const QString& themeFile, const QString& error);

    // --- Save As
    void nameEmpty();
    void nameInvalid();
    // True when the user chose to write over the theme of that name.
    bool overwriteAgreed();
    void saveFinished();
    // "Save Failed", and why in the system's words when there is a reason.
    void saveFailed(const QString& reason);

    // --- Export: the chosen base (folder + "/" + name), empty when cancelled.
    QString exportTarget(const QString& startFolder);
    void exportTargetExists();

    // --- Import: the chosen theme file, empty when cancelled.
    QString importSource(const QString& startFolder);
    void importExists();
    void importFailed();

private:
    QString homeText(const char* text) const;

    Translation m_homePageText;
    std::unique_ptr<ThemeDialogs> m_own;
    ThemeDialogs* m_dialogs;
};
