// The capture item and its frame window on a virtual X screen (1920 x 1080): a region
// over a red window shows red, a width of -1 runs to the screen's right edge, and
// capturing keeps grabbing; the frame takes the mouse only on its rectangle's band, so a
// click elsewhere reaches the window of another program below it.
#include "DispFrameWidget.h"
#include "DispScreenCaptureWidget.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QProcess>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

constexpr int kWaitMs = 60000;
const char* const kClickTargetArg = "--click-target";

// Another program's window: it prints every press it gets, in desktop coordinates.
class ClickTarget : public QWidget
{
public:
    ClickTarget()
        : QWidget(nullptr, Qt::FramelessWindowHint)
    {
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        std::printf("pressed %d %d\n", event->globalPos().x(), event->globalPos().y());
        std::fflush(stdout);
    }
};

int runClickTarget(int argc, char** argv)
{
    QApplication app(argc, argv);
    ClickTarget target;
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::darkCyan);
    target.setPalette(palette);
    target.setAutoFillBackground(true);
    target.setGeometry(QString::fromLatin1(argv[2]).toInt(), QString::fromLatin1(argv[3]).toInt(),
                       QString::fromLatin1(argv[4]).toInt(), QString::fromLatin1(argv[5]).toInt());
    target.show();
    if (!QTest::qWaitForWindowExposed(&target, kWaitMs))
        return 1;
    std::printf("shown\n");
    std::fflush(stdout);
    return app.exec();
}

// The pointer as the user moves it: input faked in the X server (the XTEST extension),
// which routes it to whichever window the server finds under the pointer.
class FakePointer
{
public:
    FakePointer()
        : m_connection(xcb_connect(nullptr, nullptr), xcb_disconnect)
    {
    }

    bool works()
    {
        if (xcb_connection_has_error(m_connection.get()))
            return false;
        const xcb_query_extension_reply_t* extension = xcb_get_extension_data(m_connection.get(), &s_xtest);
        return extension && extension->present;
    }

    void click(const QPoint& at)
    {
        moveTo(at);
        button(kButtonPress);
        button(kButtonRelease);
        sync();
    }

    void drag(const QPoint& from, const QPoint& to)
    {
        moveTo(from);
        button(kButtonPress);
        moveTo(from + (to - from) / 2);
        moveTo(to);
        button(kButtonRelease);
        sync();
    }

private:
    static constexpr uint8_t kButtonPress = 4;
    static constexpr uint8_t kButtonRelease = 5;
    static constexpr uint8_t kMotion = 6;
    static constexpr uint8_t kFakeInput = 2;

    // XTEST FakeInput, as the protocol lays it out.
    struct FakeInput {
        uint8_t majorOpcode;
        uint8_t minorOpcode;
        uint16_t length;
        uint8_t type;
        uint8_t detail;
        uint8_t pad0[2];
        uint32_t time;
        uint32_t root;
        uint8_t pad1[8];
        int16_t rootX;
        int16_t rootY;
        uint8_t pad2[7];
        uint8_t deviceId;
    };

    void moveTo(const QPoint& at) { send(kMotion, 0, at); }
    void button(uint8_t type) { send(type, 1, QPoint()); }

    void send(uint8_t type, uint8_t detail, const QPoint& at)
    {
        FakeInput request;
        std::memset(&request, 0, sizeof request);
        request.type = type;
        request.detail = detail;
        request.rootX = int16_t(at.x());
        request.rootY = int16_t(at.y());
        xcb_protocol_request_t header = {1, &s_xtest, kFakeInput, 1};
        struct iovec parts[3];
        parts[2].iov_base = &request;
        parts[2].iov_len = sizeof request;
        xcb_send_request(m_connection.get(), 0, parts + 2, &header);
        sync();
    }

    // A round trip: the server has handled every request before it.
    void sync()
    {
        std::free(xcb_get_input_focus_reply(m_connection.get(), xcb_get_input_focus(m_connection.get()), nullptr));
    }

    static xcb_extension_t s_xtest;
    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> m_connection;
};

xcb_extension_t FakePointer::s_xtest = {"XTEST", 0};

QImage shown(const DispScreenCaptureWidget& item)
{
    return item.label()->pixmap() ? item.label()->pixmap()->toImage() : QImage();
}

