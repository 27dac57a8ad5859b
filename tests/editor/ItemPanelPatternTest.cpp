// The item panel body with another kind's traits: free text items in a row of buttons,
// matched by the item itself, made visible as the switch shows, and a page whose rows
// each path fills as the traits say.
#include "DispItemPanel.h"

#include "BoxItemStrip.h"
#include "DispScene.h"
#include "DispTextWidget.h"
#include "RecordStream.h"
#include "StackingOrder.h"
#include "StoredFields.h"

#include <QAction>
#include <QCheckBox>
#include <QDataStream>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtEndian>
#include <QtTest>

#include <limits>

namespace {

enum TestRow : PageRows { RowA = 1, RowB = 2 };

QList<QGraphicsObject*> textKindItems(const DispScene& canvas)
{
    QList<QGraphicsObject*> found;
    for (DispTextWidget* item : canvas.textItems())
        found.append(item);
    return found;
}

const EditorPanelTraits kTextTraits = {
    EditorPanelKind::CustomText,
    129,
    5,
    "customTextDisplay",
    1,
    "TestTextBox",
    "testtextbox",
    "Custom Text",
    ":/images/home/mode_bg.png",
    ":/images/home/mode_bg_pressed.png",
    "Text",
    ":/images/home/text.png",
    ":/images/home/text_pressed.png",
    "text_",
    StripKind::Box,
    SelectionMatch::ItemItself,
    NewItemVisibility::FollowsSwitch,
    RebuiltCheck::StaysChecked,
    &DispScene::customTextBlock,
    textKindItems,
    {kNoRows, RowA | RowB, RowA, RowB, RowA, RowB, RowA | RowB, RowB},
};

class TextGroup : public SectionGroup
{
public:
    QString name;
    QPointF pos;
};

class TestTextPanel : public DispItemPanel
{
public:
    explicit TestTextPanel(DispScene* canvas)
        : DispItemPanel(kTextTraits, canvas)
    {
    }

    QWidget* createEditWidget() override { return nullptr; }

    // Every fill, as (item name, rows).
    QList<QPair<QString, PageRows>> fills;

protected:
    QGraphicsObject* makeItem() override { return scene()->addTextWidget(QString(), QPointF()); }
    void fillPage(const PanelEntry& entry, PageRows rows) override { fills.append({entry.item->objectName(), rows}); }
    void writeGroup(QDataStream& out, const PanelEntry& entry) const override
    {
        out << entry.item->objectName() << entry.item->pos();
    }
    std::unique_ptr<SectionGroup> readGroup(StoredFields& fields) const override
    {
        auto group = std::make_unique<TextGroup>();
        fields.read("name", group->name).read("position", group->pos).position("position", &group->pos);
        return fields.ok() ? std::move(group) : nullptr;
    }
    void applyGroup(const SectionGroup& stored, PanelEntry& entry) override
    {
        const auto& group = static_cast<const TextGroup&>(stored);
        if (acceptsItemName(group.name))
            entry.item->setObjectName(group.name);
        entry.item->setPos(group.pos);
    }
};

// The free texts of a canvas from the bottom of the stack up, by name.
QStringList textsBottomUp(const DispScene& canvas)
{
    QStringList names;
    for (QGraphicsItem* item : StackingOrder::bottommostFirst(canvas)) {
        if (item->type() == DispTextWidget::Type)
            names << item->toGraphicsObject()->objectName();
    }
    return names;
}

// What a section's bytes after its groups may have met on the way.
enum class Tail { AsWritten, Dropped, OtherMark, CountFitsNoGroup, CutShort, FirstGroupRefused };

// The section of a panel holding three groups, given the tail.
QByteArray payloadWith(const QByteArray& section, Tail tail)
{
    QByteArray payload = section.mid(4);
    const int ranksAt = payload.size() - 4 * (2 + 3);
    switch (tail) {
    case Tail::AsWritten:
        break;
    case Tail::Dropped:
        payload.truncate(ranksAt);
        break;
    case Tail::OtherMark:
        payload[ranksAt + 3] = char(payload.at(ranksAt + 3) ^ 0x01);
        break;
    case Tail::CountFitsNoGroup:
        payload[ranksAt + 7] = 4;
        break;
    case Tail::CutShort:
        payload.chop(2);
        break;
    case Tail::FirstGroupRefused: {
        // The first group's x: after tag, switch and count, and the name's byte count and
        // units. A position that is no number refuses the group; the next groups read on.
        const int nameBytes = qFromBigEndian<qint32>(payload.constData() + 9);
        QByteArray x;
        QDataStream out(&x, QIODevice::WriteOnly);
        RecordStream::pin(out);
        out << std::numeric_limits<double>::quiet_NaN();
        payload.replace(9 + 4 + nameBytes, 8, x);
        break;
    }
    }
    return payload;
}

struct Rig
{
    Rig()
    {
        a.setSceneRect(0, 0, 480, 480);
        b.setSceneRect(0, 0, 480, 480);
    }
    BoxItemStrip* strip() const { return qobject_cast<BoxItemStrip*>(panel.strip()); }
    QGraphicsObject* item(int i) const { return panel.entryAt(i).item.data(); }

