#pragma once

#include <QString>

#include <memory>

class ThemeDialogs;

// What the theme library says to the user and asks of them, each box and file dialog with
// its texts. The boxes have no parent window. Without a ThemeDialogs it shows the real
// message boxes and file dialogs (ThemeMessageDialogs).
// GUI thread.
class ThemeLibraryDialogs
{
public:
    // dialogs, when given, must outlive this.
    explicit ThemeLibraryDialogs(ThemeDialogs* dialogs = nullptr);
    ~ThemeLibraryDialogs();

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
    std::unique_ptr<ThemeDialogs> m_own;
    ThemeDialogs* m_dialogs;
};
