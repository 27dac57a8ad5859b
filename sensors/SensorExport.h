#pragma once

#include "SensorReading.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// The sensor export of the settings page: one block of five lines per reading, UTF-8.
class SensorExport
{
public:
    static QByteArray text(const QVector<SensorReading>& readings);
    // Writes through a temporary file renamed into place, so a failed export keeps the old
    // file. False, with the reason in *error, when the file cannot be written.
    static bool write(const QString& path, const QByteArray& bytes, QString* error);
};
