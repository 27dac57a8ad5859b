// Making items on a canvas: the factories' names, places and selection, and the drops of
// an item list's entries that make them (and those that make nothing).
#include "DispScene.h"

#include "DispTextWidget.h"

#include <QDataStream>
#include <QGraphicsSceneDragDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

namespace {

// A drag payload as item views make it: the model's own list format.
std::unique_ptr<QMimeData> modelPayload(const QString& displayText)
{
    // The list format is serialised into the returned object, so the payload stays valid after
    // this local model is gone.
    QStandardItemModel model;
    // The model takes ownership of the item, so nothing here deletes it.
    model.appendRow(new QStandardItem(displayText));
    return std::unique_ptr<QMimeData>(model.mimeData({model.index(0, 0)}));
}

// Stores the bytes unchanged under the MIME type that item views use, so a payload can carry the
// right format name over arbitrary contents.
std::unique_ptr<QMimeData> rawPayload(const QByteArray& bytes)
{
    auto data = std::make_unique<QMimeData>();
    data->setData(QStringLiteral("application/x-qabstractitemmodeldatalist"), bytes);
    return data;
}

// Delivers one drop synchronously and reports whether the canvas took it. The payload stays the
// caller's and must live until the call returns.
bool drop(DispScene& canvas, QMimeData* data, const QPointF& scenePos)
{
    QGraphicsSceneDragDropEvent event(QEvent::GraphicsSceneDrop);
    event.setMimeData(data);
    event.setScenePos(scenePos);
    event.setPossibleActions(Qt::CopyAction);
    event.setProposedAction(Qt::CopyAction);
    // Starts at a value the handler has to change. A QEvent is accepted when constructed, so
    // isAccepted() alone could not tell a handled drop from an ignored one.
    event.setDropAction(Qt::IgnoreAction);
    QCoreApplication::sendEvent(&canvas, &event);
    // A scene handler accepts by taking the proposed action.
    return event.isAccepted() && event.dropAction() == Qt::CopyAction;
}

} // namespace

