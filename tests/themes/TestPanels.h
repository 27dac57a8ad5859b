#pragma once

// Stand-ins for the editor panels: each owns one real theme section, writes it through
// the theme library's section writer and reads it back into items on the canvas, the way
// the real panels do. They record what the library asks of them.

#include "DispWidget.h"
#include "ThemeSectionProvider.h"

#include <QColor>
#include <QFont>
#include <QGraphicsProxyWidget>
#include <QList>
#include <QPointer>
#include <QStringList>

#include <functional>

class DispScene;
class DispTextWidget;

// A picture or video item (icon or background) with the media path it plays.
class TestMediaItem : public DispWidget
{
    Q_OBJECT

public:
    explicit TestMediaItem(const QString& name);

    QString mediaPath;
    int stopCalls = 0;
    void stopWorkers() override { ++stopCalls; }
};

// What every stand-in shares: the edited canvas and a log of the calls.
class TestPanelBase : public ThemeSectionProvider
{
public:
    TestPanelBase(DispScene* scene, QStringList* log);
    void setEditedScene(DispScene* scene) { m_scene = scene; }

    void stopMedia() override;
    void setRotation(int index) override;

    int rotation = -1;
    int stopMediaCalls = 0;
    // Called while the panel writes its section: the icons after each media copy, the
    // capture area before it writes anything (a test may end the process there).
    std::function<void()> duringSave;

protected:
    void note(const QString& line) const;

    DispScene* m_scene;
    QStringList* m_log;
};

// Section 129 with real scrolling text items.
class TestTextPanel : public TestPanelBase
{
public:
    using TestPanelBase::TestPanelBase;

    int sectionTag() const override;
    QByteArray saveSection(const ThemeSaveContext& context) override;
    void loadSection(const QByteArray& payload, const ThemeLoadContext& context) override;
    void clearForLoad() override;

    DispTextWidget* addItem(const QString& text, const QPointF& pos);
    QList<DispTextWidget*> items() const;

    bool enabled = true;

private:
    QList<QPointer<DispTextWidget>> m_items;
};

// Section 132: icons that copy their media into the theme's "res" folder.
class TestIconPanel : public TestPanelBase
{
public:
    using TestPanelBase::TestPanelBase;

    int sectionTag() const override;
    QByteArray saveSection(const ThemeSaveContext& context) override;
    void loadSection(const QByteArray& payload, const ThemeLoadContext& context) override;
    void clearForLoad() override;
    void themeMoved(const QString& builtFolder, const QString& themeFolder) override;
    QStringList mediaInUse() const override;

    TestMediaItem* addItem(const QString& mediaPath, const QPointF& pos);
    QList<TestMediaItem*> items() const;

private:
    QList<QPointer<TestMediaItem>> m_items;
};

// Section 144: the background item, its colour or media, and the rotation it was read with.
class TestBackgroundPanel : public TestPanelBase
{
public:
    using TestPanelBase::TestPanelBase;

    int sectionTag() const override;
    QByteArray saveSection(const ThemeSaveContext& context) override;
    void loadSection(const QByteArray& payload, const ThemeLoadContext& context) override;
    void clearForLoad() override;
    void themeSavedAsNew(const QString& base) override;
    QStringList mediaInUse() const override;

    TestMediaItem* item() const;
    void ensureItem();

    int type = 0;
    QColor colour = Qt::black;
    QString source;
    // Media that this panel's records of other canvases still name.
    QStringList otherCanvasMedia;
    int loadedRotation = -1;

private:
    QPointer<TestMediaItem> m_item;
};

// Section 145: the capture area's values.
class TestCapturePanel : public TestPanelBase
{
public:
    using TestPanelBase::TestPanelBase;

    int sectionTag() const override;
    QByteArray saveSection(const ThemeSaveContext& context) override;
    void loadSection(const QByteArray& payload, const ThemeLoadContext& context) override;

    bool showFrame = false;
    QRect area = QRect(0, 0, 480, 480);
    bool visible = false;
};
