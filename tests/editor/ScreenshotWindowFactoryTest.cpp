// The program's screenshot window factory on a desktop double: the screenshot window with
// the panel's selection size, its two outcomes reaching the handlers, and no window where
// the desktop gives no pictures.
#include "FakeScreenGrabber.h"
#include "ScreenshotArea.h"
#include "ScreenshotWindowFactory.h"

#include <QPainter>
#include <QPointer>
#include <QToolButton>
#include <QtTest>

// Each case declares its desktop double before the factory, so the factory is destroyed first and
// the double outlives it.
class ScreenshotWindowFactoryTest : public QObject
{
    Q_OBJECT

private slots:
    void makesTheScreenshotWindow();
    void noWindowWithoutGrabs();
};

void ScreenshotWindowFactoryTest::makesTheScreenshotWindow()
{
    FakeScreenGrabber desktop;
    desktop.setAvailableGeometry(QRect(0, 0, 1920, 1080));
    {
        // The inner scope ends the painter, and with it the painting, before the screen's picture
        // is used.
        QPainter painter(&desktop.screen());
        // The red square is centred: (1920 - 480) / 2 = 720 and (1080 - 480) / 2 = 300. A centred
        // selection of 480 by 480 covers it exactly.
        painter.fillRect(QRect(720, 300, 480, 480), Qt::red);
    }
    const std::unique_ptr<ScreenshotWindowFactory> factory = ScreenshotWindowFactory::makeDefault();
    QVERIFY(factory->grabsWork());
    QList<QPixmap> pictures;
    int cancels = 0;
    QWidget* made = factory->makeWindow(
        QSize(480, 480), [&](const QPixmap& picture) { pictures.append(picture); }, [&] { ++cancels; });
    auto* area = qobject_cast<ScreenshotArea*>(made);
    QVERIFY(area);
    QVERIFY(!area->parent());
    QCOMPARE(area->selectionSize(), QSize(480, 480));
    // Without a parent no other widget deletes the window, so closing has to. The guard turns null
    // once that has happened.
    area->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QWidget> guard(area);
    area->showFullScreen();
    QTRY_VERIFY_WITH_TIMEOUT(area->isVisible(), 60000);
    area->okButton()->click();
    QCOMPARE(pictures.size(), 1);
    // Pixel (240, 240) of the picture is screen pixel (960, 540) when the selection is centred.
    QCOMPARE(QColor(pictures.first().toImage().pixel(240, 240)), QColor(Qt::red));
    QCOMPARE(cancels, 0);
    // Deletion on close is deferred to the event loop, which this wait keeps running.
    QTRY_VERIFY_WITH_TIMEOUT(!guard, 60000);

    auto* second = qobject_cast<ScreenshotArea*>(
        factory->makeWindow(QSize(64, 64), [&](const QPixmap& picture) { pictures.append(picture); }, [&] { ++cancels; }));
    QVERIFY(second);
    // The cancel handler runs inside click(), so the count can be checked at once, even for a
    // window never shown.
    second->cancelButton()->click();
    QCOMPARE(cancels, 1);
    delete second;
}

void ScreenshotWindowFactoryTest::noWindowWithoutGrabs()
{
    FakeScreenGrabber desktop;
    desktop.works = false;
    const std::unique_ptr<ScreenshotWindowFactory> factory = ScreenshotWindowFactory::makeDefault();
    QVERIFY(!factory->grabsWork());
    // Refusal is a null window, so the empty handlers are never needed.
    QVERIFY(!factory->makeWindow(QSize(480, 480), [](const QPixmap&) {}, [] {}));
}

QTEST_MAIN(ScreenshotWindowFactoryTest)
#include "ScreenshotWindowFactoryTest.moc"
