// Items skip the repaint requests no view hears, and still make every one that is heard.
#include "DispTextWidget.h"
#include "ItemRepaints.h"

#include <QGraphicsBlurEffect>
#include <QGraphicsProxyWidget>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QPainter>
#include <QtTest>

namespace {

// None leaves the scene without a view, and Hidden attaches one that is never shown.
// ShownWithFrames is a visible view in NoViewportUpdate mode, so Qt does not repaint it when items
// change.
enum class ViewState { None, Hidden, ShownRepainting, ShownWithFrames };

// Counts the queued passes a repaint request costs: the label's update request and the
// scene's queued dirty-item pass.
class QueuedPasses : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // MetaCall stands for queued calls of any kind, so a test must let earlier ones run out
        // before it installs this filter. Returning false passes the events on, and the counted
        // work still happens.
        if (event->type() == QEvent::UpdateRequest || event->type() == QEvent::MetaCall)
            ++count;
        return false;
    }
};

// Handling one event can post another, so a single round might leave work queued; five rounds let
// such chains run out.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// Paints the scene without going through a view, so it shows the items' current content even if no
// repaint was requested.
QImage render(QGraphicsScene& scene)
{
    QImage image(scene.sceneRect().size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    scene.render(&painter);
    return image;
}

QPixmap filled(const QColor& color)
{
    QPixmap picture(40, 40);
    picture.fill(color);
    return picture;
}

// A scene of 40x40 with one proxied picture label, maybe seen by one view.
struct LabelRig
{
    // The view is declared after the scene and so destroyed before it. The label starts without a
    // parent, as addWidget() requires, and then belongs to its proxy.
    QGraphicsScene scene{0, 0, 40, 40};
    QLabel* label = new QLabel;
    QGraphicsProxyWidget* proxy = nullptr;
    QGraphicsView view;

    explicit LabelRig(ViewState state)
    {
        label->setFixedSize(40, 40);
        label->setScaledContents(true);
        label->setPixmap(filled(Qt::red));
        proxy = scene.addWidget(label);
        if (state == ViewState::None)
            return;
        view.setScene(&scene);
        if (state == ViewState::ShownWithFrames)
            view.setViewportUpdateMode(QGraphicsView::NoViewportUpdate);
        if (state != ViewState::Hidden) {
            view.show();
            QVERIFY(QTest::qWaitForWindowExposed(&view));
        }
    }
};

} // namespace

// The test table stores its cells as QVariant, which needs this declaration. It has to stand
// outside the unnamed namespace because it specializes a Qt template.
Q_DECLARE_METATYPE(ViewState)

class ItemRepaintsTest : public QObject
{
    Q_OBJECT
private slots:
    void heard_data();
    void heard();
    void unheardPictureQueuesNothingAndStillRenders_data();
    void unheardPictureQueuesNothingAndStillRenders();
    void labelWithUpdatesOffStaysOff();
    void scrollingTextAsksOnlyAViewThatRepaints();
};

// Without a cache or an effect, only a shown view that repaints its items counts as a listener. A
// cached item or one under an effect is drawn from a stored picture, which would go stale if the
// request were skipped, so those rows expect true even where no view repaints.
void ItemRepaintsTest::heard_data()
{
    QTest::addColumn<ViewState>("view");
    QTest::addColumn<bool>("cached");
    QTest::addColumn<bool>("effectOnParent");
    QTest::addColumn<bool>("expected");
    QTest::newRow("no view") << ViewState::None << false << false << false;
    QTest::newRow("hidden view") << ViewState::Hidden << false << false << false;
    QTest::newRow("view repainting items") << ViewState::ShownRepainting << false << false << true;
    QTest::newRow("view showing frames") << ViewState::ShownWithFrames << false << false << false;
    QTest::newRow("cached, no view") << ViewState::None << true << false << true;
    QTest::newRow("effect on its parent") << ViewState::ShownWithFrames << false << true << true;
}

