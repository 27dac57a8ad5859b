// Finding a canvas's items by name: topmost first, hidden ones too, and a null entry for an
// item whose type is not the one its name suggests.
#include "DispScene.h"

#include "DispTextWidget.h"
#include "SceneTestItems.h"

#include <QGraphicsWidget>
#include <QtTest>

class SceneItemFinderTest : public QObject
{
    Q_OBJECT

private slots:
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
        auto* plainWidget = new QGraphicsWidget();
        plainWidget->setObjectName(QStringLiteral("arc_x"));
        for (QGraphicsItem* item : std::initializer_list<QGraphicsItem*>{arc, bar, data, date, icon, widgetNamedText, plainWidget})
            canvas.addItem(item);
        DispTextWidget* text = canvas.addTextWidget(QString(), QPointF());
        // Items an editor panel switched off are still found.
        date->hide();

        QCOMPARE(canvas.arcItems(), (QList<DispWidget*>{nullptr, arc}));
        QCOMPARE(canvas.barItems(), QList<DispWidget*>{bar});
        QCOMPARE(canvas.dataItems(), QList<DispWidget*>{data});
        QCOMPARE(canvas.dateItems(), QList<DispWidget*>{date});
        QCOMPARE(canvas.iconItems(), QList<DispWidget*>{icon});
        QVERIFY(canvas.maskItems().isEmpty());
        QCOMPARE(canvas.textItems(), (QList<DispTextWidget*>{text, nullptr}));

        QCOMPARE(canvas.findItem(QStringLiteral("image_ico")), icon);
        QCOMPARE(canvas.findItem(QStringLiteral("image_i")), nullptr);
        QCOMPARE(canvas.findItem(QStringLiteral("image_background")), nullptr);
        // Of two equal names the topmost is found.
        auto* upper = new NamedBox(QStringLiteral("image_ico"), QSize(20, 20));
        canvas.addItem(upper);
        QCOMPARE(canvas.findItem(QStringLiteral("image_ico")), upper);
    }
};

QTEST_MAIN(SceneItemFinderTest)
#include "SceneItemFinderTest.moc"
