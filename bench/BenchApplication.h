#pragma once

// The widget application a benchmark needs, made once, offscreen unless the environment
// names another platform. It lives until the process ends: benchmark_main owns main(),
// and Qt's own statics must not outlive it.
#include <QApplication>

inline void ensureBenchApplication(const char* programName)
{
    static QApplication* app = nullptr;
    if (app)
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static QByteArray name(programName);
    static char* argv[] = {name.data(), nullptr};
    app = new QApplication(argc, argv);
}
