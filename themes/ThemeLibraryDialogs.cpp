/*
 * Words each message and file dialog and passes it to one ThemeDialogs, either the caller's or one
 * created and owned here. Texts take one of two routes: plainText looks them up in QObject's
 * context, homeText goes through the function set by setHomePageTexts. Answers come back as a bool
 * or a path, and acting on them is left to the caller.
 */
#include "ThemeLibraryDialogs.h"

#include "ThemeMessageDialogs.h"

#include <QObject>

namespace {

QString plainText(const char* text)
{
    // The text arrives as a variable, so lupdate does not pick up the literals given to this
    // helper by itself.
    return QObject::tr(text);
}

} // namespace

// m_dialogs is initialised from m_own, so m_own must stay declared before it in the class.
ThemeLibraryDialogs::ThemeLibraryDialogs(ThemeDialogs* dialogs)
    : m_own(dialogs ? nullptr : std::make_unique<ThemeMessageDialogs>())
    , m_dialogs(dialogs ? dialogs : m_own.get())
{
}

// Defined here because deleting m_own needs the complete ThemeDialogs type, which the header only
// declares.
ThemeLibraryDialogs::~ThemeLibraryDialogs() = default;

void ThemeLibraryDialogs::setHomePageTexts(Translation homePageText)
{
    m_homePageText = std::move(homePageText);
}

QString ThemeLibraryDialogs::homeText(const char* text) const
{
    // An empty std::function would throw when called, hence the test.
    return m_homePageText ? m_homePageText(text) : QString::fromUtf8(text);
}

ThemeDialogs* ThemeLibraryDialogs::dialogs() const
{
    return m_dialogs;
}

void ThemeLibraryDialogs::fileNotFound(const QString& themeFile)
{
    m_dialogs->warning(homeText("Error"), homeText("file %1 not found").arg(themeFile));
}

void ThemeLibraryDialogs::fileUnreadable(const QString& themeFile, const QString& error)
{
    // The error is appended after arg() has run, so a "%1" inside it stays as it is.
    m_dialogs->warning(homeText("Error"), homeText("file %1 cannot be read").arg(themeFile) + QStringLiteral(": ") + error);
}

void ThemeLibraryDialogs::nameEmpty()
{
    m_dialogs->warning(plainText("Warning"), plainText("Theme Name Is Empty"));
}

void ThemeLibraryDialogs::nameInvalid()
{
    m_dialogs->warning(plainText("Warning"), plainText("Theme Name Is Invalid"));
}

bool ThemeLibraryDialogs::overwriteAgreed()
{
    const ThemeDialogs::Answer answer = m_dialogs->askOkCancel(
        homeText("Info"), homeText("Theme Name Is Exist, Overlay?"), homeText("OK"), homeText("Cancel"));
    // Anything but an explicit Ok counts as a refusal.
    return answer == ThemeDialogs::Answer::Ok;
}

void ThemeLibraryDialogs::saveFinished()
{
    m_dialogs->information(plainText("Information"), plainText("Save Finish"));
}

void ThemeLibraryDialogs::saveFailed(const QString& reason)
{
    // "Save Failed" first, then why in the system's words ("No space left on device").
    const QString text = plainText("Save Failed");
    // An empty reason shows "Save Failed" alone, without a trailing colon.
    m_dialogs->warning(plainText("Warning"), reason.isEmpty() ? text : text + QStringLiteral(": ") + reason);
}

QString ThemeLibraryDialogs::exportTarget(const QString& startFolder)
{
    return m_dialogs->saveFileName(homeText("Export"), startFolder, homeText("theme folder(*)"));
}

void ThemeLibraryDialogs::exportTargetExists()
{
    m_dialogs->warning(plainText("Warning"), plainText("theme name is exist"));
}

QString ThemeLibraryDialogs::importSource(const QString& startFolder)
{
    return m_dialogs->openFileName(homeText("Import"), startFolder, QStringLiteral("*.theme"));
}

void ThemeLibraryDialogs::importExists()
{
    m_dialogs->warning(plainText("Warning"), plainText("Import Theme is exist"));
}

void ThemeLibraryDialogs::importFailed()
{
    m_dialogs->warning(plainText("Warning"), plainText("Import Failed"));
}
