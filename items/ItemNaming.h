#pragma once

#include <QString>

// Object names of panel items. Each item class keeps one counter for the whole process;
// it goes up only when the class makes up a name itself. The canvas and the editor panels
// find items by these names. GUI thread only, like the items.
class ItemNaming
{
public:
    // prefix + name, or, for an empty name, prefix + "_N" with N the counter's value,
    // after which the counter goes up by one.
    static QString compose(const QString& prefix, const QString& name, int& counter);

    // The format (e.g. "arc_%1") filled with the counter's value; the counter goes up.
    static QString numbered(const QString& format, int& counter);
};
