#pragma once

#include <QHash>
#include <QString>

// The file names one save gives out in a theme's "res" folder. Each media file keeps its
// own name unless another file of the same save took it first; then it gets a free one
// ("a_2.png"), so that two pictures of the same name from different folders do not end up
// as one. The same file asked for twice shares its name. Names of files that already lie
// in "res" and stay (keep) are never given to another file.
// GUI thread; one object per save.
class ThemeMediaNames
{
public:
    // Reserves fileName for the file of that name in "res" (a theme loaded from there),
    // so that nothing is copied over it.
    void keep(const QString& fileName, const QString& resFolder);

    // The name source is to have in "res": its own, or a free one.
    QString nameFor(const QString& source);

private:
    // Name given -> the canonical path of the file it was given to (empty for a file that
    // does not exist).
    QHash<QString, QString> m_given;
};
