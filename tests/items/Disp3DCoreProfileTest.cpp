// A program whose default surface format asks for a 3.2 core profile: the 3D text view
// then builds its shaders in the core dialect, the only one such a context accepts.
#include "Disp3D.h"
#include "GlTestSupport.h"

#include <QApplication>
#include <QSurfaceFormat>
#include <QtTest>

namespace {

// Generous: on a busy machine the event loop and other threads get little time.
constexpr int kWaitMs = 60000;

} // namespace

class Disp3DCoreProfileTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!gltest::contextAvailable())
            QSKIP("no OpenGL context on this platform");
    }

    void coreShadersDrawTheText()
    {
        Disp3D view;
        QVERIFY(view.coreProfile());
        view.setText(QStringLiteral("3.14 GHz"));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view, kWaitMs));
        const QImage image = view.grabFramebuffer();
        QVERIFY(view.context());
        QCOMPARE(view.context()->format().profile(), QSurfaceFormat::CoreProfile);
        QVERIFY(!gltest::pixelsWhere(image, image.rect(), gltest::litGreen).isNull());
    }
};

int main(int argc, char** argv)
{
    QSurfaceFormat format;
    format.setVersion(3, 2);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    QSurfaceFormat::setDefaultFormat(format);
    QApplication app(argc, argv);
    Disp3DCoreProfileTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "Disp3DCoreProfileTest.moc"
