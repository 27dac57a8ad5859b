/*
 * Checks how a canvas handles its items, keys, mouse, drops and edit lock, without a panel
 * attached. Events go straight to the scene or through a 1:1 view, and the tests then compare the
 * stacking order, the selection and the signals that came out. Most items are plain named boxes,
 * because the canvas tells kinds of items apart by object name. Every test has its own canvas, but
 * the counter behind default text names belongs to the process, so the test of those names has to
 * run before any other makes a text. Removed items are deleted later, through posted events.
 */
#include "DispScene.h"

#include "DebugLog.h"
#include "DispImageWidget.h"
#include "DispTextWidget.h"
#include "SceneTestItems.h"
#include "StackingOrder.h"
#include "Transport.h"

#include <QGraphicsRectItem>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

namespace {

// A drag payload as item views make it: the model's own list format.
std::unique_ptr<QMimeData> modelPayload(const QString& displayText)
{
    QStandardItemModel model;
    model.appendRow(new QStandardItem(displayText));
    // mimeData() writes the item's roles into a new object that the caller owns, so the payload
    // stays valid after the local model is gone.
    return std::unique_ptr<QMimeData>(model.mimeData({model.index(0, 0)}));
}

// Puts the bytes unchanged under the format name that item views use, so that malformed data gets
// as far as the canvas's own decoding.
std::unique_ptr<QMimeData> rawPayload(const QByteArray& bytes)
{
    auto data = std::make_unique<QMimeData>();
    data->setData(QStringLiteral("application/x-qabstractitemmodeldatalist"), bytes);
    return data;
}

bool drop(DispScene& canvas, QMimeData* data, const QPointF& scenePos)
{
    QGraphicsSceneDragDropEvent event(QEvent::GraphicsSceneDrop);
    event.setMimeData(data);
    event.setScenePos(scenePos);
    event.setPossibleActions(Qt::CopyAction);
    event.setProposedAction(Qt::CopyAction);
    // Starts at ignore so that a copy action afterwards proves that the handler took the proposed
    // one. isAccepted() alone would prove little, since a Qt event starts out accepted.
    event.setDropAction(Qt::IgnoreAction);
    QCoreApplication::sendEvent(&canvas, &event);
    // A scene handler accepts by taking the proposed action.
    return event.isAccepted() && event.dropAction() == Qt::CopyAction;
}

// Sent to the scene itself, so no view has to be shown or have the keyboard focus.
void pressKey(DispScene& canvas, int key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&canvas, &event);
}

