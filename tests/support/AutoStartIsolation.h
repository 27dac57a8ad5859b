#pragma once

#include <QTemporaryDir>
#include <QtGlobal>

// Building the home page turns on start at log-in on its first start. Under
// tests/isolated-run every test has a temporary XDG_CONFIG_HOME already; a test program
// run by hand gets one here, so it never installs itself at the user's log-in. Call it
// before the first window is built.
inline void keepAutoStartInTemporaryConfig()
{
    if (qEnvironmentVariableIsSet("TREVKA_TEST_ROOT"))
        return;
    static QTemporaryDir config;
    if (config.isValid() && qEnvironmentVariable("XDG_CONFIG_HOME") != config.path())
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
}
