/*
 * Tests the colour and font buttons by reading their icons pixel by pixel and by answering the
 * modal dialogs they open, and checks which family a substituted font really draws with. A dialog
 * blocks the call that opens it, so its answer is always armed beforehand and runs from a timer
 * inside the dialog's own event loop. Values set by code must stay silent, while an accepted
 * dialog announces its choice once.
 */
#include "DispColorSelectButton.h"
#include "DispFontSelectButton.h"
#include "FontFallback.h"

#include "DebugLog.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontDialog>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Answers the next modal dialog of type T once it is up: the action runs on it.
template <class T>
void answerDialog(std::function<void(T*)> action)
{
    // Has no parent and frees itself after answering. Until a modal dialog of type T is active it
    // keeps polling, and it leaves modal widgets of other types alone.
    auto* poll = new QTimer();
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, action] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            // Stopped before the action so that the answer is given once. deleteLater() is needed
            // because this lambda, with the action it holds, belongs to the timer and is still
            // running.
            poll->stop();
            poll->deleteLater();
            action(dialog);
        }
    });
    poll->start();
}

// QIcon may return a smaller pixmap than asked for but not a larger one, so the size is worth
// checking too. The fixed format has an alpha channel, which lets clear pixels be told from
// painted ones.
QImage iconImage(const QToolButton& button, const QSize& size)
{
    return button.icon().pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class SelectButtonsTest : public QObject
{
    Q_OBJECT

private slots:
    // The default font's names, which themes keep, draw with a family this machine has;
    // one that writes Chinese whenever the machine has one.
    void defaultFontDrawsWithAFamilyThisMachineHas_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("Latin name") << QStringLiteral("Microsoft YaHei");
        QTest::newRow("Chinese name") << QStringLiteral("微软雅黑");
    }
    void defaultFontDrawsWithAFamilyThisMachineHas()
    {
        QFETCH(QString, family);
        const QFontDatabase fonts;
        // With the family installed no substitute is needed, and there would be nothing to test.
        if (fonts.families().contains(family, Qt::CaseInsensitive))
            QSKIP("this machine has the family itself");
        const QFont font = FontFallback::font(family, 16);
        // The font keeps the name that was asked for; QFontInfo tells the family that is really
        // used for drawing.
        QCOMPARE(font.family(), family);
        const QString drawnWith = QFontInfo(font).family();
        QVERIFY2(fonts.families().contains(drawnWith), qPrintable(drawnWith));
        if (!fonts.families(QFontDatabase::SimplifiedChinese).isEmpty())
            QVERIFY2(fonts.writingSystems(drawnWith).contains(QFontDatabase::SimplifiedChinese), qPrintable(drawnWith));
    }

    void colourIconWithoutPictureIsAllColour()
    {
        DispColorSelectButton button(QString(), QColor(10, 200, 30));
        QCOMPARE(button.minimumSize(), QSize(10, 10));
        QVERIFY(button.autoFillBackground());
        const QImage icon = iconImage(button, QSize(50, 80));
        QCOMPARE(icon.size(), QSize(50, 80));
        for (const QPoint& p : {QPoint(0, 0), QPoint(49, 79), QPoint(25, 40)})
            QCOMPARE(QColor(icon.pixel(p)), QColor(10, 200, 30));
    }

    void colourIconWithPictureShowsBandBelow()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("pointer.png"));
        QImage picture(60, 60, QImage::Format_ARGB32);
        picture.fill(QColor(0, 0, 255));
        QVERIFY(picture.save(path));

        DispColorSelectButton button(path, QColor(255, 0, 0));
        const QImage icon = iconImage(button, QSize(50, 80));
        // The picture is plain blue and the button's colour red, so each probe tells which part it
        // hit. Together they put the picture's right edge at column 45 or 46 and the start of the
        // band between rows 51 and 60.
        QCOMPARE(qAlpha(icon.pixel(1, 10)), 0);      // left of the picture
        QCOMPARE(QColor(icon.pixel(10, 10)), QColor(0, 0, 255));
        QCOMPARE(QColor(icon.pixel(45, 42)), QColor(0, 0, 255));
        QCOMPARE(qAlpha(icon.pixel(47, 10)), 0);     // right of the picture
        QCOMPARE(qAlpha(icon.pixel(10, 50)), 0);     // between picture and band
        QCOMPARE(QColor(icon.pixel(0, 60)), QColor(255, 0, 0));
        QCOMPARE(QColor(icon.pixel(49, 79)), QColor(255, 0, 0));

        button.setColor(QColor(0, 255, 0));
        // Row 70 is inside the band, so this shows that setColor() redraws the icon.
        QCOMPARE(QColor(iconImage(button, QSize(50, 80)).pixel(10, 70)), QColor(0, 255, 0));
    }

    void colourDialogAnswers()
    {
        DispColorSelectButton button(QString(), Qt::black);
        QSignalSpy spy(&button, &DispColorSelectButton::colorChanged);

        button.setColor(QColor(1, 2, 3));
        QCOMPARE(spy.count(), 0);
        QCOMPARE(button.color(), QColor(1, 2, 3));

        QString title;
        answerDialog<QColorDialog>([&title](QColorDialog* dialog) {
            // Read while the dialog is up, since the test has no access to it after
            // buttonTriggered() returns.
            title = dialog->windowTitle();
            dialog->reject();
        });
        button.buttonTriggered();
        QCOMPARE(title, QStringLiteral("color"));
        QCOMPARE(spy.count(), 0);
        QCOMPARE(button.color(), QColor(1, 2, 3));

        answerDialog<QColorDialog>([](QColorDialog* dialog) {
            QCOMPARE(dialog->currentColor(), QColor(1, 2, 3));
            QVERIFY(!dialog->testOption(QColorDialog::ShowAlphaChannel));
            dialog->setCurrentColor(QColor(200, 100, 50));
            dialog->accept();
        });
        // Goes through the button's click, where the cancelled round called the slot directly, so
        // the connection between them is tested as well.
        button.click();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().value<QColor>(), QColor(200, 100, 50));
        QCOMPARE(button.color(), QColor(200, 100, 50));
        QCOMPARE(QColor(iconImage(button, QSize(50, 80)).pixel(5, 5)), QColor(200, 100, 50));
    }

    void fontPointsBecomePixels()
    {
        DispFontSelectButton button;
        QCOMPARE(button.minimumSize(), QSize(150, 10));
        QSignalSpy spy(&button, &DispFontSelectButton::fontChanged);
        QFont points(QStringLiteral("DejaVu Sans"));
        points.setPointSize(16);
        button.setFont(points);
        // The point number is scaled by the screen's ratio and cut to a whole number: 16 points
        // give 16 pixels at ratio 1 and 24 at 1.5. A font sized in pixels reports a point size of
        // -1.
        QCOMPARE(button.font().pixelSize(), int(16 * button.devicePixelRatioF()));
        QCOMPARE(button.font().pointSize(), -1);

        QFont pixels(QStringLiteral("DejaVu Sans"));
        pixels.setPixelSize(21);
        button.setFont(pixels);
        // A size already in pixels is kept without scaling.
        QCOMPARE(button.font().pixelSize(), 21);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(button.icon().pixmap(QSize(160, 30)).size(), QSize(160, 30));
    }

    void fontDialogAnswers()
    {
        DispFontSelectButton button;
        QSignalSpy spy(&button, &DispFontSelectButton::fontChanged);
        QFont pixels(QStringLiteral("DejaVu Sans"));
        pixels.setPixelSize(18);
        button.setFont(pixels);

        // Starts at 0, so a dialog that was never answered fails the comparison with 18.
        int offeredPoints = 0;
        answerDialog<QFontDialog>([&offeredPoints](QFontDialog* dialog) {
            offeredPoints = dialog->currentFont().pointSize();
            dialog->reject();
        });
        button.buttonTriggered();
        QCOMPARE(offeredPoints, 18);
        QCOMPARE(spy.count(), 0);
        // The pixel size went back to points even though the dialog was cancelled.
        QCOMPARE(button.font().pointSize(), 18);

        QFont wanted(QStringLiteral("DejaVu Sans"));
        wanted.setPointSize(27);
        // Started after the cancelled round, so the captured lines concern only the accepted one.
        DebugLog::startCapture();
        answerDialog<QFontDialog>([wanted](QFontDialog* dialog) {
            dialog->setCurrentFont(wanted);
            dialog->accept();
        });
        button.click();
        const QStringList lines = DebugLog::captured();
        DebugLog::stopCapture();
        QCOMPARE(spy.count(), 1);
        const QFont chosen = spy.first().first().value<QFont>();
        QCOMPARE(chosen.pointSize(), 27);
        // A font chosen in the dialog stays in points, unlike one passed to setFont().
        QCOMPARE(button.font().pointSize(), 27);
        QVERIFY(lines.filter(QStringLiteral("get new font:")).size() == 1);
        QVERIFY(lines.filter(QStringLiteral("get new font:")).first().endsWith(QStringLiteral(",27")));
    }
};

QTEST_MAIN(SelectButtonsTest)
#include "SelectButtonsTest.moc"
