#pragma once

// The widget application the editor fuzz targets need, made once, offscreen unless the
// environment names another platform. It is kept for the whole run and never destroyed:
// libFuzzer ends the process with exit(), and an application destroyed among the static
// destructors would tear down windows after Qt's own thread storage is gone.
#include <QApplication>

inline void ensureFuzzApplication()
{
    static QApplication* application = nullptr;
    if (application || QApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "editor-fuzz";
    static char* argv[] = {name, nullptr};
    application = new QApplication(argc, argv);
}