    DispScene a{nullptr, false};
    DispScene b{nullptr, false};
    TestTextPanel panel{&a};
};

} // namespace

Q_DECLARE_METATYPE(Tail)

class ItemPanelPatternTest : public QObject
{
    Q_OBJECT

private slots:
    void buttonsStandInARowBeforeAdd()
    {
        Rig rig;
        QVERIFY(rig.strip());
        for (int i = 0; i < 6; ++i)
            rig.panel.createNewItemBox();
        QCOMPARE(rig.panel.itemCount(), 5);
        QList<QPushButton*> buttons;
        for (int i = 0; i < 5; ++i)
            buttons.append(rig.panel.entryAt(i).button);
        QCOMPARE(rig.strip()->itemButtons(), buttons);
        auto* layout = rig.strip()->layout();
        QCOMPARE(layout->itemAt(5)->widget(), static_cast<QWidget*>(rig.strip()->addButton()));
        QVERIFY(layout->itemAt(6)->spacerItem());

        QPointer<QGraphicsObject> gone(rig.item(2));
        buttons.at(2)->findChild<QAction*>()->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(gone.isNull());
        buttons.removeAt(2);
        QCOMPARE(rig.strip()->itemButtons(), buttons);
        QCOMPARE(rig.panel.currentIndex(), 0);
    }

    void newItemsFollowTheSwitch()
    {
        Rig rig;
        rig.panel.createNewItemBox();
        QVERIFY(rig.panel.isSwitchedOn());
        QVERIFY(rig.item(0)->isVisible());
        rig.panel.switchBox()->setChecked(false);
        rig.panel.createNewItemBox();
        QVERIFY(!rig.item(1)->isVisible());
    }

    void theItemItselfIsMatched()
    {
        Rig rig;
        rig.panel.createNewItemBox();
        rig.panel.createNewItemBox();
        QSignalSpy asks(&rig.panel, &DispItemPanel::updateAttribute);
        emit rig.a.currentSelectItem(rig.item(0));
        QCOMPARE(rig.panel.currentIndex(), 0);
        QCOMPARE(asks.count(), 1);
        QCOMPARE(rig.panel.fills.last().second, PageRows(RowA));
    }

    void eachPathFillsItsRows()
    {
        Rig rig;
        rig.panel.createNewItemBox();
        rig.panel.createNewItemBox();
        rig.panel.createNewItemBox();
        QVERIFY(rig.panel.fills.isEmpty()); // "Add" fills nothing here

        rig.panel.entryAt(1).button->click();
        QCOMPARE(rig.panel.fills.last().second, PageRows(RowA | RowB));
        rig.panel.onDeleteSelectItem(rig.item(1));
        QCOMPARE(rig.panel.fills.last(), qMakePair(rig.item(0)->objectName(), PageRows(RowB)));
        rig.panel.fills.clear();
        rig.panel.entryAt(1).button->findChild<QAction*>()->trigger();
        QCOMPARE(rig.panel.fills.last().second, PageRows(RowA));

        rig.panel.switchScene(&rig.b);
        rig.panel.switchScene(&rig.a);
        QCOMPARE(rig.panel.fills.last().second, PageRows(RowA | RowB));
        rig.panel.fills.clear();
        rig.panel.createNewItemBox();
        rig.panel.entryAt(1).button->findChild<QAction*>()->trigger();
        QCOMPARE(rig.panel.fills.last().second, PageRows(RowA)); // made by "Add"
        rig.panel.createNewItemBox();
        rig.panel.switchScene(&rig.b);
        rig.panel.switchScene(&rig.a);
        rig.panel.fills.clear();
        rig.panel.entryAt(1).button->findChild<QAction*>()->trigger();
        QCOMPARE(rig.panel.fills.last().second, PageRows(RowB)); // rebuilt
    }

