#pragma once

#include "ThemeFileContent.h"
#include "ThemeKeptSections.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

class DispScene;
class ThemeSectionProvider;

// Moves a theme between disk and the edited canvas: writes the editor panels' sections
// as a theme folder, reads a theme's sections into the panels, and clears the editor. It
// knows the panels only as ThemeSectionProviders.
//
// A theme is built in a folder of its own and takes its place only once it is wholly on
// disk (ThemeSaveFolder), so a failed save leaves the old theme as it was. A save never
// writes more than the reader takes back: sections kept unread are dropped past the
// reader's limits first. Sections no panel reads are kept with the canvas they were
// loaded into and written back in their place (ThemeKeptSections), so saving a theme over
// itself loses nothing this build does not understand.
// GUI thread.
class ThemeCanvasTransfer : public QObject
{
    Q_OBJECT

public:
    // The eight editor panels, in any order; each tag at most once.
    void setProviders(const QList<ThemeSectionProvider*>& providers);
    // The panels in the order their sections are written.
    QList<ThemeSectionProvider*> providersInSaveOrder() const;
    // The panel of that section tag, or null.
    ThemeSectionProvider* providerFor(int tag) const;

    void setScene(DispScene* scene);
    DispScene* scene() const;

    // Writes the edited canvas as base's theme (base: folder + "/" + name). False when any
    // step failed, with the system's reason in *failureReason when there is one.
    bool save(const QString& base, QString* failureReason = nullptr);
    // Clears the editor and hands content's sections to the panels, the background first
    // turned by rotation; media are found beside themeFile.
    void show(const ThemeFileContent& content, const QString& themeFile, int rotation);
    // Clears the editor: no items, every panel emptied.
    void reset();
    // Says which of the background and the capture area the canvas shows, when it has a
    // background.
    void announceActiveSurface();

    // Stops the panels' media decoders, so that their files may be replaced.
    void stopMedia();
    // Turns the canvas and every panel to the rotation index.
    void turn(int index);
    // Turns the background first, so that it sizes the canvas, then the canvas and the
    // other panels.
    void turnBackgroundFirst(int index);
    // Turns only the background panel.
    void turnBackground(int index);
    // The panels' media now lie in base's new theme.
    void tellSavedAsNew(const QString& base);
    // The canonical paths of the media any panel plays.
    QSet<QString> mediaInUse() const;

signals:
    // After a load: whether the background (else the capture area) is the active surface.
    void activeSurfaceFound(bool background);

private:
    void clearEditor();
    void keepUnreadSections(const ThemeFileContent& content);
    bool writeThemeFile(const QString& themeFile, const QByteArray& bytes, QString* reason);
    QByteArray collectSections(const QString& resFolder, bool* ok, QString* reason);
    ThemeKeptSections keptSectionsThatFit(int writtenSections, qint64 writtenPayload) const;

    QList<ThemeSectionProvider*> m_providers;
    QPointer<DispScene> m_scene;
    // Per edited canvas: the sections of its loaded theme that no panel reads.
    QHash<const DispScene*, ThemeKeptSections> m_kept;
};
