// The control program: the main window with its home page, which finds the panels and
// the segment-LED devices and streams each panel's canvas to it.
#include "AppPaths.h"
#include "DispMainWindow.h"
#include "VexaSdkBinding.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    qputenv("QT_SCALE_FACTOR", "1");
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QApplication app(argc, argv);
    AppPaths::init();

    HomePageServices services;
    services.sdk = std::make_unique<VexaSdkBinding>();
    DispMainWindow window(std::move(services));
    window.show();
    return app.exec();
}
