/*
 * Picks the theme server's base address and builds the catalogue addresses below it. catalogueUrl
 * joins its parts as plain text, so it relies on base having ended the address with a slash.
 */
#include "ThemeServerAddress.h"

#include "ThemeFolders.h"

#ifndef TREVKA_THEME_SERVER_BASE
#define TREVKA_THEME_SERVER_BASE ""
#endif

QString ThemeServerAddress::base(const QString& override)
{
    QString chosen = override;
    // An empty value counts as unset at each step, so an empty environment variable falls through
    // to the build's value.
    if (chosen.isEmpty())
        chosen = qEnvironmentVariable(kEnvironmentVariable);
    if (chosen.isEmpty())
        chosen = QStringLiteral(TREVKA_THEME_SERVER_BASE);
    if (chosen.isEmpty())
        return QString();
    const QUrl url(chosen, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return QString();
    if (!chosen.endsWith(QLatin1Char('/')))
        chosen += QLatin1Char('/');
    return chosen;
}

QUrl ThemeServerAddress::catalogueUrl(const QString& base, const QByteArray& folderSegment, int width, int height,
                                      Catalogue catalogue)
{
    const QByteArray kind = catalogue == Catalogue::Official ? QByteArrayLiteral("/official/")
                                                             : QByteArrayLiteral("/personal/");
    // folderSegment must be percent-encoded already: strict parsing turns a stray character, such
    // as a space, into an invalid URL.
    const QByteArray address = base.toUtf8() + "download/MORVANE/" + folderSegment + '/'
        + ThemeFolders::resolutionKey(width, height).toLatin1() + kind + "themeInfo.ini";
    return QUrl::fromEncoded(address, QUrl::StrictMode);
}