// Mouse events through a 1:1 view, as the editor's view delivers them.
void mouse(QGraphicsView& view, QEvent::Type type, const QPointF& scenePos, Qt::MouseButton button,
           Qt::MouseButtons buttons)
{
    // Callers give scene positions; the mapping accounts for where the view centres a scene
    // smaller than itself. For a move, "button" is NoButton and "buttons" holds what is pressed,
    // as Qt defines it.
    const QPoint at = view.mapFromScene(scenePos);
    QMouseEvent event(type, at, view.viewport()->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(view.viewport(), &event);
}

void flushDeletes()
{
    // deleteLater() only posts an event, which normally waits for control to return to the event
    // loop. Asking for this event type by name delivers it at once, and the null receiver means
    // for all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList topLevelNamesBottomUp(DispScene& canvas)
{
    QStringList names;
    // Items with a parent, such as the proxies inside the boxes, and items that are not graphics
    // objects are left out, so the result lists just the named items, lowest first.
    for (QGraphicsItem* item : StackingOrder::bottommostFirst(canvas)) {
        if (!item->parentItem() && item->toGraphicsObject())
            names << item->toGraphicsObject()->objectName();
    }
    return names;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, which the first test depends on.
class DispSceneTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs first: the text counter is fresh in this process.
    void textFactoryNamesAndPlaces()
    {
        DispScene canvas(nullptr, false);
        canvas.initScene(480, 480);
        // An empty name takes the next number of the counter, hence text_0 and text_1; a given
        // suffix is appended as it stands, so "_3" makes text_3 although no text_2 exists.
        DispTextWidget* first = canvas.addTextWidget(QString(), QPointF(10, 20));
        DispTextWidget* second = canvas.addTextWidget(QString(), QPointF(30, 40));
        DispTextWidget* named = canvas.addTextWidget(QStringLiteral("_3"), QPointF(0, 0));
        QCOMPARE(first->objectName(), QStringLiteral("text_0"));
        QCOMPARE(second->objectName(), QStringLiteral("text_1"));
        QCOMPARE(named->objectName(), QStringLiteral("text_3"));
        QCOMPARE(first->pos(), QPointF(10, 20));
        QCOMPARE(first->scene(), &canvas);
        // Only the newest text is selected: the factory drops the earlier selection. Tests that
        // need nothing selected therefore clear it after adding a text.
        QCOMPARE(canvas.selectedItems(), QList<QGraphicsItem*>{named});
        QCOMPARE(named->toPlainText(), QStringLiteral("text"));
        QCOMPARE(named->effect(), 0);
    }

    void freshCanvasState()
    {
        DispScene canvas(nullptr, false);
        QCOMPARE(canvas.itemIndexMethod(), QGraphicsScene::NoIndex);
        QVERIFY(canvas.transport());
        // The transport thread runs from construction, before any panel is known, while the frame
        // tick stays off. The canvas is the transport's parent object and so owns it.
        QVERIFY(canvas.transport()->isRunning());
        QCOMPARE(canvas.transport()->kind(), TransportKind::Serial);
        QCOMPARE(canvas.transport()->parent(), &canvas);
        QCOMPARE(canvas.rotation(), 0);
        QVERIFY(!canvas.isEditable());
        QVERIFY(!canvas.isFrameTickRunning());
        for (const PanelItemBlock* block : {&canvas.customTextBlock, &canvas.systemInfoBlock, &canvas.dateTimeBlock,
                                            &canvas.iconBlock, &canvas.spareBlock, &canvas.arcBlock, &canvas.barBlock}) {
            QCOMPARE(block->switchedOn, false);
            QCOMPARE(block->itemCount, 0);
            QVERIFY(block->entries.isEmpty());
        }
        QCOMPARE(canvas.backgroundType, 0);
        QCOMPARE(canvas.backgroundRotate, 0);
        QCOMPARE(canvas.backgroundColor, QColor(Qt::black));
        QVERIFY(canvas.backgroundPicture.isEmpty());
        QVERIFY(canvas.backgroundVideo.isEmpty());

        // The second constructor argument chooses the transport kind: true for the SDK, false for
        // serial.
        DispScene sdkCanvas(nullptr, true);
        QCOMPARE(sdkCanvas.transport()->kind(), TransportKind::Sdk);
        // The test only compares the pointer it gets back, so the canvas's own address serves as a
        // distinct value and no manager has to be built.
        auto* manager = reinterpret_cast<DispSensorManager*>(&sdkCanvas);
        sdkCanvas.setSensorManager(manager);
        QCOMPARE(sdkCanvas.sensorManager(), manager);
    }

    // The finders go by the start of the object name and then cast to the type they return. An
    // item with a fitting name but another type leaves a null entry in the list, so whoever walks
    // these lists has to check each pointer.
    void findersListTopmostFirstWithNullsForOtherTypes()
    {
        DispScene canvas(nullptr, false);
        canvas.setSceneRect(0, 0, 480, 480);
        auto* arc = new NamedBox(QStringLiteral("arc_1"), QSize(20, 20));
        auto* bar = new NamedBox(QStringLiteral("progress_bar_2"), QSize(20, 20));
        auto* data = new NamedBox(QStringLiteral("data_1"), QSize(20, 20));
        auto* date = new NamedBox(QStringLiteral("date_0"), QSize(20, 20));
        auto* icon = new NamedBox(QStringLiteral("image_ico"), QSize(20, 20));
        auto* widgetNamedText = new NamedBox(QStringLiteral("text_9"), QSize(20, 20));
        // Named like an arc but not a DispWidget, so it becomes the null entry in arcItems().
        auto* plainWidget = new QGraphicsWidget();
        plainWidget->setObjectName(QStringLiteral("arc_x"));
        for (QGraphicsItem* item : std::initializer_list<QGraphicsItem*>{arc, bar, data, date, icon, widgetNamedText, plainWidget})
            canvas.addItem(item);
        DispTextWidget* text = canvas.addTextWidget(QString(), QPointF());
        // Items an editor panel switched off are still found.
        date->hide();

        // All boxes have the same z value, so the one added last is on top: the plain widget's
        // null comes before the arc. In textItems() the real text was added after the box named
        // text_9 and comes first.
        QCOMPARE(canvas.arcItems(), (QList<DispWidget*>{nullptr, arc}));
        QCOMPARE(canvas.barItems(), QList<DispWidget*>{bar});
        QCOMPARE(canvas.dataItems(), QList<DispWidget*>{data});
        QCOMPARE(canvas.dateItems(), QList<DispWidget*>{date});
        QCOMPARE(canvas.iconItems(), QList<DispWidget*>{icon});
        QVERIFY(canvas.maskItems().isEmpty());
        QCOMPARE(canvas.textItems(), (QList<DispTextWidget*>{text, nullptr}));

        QCOMPARE(canvas.findItem(QStringLiteral("image_ico")), icon);
        // findItem() wants the whole name: "image_i" begins "image_ico" and still finds nothing.
        QCOMPARE(canvas.findItem(QStringLiteral("image_i")), nullptr);
        QCOMPARE(canvas.findItem(QStringLiteral("image_background")), nullptr);
        // Of two equal names the topmost is found.
        auto* upper = new NamedBox(QStringLiteral("image_ico"), QSize(20, 20));
        canvas.addItem(upper);
        QCOMPARE(canvas.findItem(QStringLiteral("image_ico")), upper);
    }

    // Background, icons, bars, arcs, data items and texts go; the screen capture and the chart
    // stay, because their names are not among those the removal looks for.
    void removeAllItemsKeepsWhatNoThemeNames()
    {
        DispScene canvas(nullptr, false);
        canvas.setSceneRect(0, 0, 480, 480);
        auto* background = new NamedBox(QStringLiteral("image_background"), QSize(480, 480));
        background->setZValue(-1);
        auto* iconA = new NamedBox(QStringLiteral("image_ico"), QSize(20, 20));
        auto* iconB = new NamedBox(QStringLiteral("image_ico"), QSize(20, 20));
        auto* bar = new NamedBox(QStringLiteral("progress_bar_0"), QSize(20, 20));
        auto* ring = new NamedBox(QStringLiteral("arc_0"), QSize(20, 20));
        auto* number = new NamedBox(QStringLiteral("data_0"), QSize(20, 20));
        auto* capture = new NamedBox(QStringLiteral("screen_capture_display"), QSize(20, 20));
        auto* chart = new NamedBox(QStringLiteral("chart_0"), QSize(20, 20));
        for (DispWidget* item : {static_cast<DispWidget*>(background), static_cast<DispWidget*>(iconA),
                                 static_cast<DispWidget*>(iconB), static_cast<DispWidget*>(bar),
                                 static_cast<DispWidget*>(ring), static_cast<DispWidget*>(number),
                                 static_cast<DispWidget*>(capture), static_cast<DispWidget*>(chart)})
            canvas.addItem(item);
        QPointer<DispTextWidget> text = canvas.addTextWidget(QString(), QPointF());
        // Guarded pointers become null when their object is deleted, which lets the test tell "off
        // the canvas" from "deleted".
        QPointer<NamedBox> goneRing = ring;

        canvas.removeAllItems();
        QStringList left = topLevelNamesBottomUp(canvas);
        left.sort();
        QCOMPARE(left, (QStringList{QStringLiteral("chart_0"), QStringLiteral("screen_capture_display")}));
        // The removed boxes can still be read here because their deletion is only posted. These
        // checks must stay ahead of flushDeletes(). Image items are stopped once as they go, and
        // the capture that stays is not stopped.
        QCOMPARE(background->stopCalls, 1);
        QCOMPARE(iconA->stopCalls, 1);
        QCOMPARE(iconB->stopCalls, 1);
        QCOMPARE(capture->stopCalls, 0);
        // Inner proxies stay with their items.
        QCOMPARE(canvas.items().size(), 4);
        // The ring has left the scene but still exists until the posted deletions are delivered.
        QVERIFY(goneRing);
        flushDeletes();
        QVERIFY(!goneRing);
        QVERIFY(!text);
    }

    // With exactly one item selected, Up and Down swap it with its direct neighbour in the
    // stacking order. Starting from a, b, c with b selected, Up gives a, c, b; Down gives a, b, c
    // again, and a second Down gives b, a, c.
    void upAndDownRestackOnePlace()
    {
        DispScene canvas(nullptr, false);
        canvas.setSceneRect(0, 0, 480, 480);
        auto* a = new NamedBox(QStringLiteral("a"), QSize(50, 50));
        auto* b = new NamedBox(QStringLiteral("b"), QSize(50, 50));
        auto* c = new NamedBox(QStringLiteral("c"), QSize(50, 50));
        canvas.addItem(a);
        canvas.addItem(b);
        canvas.addItem(c);
        QSignalSpy posSpy(&canvas, &DispScene::widgetPosChanged);
        QSignalSpy listSpy(&canvas, &DispScene::widgetListUpdated);

        b->setSelected(true);
        pressKey(canvas, Qt::Key_Up);
        QCOMPARE(topLevelNamesBottomUp(canvas), (QStringList{"a", "c", "b"}));
        QCOMPARE(posSpy.count(), 1);
        QCOMPARE(listSpy.count(), 1);

        pressKey(canvas, Qt::Key_Down);
        QCOMPARE(topLevelNamesBottomUp(canvas), (QStringList{"a", "b", "c"}));
        pressKey(canvas, Qt::Key_Down);
        QCOMPARE(topLevelNamesBottomUp(canvas), (QStringList{"b", "a", "c"}));

        // The canvas logs the same words at both ends of the stack, so "topmost" is also what it
        // writes for an item that is already lowest.
        DebugLog::startCapture();
        pressKey(canvas, Qt::Key_Down); // already the lowest
        QCOMPARE(topLevelNamesBottomUp(canvas), (QStringList{"b", "a", "c"}));
        QVERIFY(DebugLog::capturedContains(QStringLiteral("all ready topmost")));
        b->setSelected(false);
        c->setSelected(true);
        // Starting the capture again drops the lines caught so far; otherwise the message from the
        // Down key above would satisfy the check for Up.
        DebugLog::startCapture();
        pressKey(canvas, Qt::Key_Up); // already the topmost
        QVERIFY(DebugLog::capturedContains(QStringLiteral("all ready topmost")));
        QCOMPARE(topLevelNamesBottomUp(canvas), (QStringList{"b", "a", "c"}));

        // Two selected, or none: nothing moves and nothing is logged; the signals still go.
        a->setSelected(true);
        DebugLog::startCapture();
        // Counts are compared with their values at this point, so the presses above do not matter:
        // two more presses must add two to each signal.
        const int posBefore = posSpy.count();
        const int listBefore = listSpy.count();
        pressKey(canvas, Qt::Key_Up);
        canvas.clearSelection();
        pressKey(canvas, Qt::Key_Down);
        // The canvas's transport thread logs its start whenever the scheduler lets it:
        // only the restacking's own lines count.
        for (const char* restackLine : {"itself: ", "upper: ", "lower: ", "all ready topmost"})
            QVERIFY2(!DebugLog::capturedContains(QString::fromLatin1(restackLine)), restackLine);
        DebugLog::stopCapture();
        QCOMPARE(topLevelNamesBottomUp(canvas), (QStringList{"b", "a", "c"}));
        QCOMPARE(posSpy.count(), posBefore + 2);
        QCOMPARE(listSpy.count(), listBefore + 2);

        // Any other key: only the list signal.
        pressKey(canvas, Qt::Key_A);
        QCOMPARE(posSpy.count(), posBefore + 2);
        // The third press since the counts were taken: Key_A raises the list count from 2 to 3
        // above the start and leaves the position count at 2.
        QCOMPARE(listSpy.count(), listBefore + 3);
    }

    // Deleting takes two passes, first a signal for each selected item and then the removal, so a
    // receiver can still look at the whole selection. Removing items as they are announced would
    // record 3, 2, 1 instead of 3, 3, 3.
    void deleteAnnouncesAllThenRemoves()
    {
        DispScene canvas(nullptr, false);
        canvas.setSceneRect(0, 0, 480, 480);
        QList<QPointer<NamedBox>> boxes;
        for (const char* name : {"a", "b", "c", "d"}) {
            auto* box = new NamedBox(QString::fromLatin1(name), QSize(20, 20));
            canvas.addItem(box);
            boxes << box;
        }
        // The fourth box stays unselected, to show that Delete leaves it alone.
        for (int i = 0; i < 3; ++i)
            boxes[i]->setSelected(true);
        QStringList events;
        connect(&canvas, &DispScene::deleteSelectItem, this, [&](QGraphicsItem* item) {
            // Every announcement comes while all selected items are still on the canvas.
            events << QStringLiteral("delete:%1").arg(canvas.selectedItems().size());
            QCOMPARE(item->scene(), &canvas);
        });
        connect(&canvas, &DispScene::widgetPosChanged, this, [&] { events << QStringLiteral("pos"); });
        connect(&canvas, &DispScene::widgetListUpdated, this, [&] { events << QStringLiteral("list"); });
        pressKey(canvas, Qt::Key_Delete);
        QCOMPARE(events, (QStringList{"delete:3", "delete:3", "delete:3", "pos", "list"}));
        QCOMPARE(topLevelNamesBottomUp(canvas), QStringList{"d"});
        // Off the canvas already, the three boxes are destroyed only now, when the posted
        // deletions are delivered.
        flushDeletes();
        QVERIFY(!boxes[0] && !boxes[1] && !boxes[2]);
        QVERIFY(boxes[3]);
    }

    // A receiver may destroy an item during its announcement. The canvas must then pass over that
    // item in its removal step without touching it, and still remove the other one.
    void deleteSkipsItemsAReceiverDeleted()
    {
        DispScene canvas(nullptr, false);
        canvas.setSceneRect(0, 0, 480, 480);
        auto* a = new NamedBox(QStringLiteral("a"), QSize(20, 20));
        auto* b = new NamedBox(QStringLiteral("b"), QSize(20, 20));
        canvas.addItem(a);
        canvas.addItem(b);
        a->setSelected(true);
        b->setSelected(true);
        // A panel that deletes the item itself instead of leaving it to the canvas.
        connect(&canvas, &DispScene::deleteSelectItem, this, [&](QGraphicsItem* item) {
            if (item == a)
                delete a;
        });
        pressKey(canvas, Qt::Key_Delete);
        flushDeletes();
        // items() also lists the proxies inside the boxes, so an empty result shows that neither
        // box left a part behind.
        QVERIFY(canvas.items().isEmpty());
    }

    void mouseEditsOnlyWhenUnlocked()
    {
        DispScene canvas(nullptr, false);
        canvas.setSceneRect(0, 0, 200, 200);
        QGraphicsView view(&canvas);
        // Larger than the 200x200 scene, so the whole scene fits and no scrolling moves the points
        // under the mouse.
        view.setFixedSize(240, 240);
        auto* box = new NamedBox(QStringLiteral("probe"), QSize(40, 40));
        // The box covers 50 to 90 in both directions, so the press at (60, 60) hits it; the text
        // at (120, 120) lies clear of it.
        box->setPos(50, 50);
        canvas.addItem(box);
        DispTextWidget* text = canvas.addTextWidget(QString(), QPointF(120, 120));
        canvas.clearSelection();
        QSignalSpy selectSpy(&canvas, &DispScene::currentSelectItem);
        QSignalSpy posSpy(&canvas, &DispScene::widgetPosChanged);

        // Locked (the default): the base handling only.
        mouse(view, QEvent::MouseButtonPress, QPointF(60, 60), Qt::LeftButton, Qt::LeftButton);
        mouse(view, QEvent::MouseButtonRelease, QPointF(60, 60), Qt::LeftButton, Qt::NoButton);
        // Even while locked, Qt's own press handling selects the box; what the lock holds back is
        // the canvas's report of the picked item.
        QCOMPARE(selectSpy.count(), 0);
        QVERIFY(box->isSelected());
        // Any selection shows on the panel for the hold only, a locked click's too.
        QVERIFY(canvas.selectionFlashActive());

        canvas.setEditable(true);
        canvas.clearSelection();
        mouse(view, QEvent::MouseButtonPress, QPointF(60, 60), Qt::RightButton, Qt::RightButton);
        // On an unlocked canvas a right press neither selects the box nor reports it.
        QVERIFY(!box->isSelected());
        QCOMPARE(selectSpy.count(), 0);
        mouse(view, QEvent::MouseButtonRelease, QPointF(60, 60), Qt::RightButton, Qt::NoButton);

        mouse(view, QEvent::MouseButtonPress, QPointF(60, 60), Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(selectSpy.count(), 1);
        // A DispWidget is reported by the proxy that hosts its widget.
        QCOMPARE(selectSpy.last().first().value<QGraphicsItem*>(), box->proxy());
        QVERIFY(box->isSelected());
        mouse(view, QEvent::MouseMove, QPointF(70, 65), Qt::NoButton, Qt::LeftButton);
        mouse(view, QEvent::MouseMove, QPointF(80, 70), Qt::NoButton, Qt::LeftButton);
        // From the press at (60, 60) to the last move at (80, 70) the mouse went (20, 10), which
        // takes the box from (50, 50) to (70, 60).
        QCOMPARE(box->pos(), QPointF(70, 60));
        QVERIFY(posSpy.count() >= 1);
        mouse(view, QEvent::MouseButtonRelease, QPointF(80, 70), Qt::LeftButton, Qt::NoButton);
        QVERIFY(canvas.selectionFlashActive());

        mouse(view, QEvent::MouseButtonPress, QPointF(125, 125), Qt::LeftButton, Qt::LeftButton);
        // A text is a graphics item of its own with no hosted widget, so it is reported directly
        // and not through a proxy.
        QCOMPARE(selectSpy.last().first().value<QGraphicsItem*>(), static_cast<QGraphicsItem*>(text));
        mouse(view, QEvent::MouseButtonRelease, QPointF(125, 125), Qt::LeftButton, Qt::NoButton);
    }

    // An icon placed over a text: a press where the icon shows picks the icon, and the drag
    // moves it; the text beneath stays where it was.
    void pressPicksTheItemOnTop()
    {
        DispScene canvas(nullptr, false);
        canvas.setSceneRect(0, 0, 300, 300);
        QGraphicsView view(&canvas);
        view.setFixedSize(340, 340);
        DispTextWidget* text = canvas.addTextWidget(QString(), QPointF(100, 100));
        QFont font = text->font();
        // The large font and long line make the text reach well beneath the icon, so both items
        // contain the points pressed below.
        font.setPixelSize(40);
        text->setFont(font);
        text->setPlainText(QStringLiteral("a long line of text"));
        DispImageWidget* icon = canvas.addImageWidget(QStringLiteral("_ico"), QPointF(110, 105));
        icon->resizeContent(60, 60);
        icon->fillColor(Qt::red);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        canvas.clearSelection();
        canvas.setEditable(true);
        const QPointF textAt = text->pos();
        const QPointF iconAt = icon->pos();
        // The icon covers x 110 to 170 and y 105 to 165, so this is its exact centre.
        const QPointF inside(140, 135);
        QVERIFY(text->sceneBoundingRect().contains(inside));
        QVERIFY(icon->sceneBoundingRect().contains(inside));
        // Before the press is tested, the painted view confirms that the icon is what the user
        // sees at this point.
        QCOMPARE(view.grab().toImage().pixelColor(view.mapFromScene(inside)), QColor(Qt::red));

        QSignalSpy selectSpy(&canvas, &DispScene::currentSelectItem);
        mouse(view, QEvent::MouseButtonPress, inside, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(selectSpy.count(), 1);
        QGraphicsItem* reported = selectSpy.last().first().value<QGraphicsItem*>();
        // The canvas may report the icon or a child item that hosts its content; either one means
        // that the icon was picked.
        QVERIFY(reported == icon || reported->parentItem() == icon);
        QVERIFY(icon->isSelected());
        QVERIFY(!text->isSelected());
        mouse(view, QEvent::MouseMove, inside + QPointF(10, 10), Qt::NoButton, Qt::LeftButton);
        mouse(view, QEvent::MouseMove, inside + QPointF(20, 20), Qt::NoButton, Qt::LeftButton);
        mouse(view, QEvent::MouseButtonRelease, inside + QPointF(20, 20), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(text->pos(), textAt);
        QCOMPARE(icon->pos(), iconAt + QPointF(20, 20));

        // The icon takes a larger picture: at once, before anything is painted again, a
        // press on the part that grew picks the icon too.
        canvas.clearSelection();
        icon->setPos(iconAt);
        icon->resizeContent(150, 60);
        // This is (230, 135): outside the old icon, which ended at x = 170, and inside the new
        // one, which reaches x = 260. A hit test working from the old bounds would pick the text.
        const QPointF grown(iconAt + QPointF(120, 30));
        QVERIFY(text->sceneBoundingRect().contains(grown));
        mouse(view, QEvent::MouseButtonPress, grown, Qt::LeftButton, Qt::LeftButton);
        mouse(view, QEvent::MouseButtonRelease, grown, Qt::LeftButton, Qt::NoButton);
        QVERIFY(icon->isSelected());
        QVERIFY(!text->isSelected());
    }

    // An icon beneath a text (where the icon panel puts an icon that takes a picture),
    // given a larger picture and raised over the text with the Up key: a press where the
    // icon now covers the text picks the icon, even before anything is painted again.
    void pressPicksAnItemRaisedOverAnother()
    {
        DispScene canvas(nullptr, false);
        canvas.setSceneRect(0, 0, 300, 300);
        QGraphicsView view(&canvas);
        view.setFixedSize(340, 340);
        // Added before the text and with the same z value, so the icon starts out beneath it.
        DispImageWidget* icon = canvas.addImageWidget(QStringLiteral("_ico"), QPointF(110, 105));
        icon->resizeContent(20, 20);
        icon->fillColor(Qt::red);
        DispTextWidget* text = canvas.addTextWidget(QString(), QPointF(100, 100));
        QFont font = text->font();
        font.setPixelSize(40);
        text->setFont(font);
        text->setPlainText(QStringLiteral("a long line of text"));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        canvas.setEditable(true);
        // At 20x20 the icon ends at (130, 125) and misses this point; at 60x60 it ends at (170,
        // 165) and covers it.
        const QPointF inside(140, 135);
        QVERIFY(text->sceneBoundingRect().contains(inside));
        QVERIFY(!icon->sceneBoundingRect().contains(inside));

        icon->resizeContent(60, 60);
        icon->fillColor(Qt::red);
        QVERIFY(icon->sceneBoundingRect().contains(inside));
        // The text factory left the text selected, and Up moves nothing while two items are
        // selected, so the selection is cleared before the icon is selected alone.
        canvas.clearSelection();
        icon->setSelected(true);
        pressKey(canvas, Qt::Key_Up);
        QCOMPARE(topLevelNamesBottomUp(canvas), (QStringList{text->objectName(), icon->objectName()}));

        // Cleared again so that the icon's selection at the end can only come from the mouse
        // press.
        canvas.clearSelection();
        QSignalSpy selectSpy(&canvas, &DispScene::currentSelectItem);
        mouse(view, QEvent::MouseButtonPress, inside, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(selectSpy.count(), 1);
        QGraphicsItem* reported = selectSpy.last().first().value<QGraphicsItem*>();
        QVERIFY(reported == icon || reported->parentItem() == icon);
        mouse(view, QEvent::MouseButtonRelease, inside, Qt::LeftButton, Qt::NoButton);
        QVERIFY(icon->isSelected());
        QVERIFY(!text->isSelected());
        // The grab comes last because it paints the view, and the press had to be tested before
        // that.
        QCOMPARE(view.grab().toImage().pixelColor(view.mapFromScene(inside)), QColor(Qt::red));
    }

    // A press on the background is still reported as the picked item, but dragging across it sends
    // no position change.
    void backgroundIsNeverReportedAsDragged()
    {
        DispScene canvas(nullptr, false);
        canvas.setSceneRect(0, 0, 200, 200);
        QGraphicsView view(&canvas);
        view.setFixedSize(240, 240);
        auto* background = new NamedBox(QStringLiteral("image_background"), QSize(200, 200));
        background->setZValue(-1);
        canvas.addItem(background);
        canvas.setEditable(true);
        QSignalSpy posSpy(&canvas, &DispScene::widgetPosChanged);
        QSignalSpy selectSpy(&canvas, &DispScene::currentSelectItem);
        mouse(view, QEvent::MouseButtonPress, QPointF(100, 100), Qt::LeftButton, Qt::LeftButton);
        mouse(view, QEvent::MouseMove, QPointF(110, 110), Qt::NoButton, Qt::LeftButton);
        mouse(view, QEvent::MouseMove, QPointF(120, 120), Qt::NoButton, Qt::LeftButton);
        mouse(view, QEvent::MouseButtonRelease, QPointF(120, 120), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(selectSpy.count(), 1);
        QCOMPARE(posSpy.count(), 0);
    }

    void dropTable_data()
    {
        QTest::addColumn<QString>("kind");
        // How many text items the drop should leave. "Weather" makes an item of another kind or
        // none that textItems() lists, so it expects 0, and "text" in lower case does not match
        // the entry "Text".
        QTest::addColumn<int>("textItems");
        QTest::newRow("text") << QStringLiteral("Text") << 1;
        QTest::newRow("weather") << QStringLiteral("Weather") << 0;
        QTest::newRow("unknown") << QStringLiteral("Teapot") << 0;
        QTest::newRow("case matters") << QStringLiteral("text") << 0;
    }

    void dropTable()
    {
        QFETCH(QString, kind);
        QFETCH(int, textItems);
        DispScene canvas(nullptr, false);
        canvas.setSceneRect(0, 0, 480, 480);
        QStringList events;
        connect(&canvas, &DispScene::widgetPosChanged, this, [&] { events << QStringLiteral("pos"); });
        connect(&canvas, &DispScene::widgetListUpdated, this, [&] { events << QStringLiteral("list"); });
        std::unique_ptr<QMimeData> payload = modelPayload(kind);
        // The drop is accepted and both signals go out for every row of the table, the unknown
        // kind included, as long as the payload decodes to an entry.
        QVERIFY(drop(canvas, payload.get(), QPointF(40, 60)));
        QCOMPARE(canvas.textItems().size(), textItems);
        QCOMPARE(events, (QStringList{"pos", "list"}));
        if (textItems) {
            DispTextWidget* text = canvas.textItems().first();
            QCOMPARE(text->pos(), QPointF(40, 60));
            QVERIFY(text->isSelected());
        }
    }

    // Unlike an unknown kind, a payload that yields no entry text sends no signals, although the
    // drop itself is still accepted.
    void dropsThatMakeNothing()
    {
        DispScene canvas(nullptr, false);
        canvas.setSceneRect(0, 0, 480, 480);
        QSignalSpy posSpy(&canvas, &DispScene::widgetPosChanged);
        QSignalSpy listSpy(&canvas, &DispScene::widgetListUpdated);

        // An entry without roles: accepted, nothing made, nothing emitted.
        QByteArray noRoles;
        {
            // Writes one entry by hand in the layout item models use: row, column, then a map from
            // role to value, here empty. The inner block ends the stream before the bytes are
            // used.
            QDataStream out(&noRoles, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_5_12);
            out << qint32(0) << qint32(0) << QMap<int, QVariant>();
        }
        std::unique_ptr<QMimeData> empty = rawPayload(noRoles);
        QVERIFY(drop(canvas, empty.get(), QPointF(1, 1)));

        // Cut short, and plain garbage: nothing made, nothing emitted, no crash.
        const QByteArray whole = modelPayload(QStringLiteral("Text"))
                                     ->data(QStringLiteral("application/x-qabstractitemmodeldatalist"));
        // The data ends at different depths: three bytes short of a whole entry, one byte into the
        // second integer, and before anything at all. The long run of equal bytes instead offers
        // complete fields with absurd values.
        for (const QByteArray& bytes : {whole.left(whole.size() - 3), QByteArray("\xff\xff\xff\xff\x7f", 5),
                                        QByteArray(64, '\xff'), QByteArray()}) {
            std::unique_ptr<QMimeData> broken = rawPayload(bytes);
            // Still true, since acceptance depends on the format being present and not on whether
            // its content can be read.
            QVERIFY(drop(canvas, broken.get(), QPointF(1, 1)));
        }

        // Another format entirely: left to the base scene.
        QMimeData other;
        other.setText(QStringLiteral("Text"));
        // The return value is ignored on purpose: what matters is that the canvas makes nothing
        // from a format it does not know.
        drop(canvas, &other, QPointF(1, 1));

        QVERIFY(canvas.items().isEmpty());
        QCOMPARE(posSpy.count(), 0);
        QCOMPARE(listSpy.count(), 0);
    }

    void dragIsAcceptedOnlyForTheModelFormat()
    {
        DispScene canvas(nullptr, false);
        std::unique_ptr<QMimeData> payload = modelPayload(QStringLiteral("Text"));
        QGraphicsSceneDragDropEvent enter(QEvent::GraphicsSceneDragEnter);
        enter.setMimeData(payload.get());
        enter.setProposedAction(Qt::CopyAction);
        enter.setDropAction(Qt::IgnoreAction);
        QCoreApplication::sendEvent(&canvas, &enter);
        QCOMPARE(enter.dropAction(), Qt::CopyAction);

        QMimeData other;
        // The same word as in the model payload, so only the format can make the difference.
        other.setText(QStringLiteral("Text"));
        QGraphicsSceneDragDropEvent otherEnter(QEvent::GraphicsSceneDragEnter);
        otherEnter.setMimeData(&other);
        otherEnter.setProposedAction(Qt::CopyAction);
        otherEnter.setDropAction(Qt::IgnoreAction);
        QCoreApplication::sendEvent(&canvas, &otherEnter);
        QCOMPARE(otherEnter.dropAction(), Qt::IgnoreAction);
    }

    // Locking takes the movable flag from the items that have it and remembers them; unlocking
    // gives it back to those alone, so an item that was fixed before stays fixed.
    void editLockTakesAndGivesBackMovable()
    {
        DispScene canvas(nullptr, false);
        canvas.setSceneRect(0, 0, 480, 480);
        auto* a = new NamedBox(QStringLiteral("a"), QSize(20, 20));
        auto* b = new NamedBox(QStringLiteral("b"), QSize(20, 20));
        auto* fixed = new NamedBox(QStringLiteral("fixed"), QSize(20, 20));
        fixed->setFlag(QGraphicsItem::ItemIsMovable, false);
        canvas.addItem(a);
        canvas.addItem(b);
        canvas.addItem(fixed);
        auto movable = [](QGraphicsItem* item) { return bool(item->flags() & QGraphicsItem::ItemIsMovable); };

        // A new canvas already counts as locked, yet boxes added to it are movable until this
        // call, which acts on the items present.
        canvas.setEditable(false);
        QVERIFY(!movable(a) && !movable(b) && !movable(fixed));
        QVERIFY(a->flags() & QGraphicsItem::ItemIsSelectable);
        canvas.setEditable(true);
        QVERIFY(movable(a) && movable(b) && !movable(fixed));

        // Locking twice forgets the first lock's items.
        canvas.setEditable(false);
        // The second lock finds no movable item, so its empty list replaces the first one and the
        // unlock has nothing to give back.
        canvas.setEditable(false);
        canvas.setEditable(true);
        QVERIFY(!movable(a) && !movable(b));
    }

    // Between lock and unlock the remembered items may be deleted or taken off the canvas.
    // Unlocking must touch only those still there.
    void editLockSkipsItemsThatWent()
    {
        DispScene canvas(nullptr, false);
        canvas.setSceneRect(0, 0, 480, 480);
        auto* deleted = new NamedBox(QStringLiteral("deleted"), QSize(20, 20));
        auto* removed = new NamedBox(QStringLiteral("removed"), QSize(20, 20));
        auto* plain = new QGraphicsRectItem(0, 0, 10, 10);
        // A plain graphics item is no QObject, so a QPointer cannot notice its deletion; the
        // canvas has to recognise by other means that it has gone.
        auto* plainGone = new QGraphicsRectItem(0, 0, 10, 10);
        auto* kept = new NamedBox(QStringLiteral("kept"), QSize(20, 20));
        for (QGraphicsItem* item : std::initializer_list<QGraphicsItem*>{deleted, removed, plain, plainGone, kept}) {
            item->setFlag(QGraphicsItem::ItemIsMovable, true);
            canvas.addItem(item);
        }
        canvas.setEditable(false);
        delete deleted;
        // removeItem() hands the item back to the caller, which is why the test deletes it at the
        // end. Having left the canvas, it does not get its movable flag back.
        canvas.removeItem(removed);
        delete plainGone;
        canvas.setEditable(true);
        QVERIFY(kept->flags() & QGraphicsItem::ItemIsMovable);
        QVERIFY(plain->flags() & QGraphicsItem::ItemIsMovable);
        QVERIFY(!(removed->flags() & QGraphicsItem::ItemIsMovable));
        delete removed;
    }

    // The lock concerns the mouse only: restacking and deleting by key work the same on a locked
    // canvas.
    void keysWorkWhileLocked()
    {
        DispScene canvas(nullptr, false);
        canvas.setSceneRect(0, 0, 480, 480);
        auto* a = new NamedBox(QStringLiteral("a"), QSize(50, 50));
        auto* b = new NamedBox(QStringLiteral("b"), QSize(50, 50));
        canvas.addItem(a);
        canvas.addItem(b);
        canvas.setEditable(false);
        a->setSelected(true);
        pressKey(canvas, Qt::Key_Up);
        QCOMPARE(topLevelNamesBottomUp(canvas), (QStringList{"b", "a"}));
        pressKey(canvas, Qt::Key_Delete);
        flushDeletes();
        QCOMPARE(topLevelNamesBottomUp(canvas), QStringList{"b"});
    }
};

// Creates the application object that the widgets and views in these tests need, then runs the
// slots.
QTEST_MAIN(DispSceneTest)
#include "DispSceneTest.moc"
