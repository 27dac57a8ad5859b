/*
 * Builds names around a counter the caller owns: prefix "arc", no name and counter 3 give "arc_3"
 * and leave 4.
 */
#include "ItemNaming.h"

QString ItemNaming::compose(const QString& prefix, const QString& name, int& counter)
{
    if (!name.isEmpty())
        return prefix + name;
    return numbered(prefix + QStringLiteral("_%1"), counter);
}

QString ItemNaming::numbered(const QString& format, int& counter)
{
    const QString result = format.arg(counter);
    ++counter;
    return result;
}
