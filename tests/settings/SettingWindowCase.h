#pragma once

// What the settings window's test programs do around each case: it starts with no stored
// settings and the debug log captured, and ends taking away the translations it put beside
// the program.
#include "AppPaths.h"
#include "BaseInfoConfig.h"
#include "DebugLog.h"

#include <QDir>
#include <QFile>

struct SettingWindowCase
{
    static void begin()
    {
        QFile::remove(BaseInfoConfig().filePath());
        DebugLog::startCapture();
    }

    static void end()
    {
        DebugLog::stopCapture();
        const QDir program(AppPaths::programDir());
        for (const QString& file : program.entryList({QStringLiteral("*.qm")}, QDir::Files))
            QFile::remove(program.filePath(file));
    }
};