    void aRebuiltCurrentButtonCanStayChecked()
    {
        Rig rig;
        rig.panel.createNewItemBox();
        rig.panel.switchBox()->setChecked(false);
        rig.panel.switchScene(&rig.b);
        rig.panel.switchScene(&rig.a);
        QVERIFY(!rig.item(0)->isVisible());
        QVERIFY(rig.panel.entryAt(0).button->isChecked());
    }

    void sectionHeadAndGroups()
    {
        Rig rig;
        rig.panel.createNewItemBox();
        rig.panel.createNewItemBox();
        rig.item(1)->setPos(7, 9);
        const QByteArray section = rig.panel.saveData();
        QCOMPARE(section.mid(4, 9), QByteArray::fromHex("00000081" "01" "00000002"));

        Rig other;
        QVERIFY(other.panel.loadData(section.mid(4)));
        QCOMPARE(other.panel.itemCount(), 2);
        QCOMPARE(other.item(1)->pos(), QPointF(7, 9));
        QCOMPARE(other.panel.saveData(), section);
        QCOMPARE(other.a.customTextBlock.itemCount, 2);
    }

    // Two panels' items stacked by hand across both (as the Up key does), saved section by
    // section and loaded one section after the other onto a fresh canvas: they stand as
    // they stood, although each panel makes its own items together and in its own order.
    // A tail that is not whole ranks leaves the order they are made in.
    void stackingOrderComesBackAcrossSections_data()
    {
        QTest::addColumn<Tail>("tail");
        QTest::newRow("as written") << Tail::AsWritten;
        QTest::newRow("no ranks (an older theme)") << Tail::Dropped;
        QTest::newRow("another mark") << Tail::OtherMark;
        QTest::newRow("a count that fits no group") << Tail::CountFitsNoGroup;
        QTest::newRow("ranks cut short") << Tail::CutShort;
        QTest::newRow("first group refused") << Tail::FirstGroupRefused;
    }

    void stackingOrderComesBackAcrossSections()
    {
        QFETCH(Tail, tail);
        DispScene canvas(nullptr, false);
        canvas.setSceneRect(0, 0, 480, 480);
        TestTextPanel first(&canvas);
        TestTextPanel second(&canvas);
        for (TestTextPanel* panel : {&first, &second}) {
            for (int i = 0; i < 3; ++i)
                panel->createNewItemBox();
        }
        QStringList made = textsBottomUp(canvas);
        QCOMPARE(made.size(), 6);
        // Each raised to the top in turn: the stack ends in this order, bottom first.
        const QStringList stacked = {made[4], made[1], made[5], made[0], made[3], made[2]};
        for (const QString& name : stacked) {
            canvas.clearSelection();
            for (DispTextWidget* item : canvas.textItems()) {
                if (item->objectName() == name)
                    item->setSelected(true);
            }
            for (int step = 0; step < 6; ++step)
                canvas.raiseItem();
        }
        QCOMPARE(textsBottomUp(canvas), stacked);
        const QByteArray firstSection = first.saveData();
        const QByteArray secondSection = second.saveData();

        DispScene fresh(nullptr, false);
        fresh.setSceneRect(0, 0, 480, 480);
        TestTextPanel firstAgain(&fresh);
        TestTextPanel secondAgain(&fresh);
        firstAgain.loadData(payloadWith(firstSection, tail));
        QVERIFY(secondAgain.loadData(secondSection.mid(4)));
        QStringList expected = stacked;
        if (tail == Tail::FirstGroupRefused) {
            expected.removeOne(made[0]);
        } else if (tail != Tail::AsWritten) {
            // The first panel's items were made first, the second's on top of them; only
            // the second panel's own three follow their ranks.
            expected = QStringList{made[0], made[1], made[2], made[4], made[5], made[3]};
        }
        QCOMPARE(textsBottomUp(fresh), expected);
        // Saved again, the sections say the same.
        if (tail == Tail::AsWritten) {
            QCOMPARE(firstAgain.saveData(), firstSection);
            QCOMPARE(secondAgain.saveData(), secondSection);
        }
    }
};

QTEST_MAIN(ItemPanelPatternTest)
#include "ItemPanelPatternTest.moc"
