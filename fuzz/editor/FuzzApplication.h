#pragma once

// The widget application the editor fuzz targets need, made once, offscreen unless the
// environment names another platform.
#include <QApplication>

inline void ensureFuzzApplication()
{
    if (QApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "editor-fuzz";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
}
