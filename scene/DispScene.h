#pragma once

#include "FrameTick.h"
#include "OpaqueCover.h"
#include "PanelItemBlock.h"
#include "SceneItemFactory.h"
#include "SceneItemFinder.h"
#include "SceneItemRef.h"

#include <QColor>
#include <QGraphicsScene>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QString>

class DispArcWidget;
class DispProgressBarWidget;
class DispScreenCaptureWidget;
class DispDateWidget;
class DispImageWidget;
class DispNumberWidget;
class DispSensorManager;
class DispTextWidget;
class DispTimeWidget;
class DispWeekdayWidget;
class DispWidget;
class QGraphicsObject;
class Transport;

// The canvas of one panel: a graphics scene as large as the panel that holds its items,
// owns the panel's Transport thread and, every 33 ms, renders itself into the frame the
// transport sends. It also parks the editor panels' state for this panel.
//
// The canvas itself handles its editing by hand (the edit lock, the keys, the mouse, the
// drops) and the removal of items; it hands the frame tick to a FrameTick, the making of
// items to a SceneItemFactory, the finding of them to a SceneItemFinder and the question
// whether one item covers it all to an OpaqueCover, and passes their operations on.
//
// Threads: everything here runs on the GUI thread. The only other thread is the
// transport's, which never touches the canvas: frames cross as image values through
// Transport::send.
class DispScene : public QGraphicsScene
{
    Q_OBJECT

public:
    static constexpr int kFrameIntervalMs = FrameTick::kFrameIntervalMs;
    static constexpr int kSelectionHoldFrames = FrameTick::kSelectionHoldFrames;
    static constexpr int kTransportStopWaitMs = FrameTick::kTransportStopWaitMs;
    // What a panel shows where no item covers its canvas; the preview shows the same.
    static constexpr Qt::GlobalColor kUnderlayColor = FrameTick::kUnderlayColor;

    // Makes the transport (serial or SDK kind) and starts its thread at once.
    DispScene(DispSensorManager* sensorManager, bool sdkDisplay, QObject* parent = nullptr);
    // Stops the frame tick and the transport thread before anything goes.
    ~DispScene() override;

    // --- item factories: clear the selection, make the item, add it, move it to pos,
    // select it.
    DispTextWidget* addTextWidget(const QString& name, const QPointF& pos);
    // "data" + name, or "data_N" for an empty name; unbound, empty text.
    DispNumberWidget* addNumberWidget(const QString& name, const QPointF& pos);
    // "arc_N", bound to kind 0.
    DispArcWidget* addArcWidget(const QPointF& pos);
    // "progress_bar_N", bound to kind 0.
    DispProgressBarWidget* addProgressBarWidget(const QPointF& pos);
    // "date" + name, or "date_N"; "time" + name, or "time_N"; "weekday" + name, or
    // "weekday_N". Each shows its text at once.
    DispDateWidget* addDateWidget(const QString& name, const QPointF& pos);
    DispTimeWidget* addTimeWidget(const QString& name, const QPointF& pos);
    DispWeekdayWidget* addWeekdayWidget(const QString& name, const QPointF& pos);
    // "image" + nameSuffix, or "image_N": "_ico" gives every icon, "_background" the
    // background item. Its decoder thread runs from here on.
    DispImageWidget* addImageWidget(const QString& nameSuffix, const QPointF& pos);
    // "screen_capture" + nameSuffix, or "screen_capture_N": "_display" gives the capture
    // panel's item. It is idle until told to capture.
    DispScreenCaptureWidget* addScreenCaptureWidget(const QString& nameSuffix, const QPointF& pos);
    // An item made by a drop, for kinds without a factory: placed as the factories do.
    void addDroppedItem(QGraphicsItem* item, const QPointF& pos);

    // --- finders, topmost first: every item whose object name contains the fragment, as
    // the class named when its type() fits, as a null entry otherwise.
    QList<DispWidget*> arcItems() const;
    QList<DispWidget*> barItems() const;
    QList<DispWidget*> dateItems() const;
    QList<DispWidget*> iconItems() const;
    QList<DispWidget*> maskItems() const;
    QList<DispWidget*> dataItems() const;
    QList<DispTextWidget*> textItems() const;
    // The topmost item named exactly name; null when there is none.
    QGraphicsObject* findItem(const QString& name) const;