QColor centre(const QImage& picture)
{
    return picture.isNull() ? QColor() : QColor(picture.pixel(picture.width() / 2, picture.height() / 2));
}

} // namespace

class ScreenCaptureX11Test : public QObject
{
    Q_OBJECT

private slots:
    void showsTheRegionOverARedWindow();
    void frameTakesTheMouseOnlyOnItsBand();
};

void ScreenCaptureX11Test::showsTheRegionOverARedWindow()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (run under xvfb-run)");
    QWidget red(nullptr, Qt::FramelessWindowHint);
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::red);
    red.setPalette(palette);
    red.setAutoFillBackground(true);
    red.setGeometry(100, 100, 400, 300);
    red.show();
    QVERIFY(QTest::qWaitForWindowExposed(&red));

    DispScreenCaptureWidget item(nullptr, QStringLiteral("_display"));
    item.setGeometryRect(QRectF(0, 0, 48, 48));
    item.setCaptureRect(QRectF(150, 150, 64, 64));
    item.setCapturing(true);
    QTRY_COMPARE_WITH_TIMEOUT(centre(shown(item)), QColor(Qt::red), 60000);
    QVERIFY(item.isCapturing());
    QCOMPARE(shown(item).size(), QSize(48, 48));

    // From x 450 to the right edge: the red window's last 50 pixels, then the bare screen.
    item.setGeometryRect(QRectF(0, 0, 1470, 10));
    item.setCaptureX(450);
    item.setCaptureWidth(0);
    item.updateCapture();
    const QImage toEdge = shown(item);
    QCOMPARE(toEdge.size(), QSize(1470, 10));
    QCOMPARE(QColor(toEdge.pixel(10, 5)), QColor(Qt::red));
    QVERIFY(QColor(toEdge.pixel(1460, 5)) != QColor(Qt::red));
    item.stopWorkers();
    QVERIFY(!item.isCapturing());
}

void ScreenCaptureX11Test::frameTakesTheMouseOnlyOnItsBand()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (run under xvfb-run)");
    FakePointer pointer;
    if (!pointer.works())
        QSKIP("the X server fakes no input (no XTEST)");

    // Another program's window below the frame: inside the red rectangle and beyond its
    // right side, where the screen-sized frame window still lies.
    QProcess other;
    other.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    other.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(kClickTargetArg), QStringLiteral("550"), QStringLiteral("250"),
                 QStringLiteral("1000"), QStringLiteral("600")});
    QVERIFY(other.waitForStarted(kWaitMs));
    QByteArray said;
    QTRY_VERIFY_WITH_TIMEOUT((said += other.readAllStandardOutput()).contains("shown"), kWaitMs);

    // As the capture panel shows it: application-modal, the rectangle at (500, 200).
    DispFrameWidget frame;
    frame.setAttribute(Qt::WA_ShowModal);
    frame.setCaptureRect(QRectF(500, 200, 600, 400));
    QSignalSpy moved(&frame, &DispFrameWidget::updateCaptureRect);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));

    // Inside the rectangle and outside it, the other program gets the click.
    for (const QPoint& at : {QPoint(800, 400), QPoint(1300, 500)}) {
        said.clear();
        pointer.click(at);
        const QByteArray expected = QStringLiteral("pressed %1 %2").arg(at.x()).arg(at.y()).toLatin1();
        QTRY_VERIFY_WITH_TIMEOUT((said += other.readAllStandardOutput()).contains(expected), kWaitMs);
    }
    // On the band the frame takes the mouse: dragged by its left side.
    pointer.drag(QPoint(501, 230), QPoint(541, 250));
    QTRY_VERIFY_WITH_TIMEOUT(!moved.isEmpty() && moved.last().at(0).toRectF() == QRectF(540, 220, 600, 400), kWaitMs);
    QVERIFY(!other.readAllStandardOutput().contains("pressed"));

    other.kill();
    other.waitForFinished(kWaitMs);
}

int main(int argc, char** argv)
{
    if (argc == 6 && std::strcmp(argv[1], kClickTargetArg) == 0)
        return runClickTarget(argc, argv);
    QApplication app(argc, argv);
    ScreenCaptureX11Test test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "ScreenCaptureX11Test.moc"
