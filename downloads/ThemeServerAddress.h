#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// Where the theme server is. Its base address is deployment data: the build's
// TREVKA_THEME_SERVER_BASE (empty: downloads off), which the environment variable
// TREVKA_THEME_SERVER overrides, which an address handed in overrides (tests).
// Any thread (pure functions, and a read of the environment).
class ThemeServerAddress
{
public:
    enum class Catalogue { Official, Personal };

    static constexpr const char* kEnvironmentVariable = "TREVKA_THEME_SERVER";

    // The base in force, ending in "/"; empty when none is set or it is not an http or
    // https address.
    static QString base(const QString& override = QString());
    // base + "download/MORVANE/" + folder segment + "/" + key + "/official/themeInfo.ini"
    // (or "/personal/").
    static QUrl catalogueUrl(const QString& base, const QByteArray& folderSegment, int width, int height,
                             Catalogue catalogue);
};