    // Removes (deferred deletion) every item that a theme names; the others stay.
    void removeAllItems();

    int rotation() const;
    void setRotation(int index);
    DispSensorManager* sensorManager() const;
    void setSensorManager(DispSensorManager* manager);

    // The edit lock: false takes the movable flag from every item that has it and turns
    // the canvas's own mouse editing off; true gives it back to those items still here.
    void setEditable(bool editable);
    bool isEditable() const;

    // One-step restack of the single selected item among its siblings.
    void raiseItem();
    void lowerItem();

    // --- frame tick
    // First sizing: canvas rectangle, the transport's panel size, the frame and the 33 ms
    // tick (running while the transport is connected). A second call resizes instead (one
    // tick only), telling the transport a new panel size when it differs.
    void initScene(int width, int height);
    // A new canvas size with the tick kept running; the transport is not told.
    void resizeScene(int width, int height);
    // Keeps the current selection for 100 more frames, then clears it; the tick runs for
    // them even without a connected transport. Every new selection starts it (a factory's,
    // a click's, a load's), so no outline stays on the panel once editing stopped; a
    // cleared selection ends it.
    void startSelectionFlash();
    bool selectionFlashActive() const;
    // Stops the tick and the transport thread (waiting up to 3000 ms) and lets the frame
    // go; the items stay. The canvas is unsized again: after restartTransport(), the next
    // initScene sizes it as the first one did.
    void clearThread();
    // The transport thread of a stopped canvas runs again (its panel came back).
    void restartTransport();

    Transport* transport() const;
    bool isFrameTickRunning() const;
    // The canvas as the last tick drew it, before turning and padding; null until a tick
    // has drawn one at the canvas's current size. Drawn without antialiasing, over white.
    QImage renderedFrame() const;
    // True when one item paints every pixel of the canvas with an opaque colour of its
    // own (a picture or video background without transparency, placed on whole pixels):
    // nothing under it can show.
    bool isCoveredOpaquely() const;

    // --- per-panel editor state, kept here while the panels edit another canvas.
    PanelItemBlock customTextBlock;
    PanelItemBlock systemInfoBlock;
    PanelItemBlock dateTimeBlock;
    PanelItemBlock iconBlock;
    PanelItemBlock spareBlock;
    PanelItemBlock arcBlock;
    PanelItemBlock barBlock;
    // The background panel's state for this canvas.
    int backgroundType = 0; // 0 colour, 1 picture, 2 video, 3 screen capture
    int backgroundRotate = 0;
    QColor backgroundColor = Qt::black;
    QString backgroundPicture;
    QString backgroundVideo;

public slots:
    // One tick: render, rotate, pad, hand to the transport, count the selection hold.
    void renderFrame();

signals:
    // Declared for the panels; nothing emits it.
    void widgetSelectionChanged(QGraphicsItem* selected);
    void widgetListUpdated();
    void widgetPosChanged();
    void currentSelectItem(QGraphicsItem* item);
    void deleteSelectItem(QGraphicsItem* item);
    // Every frame handed to the transport, as handed (after rotation and padding).
    void frameHandedOver(const QImage& frame);

protected:
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QGraphicsItem* stackNeighbour(QGraphicsItem* self, Qt::SortOrder fromFarEnd) const;
    void deleteSelectedItems();
    // The position reported for an item under the cursor: its own for a named item, its
    // parent widget's for an inner proxy (none for the background or a parentless one).
    bool draggedPosition(QGraphicsItem* item, QPointF* position) const;

    // A child object of the canvas; declared before the tick, which is made with it.
    Transport* m_transport = nullptr;
    OpaqueCover m_cover;
    FrameTick m_tick;
    SceneItemFactory m_factory;
    SceneItemFinder m_finder;
    bool m_dragging = false;
    QPointF m_lastItemPos;
    bool m_editable = false;
    QList<SceneItemRef> m_lockedItems;
};
