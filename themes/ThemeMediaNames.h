#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// The file names one save gives out in a theme's "res" folder, shared by every panel that
// copies media into it. Each media file keeps its own name unless another file of the
// same save took it first; then it gets a free one ("a_2.png"), so that two pictures of
// the same name from different folders (two icons, or an icon and the background) do not
// end up as one. The same source asked for twice shares its name, found on disk or not:
// a file is known by its identity on disk (one for all its names), a missing one by the
// canonical path of its folder and its name. Names of files that already lie in "res" and stay (keep), and of
// files there that another panel of the canvas plays (reserveInUse), are never given to
// another file, so no copy replaces them.
// GUI thread; one object per save.
class ThemeMediaNames
{
public:
    // The owner of a caller that is no panel: every file a panel plays keeps its name.
    // A panel (its section tag) may copy over a file in "res" that only it plays: its
    // earlier copy of the same source.
    static constexpr int kNoPanel = -1;

    // Reserves the names of those of paths (files the panel owner plays) that lie in
    // resFolder under their own names.
    void reserveInUse(int owner, const QStringList& paths, const QString& resFolder);

    // Reserves fileName for the file of that name in "res" (a theme loaded from there),
    // so that nothing is copied over it.
    void keep(const QString& fileName, const QString& resFolder);

    // The name source is to have in "res": its own, or a free one.
    QString nameFor(const QString& source, int owner = kNoPanel);

    // What tells two sources apart: an existing file's identity on disk
    // (FileSystemCalls::fileId); for a missing one, its folder's canonical path (or, with
    // that gone too, its cleaned absolute path) and its name.
    static QString identityOf(const QString& path);

private:
    bool takenFor(const QString& name, int owner) const;

    // Name given -> the identity of the file it was given to.
    QHash<QString, QString> m_given;
    // Name of a file in "res" -> the panels that play it.
    QHash<QString, QSet<int>> m_inUse;
};
