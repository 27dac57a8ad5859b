#include "FontFallback.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

// The names the program and its themes give the default font.
const QStringList& defaultFamilies()
{
    static const QStringList families = {QStringLiteral("Microsoft YaHei"), QStringLiteral("微软雅黑"),
                                         QStringLiteral("YaHei")};
    return families;
}

// Families that draw the same texts, the nearest look first.
const QStringList& standIns()
{
    static const QStringList families = {
        QStringLiteral("Noto Sans CJK SC"),    QStringLiteral("Source Han Sans SC"),
        QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("WenQuanYi Zen Hei"),
        QStringLiteral("Droid Sans Fallback"), QStringLiteral("Noto Sans"),
    };
    return families;
}

// The order of standIns decides, not that of the installed list; with none present, the system
// font's family is used.
QString presentStandIn(const QFontDatabase& fonts)
{
    const QStringList present = fonts.families();
    for (const QString& family : standIns()) {
        if (present.contains(family, Qt::CaseInsensitive))
            return family;
    }
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

} // namespace

void FontFallback::ensureSubstitutes()
{
    // The static initialiser makes this run once, so fonts installed afterwards do not alter the
    // choice.
    static const bool done = [] {
        const QFontDatabase fonts;
        const QStringList present = fonts.families();
        const QString standIn = presentStandIn(fonts);
        for (const QString& family : defaultFamilies()) {
            // Substitutes already registered for a name are left as they are.
            if (!present.contains(family, Qt::CaseInsensitive) && QFont::substitutes(family).isEmpty())
                QFont::insertSubstitution(family, standIn);
        }
        return true;
    }();
    Q_UNUSED(done);
}

QFont FontFallback::font(const QString& family, int pointSize)
{
    ensureSubstitutes();
    return QFont(family, pointSize);
}