void ItemRepaintsTest::heard()
{
    QFETCH(ViewState, view);
    QFETCH(bool, cached);
    QFETCH(bool, effectOnParent);
    LabelRig rig(view);
    // The rectangle is put above the proxy so that the effect sits on an ancestor and not on the
    // item asked about. heard() has to look up the parent chain to find it.
    auto* parent = new QGraphicsRectItem(0, 0, 40, 40);
    rig.scene.addItem(parent);
    rig.proxy->setParentItem(parent);
    if (cached)
        rig.proxy->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    if (effectOnParent)
        parent->setGraphicsEffect(new QGraphicsBlurEffect);
    QFETCH(bool, expected);
    QCOMPARE(ItemRepaints::heard(rig.proxy), expected);
}

void ItemRepaintsTest::unheardPictureQueuesNothingAndStillRenders_data()
{
    QTest::addColumn<ViewState>("view");
    QTest::addColumn<bool>("queues");
    QTest::newRow("no view") << ViewState::None << false;
    QTest::newRow("hidden view") << ViewState::Hidden << false;
    QTest::newRow("view showing frames") << ViewState::ShownWithFrames << false;
    QTest::newRow("view repainting items") << ViewState::ShownRepainting << true;
}

void ItemRepaintsTest::unheardPictureQueuesNothingAndStillRenders()
{
    QFETCH(ViewState, view);
    QFETCH(bool, queues);
    LabelRig rig(view);
    // Building and showing the rig queues events of its own. They are drained before the filter
    // goes in, so the count covers the picture change alone.
    settle();
    QueuedPasses passes;
    rig.label->installEventFilter(&passes);
    rig.scene.installEventFilter(&passes);
    ItemRepaints::setPixmap(rig.label, filled(Qt::green), rig.proxy);
    settle();
    // Only whether something was queued is compared, as the number of passes is up to Qt. The
    // render below must show the new green in all rows, including those that queued nothing.
    QCOMPARE(passes.count > 0, queues);
    QVERIFY(rig.label->updatesEnabled());
    QCOMPARE(render(rig.scene).pixelColor(20, 20), QColor(Qt::green));
}

// An implementation that switches updates off around the change must restore the earlier state,
// not simply switch them on. The blue pixel shows that the picture was still replaced.
void ItemRepaintsTest::labelWithUpdatesOffStaysOff()
{
    LabelRig rig(ViewState::None);
    rig.label->setUpdatesEnabled(false);
    ItemRepaints::setPixmap(rig.label, filled(Qt::blue), rig.proxy);
    QVERIFY(!rig.label->updatesEnabled());
    QCOMPARE(render(rig.scene).pixelColor(20, 20), QColor(Qt::blue));
}

void ItemRepaintsTest::scrollingTextAsksOnlyAViewThatRepaints()
{
    for (const ViewState state : {ViewState::ShownWithFrames, ViewState::ShownRepainting}) {
        QGraphicsScene scene(0, 0, 200, 40);
        auto* text = new DispTextWidget;
        text->setPlainText(QStringLiteral("scrolling along"));
        scene.addItem(text);
        QGraphicsView view(&scene);
        if (state == ViewState::ShownWithFrames)
            view.setViewportUpdateMode(QGraphicsView::NoViewportUpdate);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // The still effect gives a steady picture to compare with, and its events are drained
        // before counting starts.
        text->setEffect(DispTextWidget::EffectStill);
        settle();
        const QImage before = render(scene);
        QueuedPasses passes;
        scene.installEventFilter(&passes);
        text->setEffect(DispTextWidget::EffectScrollLeft);
        // The timer's slot is called directly, so the text takes its steps without the test
        // waiting for real time to pass.
        text->onEffectTimer();
        text->onEffectTimer();
        settle();
        QCOMPARE(passes.count > 0, state == ViewState::ShownRepainting);
        // The panel's frames follow the text either way.
        QVERIFY(render(scene) != before);
    }
}

QTEST_MAIN(ItemRepaintsTest)
#include "ItemRepaintsTest.moc"