// Each test builds its own canvas, so items do not carry over between tests. The counter behind
// automatic text names does, and Qt Test runs slots in declaration order, so a test that adds
// unnamed texts must not be placed before the first one.
class SceneItemFactoryTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs first: the text counter is fresh in this process.
    void textFactoryNamesAndPlaces()
    {
        DispScene canvas(nullptr, false);
        canvas.initScene(480, 480);
        // An empty name takes the next number, giving text_0 and then text_1. A given one such as
        // "_3" follows the "text" prefix as it stands, giving text_3.
        DispTextWidget* first = canvas.addTextWidget(QString(), QPointF(10, 20));
        DispTextWidget* second = canvas.addTextWidget(QString(), QPointF(30, 40));
        DispTextWidget* named = canvas.addTextWidget(QStringLiteral("_3"), QPointF(0, 0));
        QCOMPARE(first->objectName(), QStringLiteral("text_0"));
        QCOMPARE(second->objectName(), QStringLiteral("text_1"));
        QCOMPARE(named->objectName(), QStringLiteral("text_3"));
        QCOMPARE(first->pos(), QPointF(10, 20));
        QCOMPARE(first->scene(), &canvas);
        // Each added text takes the selection over from the one before, so after three additions
        // the last is the sole selected item.
        QCOMPARE(canvas.selectedItems(), QList<QGraphicsItem*>{named});
        QCOMPARE(named->toPlainText(), QStringLiteral("text"));
        QCOMPARE(named->effect(), 0);
    }

    void dropTable_data()
    {
        // The columns are the entry's display text and how many text items its drop should leave
        // on the canvas.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("textItems");
        QTest::newRow("text") << QStringLiteral("Text") << 1;
        QTest::newRow("weather") << QStringLiteral("Weather") << 0;
        // A name with no matching kind still counts as a handled drop: dropTable expects
        // acceptance and both signals for this row too.
        QTest::newRow("unknown") << QStringLiteral("Teapot") << 0;
        QTest::newRow("case matters") << QStringLiteral("text") << 0;
    }

    void dropTable()
    {
        QFETCH(QString, kind);
        QFETCH(int, textItems);
        DispScene canvas(nullptr, false);
        canvas.setSceneRect(0, 0, 480, 480);
        // One list shared by both signals records their order, which two separate spies would not
        // show.
        QStringList events;
        connect(&canvas, &DispScene::widgetPosChanged, this, [&] { events << QStringLiteral("pos"); });
        connect(&canvas, &DispScene::widgetListUpdated, this, [&] { events << QStringLiteral("list"); });
        std::unique_ptr<QMimeData> payload = modelPayload(kind);
        QVERIFY(drop(canvas, payload.get(), QPointF(40, 60)));
        QCOMPARE(canvas.textItems().size(), textItems);
        // Holds for each row, including those with no text item: the position signal comes first,
        // then the list signal, once each.
        QCOMPARE(events, (QStringList{"pos", "list"}));
        // Rows expecting zero texts must skip this part, because first() may not be called on an
        // empty list.
        if (textItems) {
            DispTextWidget* text = canvas.textItems().first();
            QCOMPARE(text->pos(), QPointF(40, 60));
            QVERIFY(text->isSelected());
        }
    }

    void dropsThatMakeNothing()
    {
        DispScene canvas(nullptr, false);
        canvas.setSceneRect(0, 0, 480, 480);
        // The spies stay connected through all the drops below, so the zero counts at the end
        // cover each of them.
        QSignalSpy posSpy(&canvas, &DispScene::widgetPosChanged);
        QSignalSpy listSpy(&canvas, &DispScene::widgetListUpdated);

        // An entry without roles: accepted, nothing made, nothing emitted.
        QByteArray noRoles;
        {
            QDataStream out(&noRoles, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_5_12);
            // One entry in the model's own layout: row 0, column 0, then a role map without
            // entries, so there is no display text to choose a kind by.
            out << qint32(0) << qint32(0) << QMap<int, QVariant>();
        }
        std::unique_ptr<QMimeData> empty = rawPayload(noRoles);
        QVERIFY(drop(canvas, empty.get(), QPointF(1, 1)));

        // Cut short, and plain garbage: nothing made, nothing emitted, no crash.
        const QByteArray whole = modelPayload(QStringLiteral("Text"))
                                     ->data(QStringLiteral("application/x-qabstractitemmodeldatalist"));
        // The first payload lacks its last three bytes, so the stream ends inside the entry; the
        // last is empty altogether. All four must still be accepted, since acceptance depends on
        // the format name and not on the contents.
        for (const QByteArray& bytes : {whole.left(whole.size() - 3), QByteArray("\xff\xff\xff\xff\x7f", 5),
                                        QByteArray(64, '\xff'), QByteArray()}) {
            std::unique_ptr<QMimeData> broken = rawPayload(bytes);
            QVERIFY(drop(canvas, broken.get(), QPointF(1, 1)));
        }

        // Another format entirely: left to the base scene.
        QMimeData other;
        other.setText(QStringLiteral("Text"));
        // The result is left unchecked; what matters is that the canvas makes no item from a plain
        // text "Text".
        drop(canvas, &other, QPointF(1, 1));

        QVERIFY(canvas.items().isEmpty());
        QCOMPARE(posSpy.count(), 0);
        QCOMPARE(listSpy.count(), 0);
    }

    void dragIsAcceptedOnlyForTheModelFormat()
    {
        DispScene canvas(nullptr, false);
        std::unique_ptr<QMimeData> payload = modelPayload(QStringLiteral("Text"));
        // As in drop(), the action starts at IgnoreAction, so a change to CopyAction shows that
        // the canvas took the proposal.
        QGraphicsSceneDragDropEvent enter(QEvent::GraphicsSceneDragEnter);
        enter.setMimeData(payload.get());
        enter.setProposedAction(Qt::CopyAction);
        enter.setDropAction(Qt::IgnoreAction);
        QCoreApplication::sendEvent(&canvas, &enter);
        QCOMPARE(enter.dropAction(), Qt::CopyAction);

        QMimeData other;
        // The same word as in the accepted payload, but as plain text, so the format alone makes
        // the difference.
        other.setText(QStringLiteral("Text"));
        QGraphicsSceneDragDropEvent otherEnter(QEvent::GraphicsSceneDragEnter);
        otherEnter.setMimeData(&other);
        otherEnter.setProposedAction(Qt::CopyAction);
        otherEnter.setDropAction(Qt::IgnoreAction);
        QCoreApplication::sendEvent(&canvas, &otherEnter);
        QCOMPARE(otherEnter.dropAction(), Qt::IgnoreAction);
    }
};

// Creates the application object that the canvas and its widgets need before any test runs.
QTEST_MAIN(SceneItemFactoryTest)
#include "SceneItemFactoryTest.moc"
