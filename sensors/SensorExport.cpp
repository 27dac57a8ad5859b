/*
 * Formats readings as plain text and, separately, saves bytes so that the target file changes only
 * when the whole write has succeeded.
 */
#include "SensorExport.h"

#include <QSaveFile>

QByteArray SensorExport::text(const QVector<SensorReading>& readings)
{
    QString out;
    for (const SensorReading& r : readings) {
        out += QStringLiteral("name:    ") + r.sensorName + QLatin1Char('\n');
        // Codes are padded to three digits: 7 becomes 007, while 128 stays as it is.
        out += QStringLiteral("type:    ") + QString::asprintf("%03d", r.readingType) + QLatin1Char('\n');
        out += QStringLiteral("sensor:  ") + QString::asprintf("%03d", r.sensorKind) + QStringLiteral("  ")
            + r.sensorLabel + QLatin1Char('\n');
        out += QStringLiteral("reading: ") + QString::asprintf("%03d", r.readingKind) + QStringLiteral("  ")
            + r.readingLabel + QLatin1Char('\n');
        // Six significant digits, so 1234567 appears as 1.23457e+06; the unit follows without a
        // space.
        out += QStringLiteral("value:   ") + QString::number(r.value, 'g', 6) + r.unit + QLatin1Char('\n');
        out += QLatin1Char('\n');
    }
    return out.toUtf8();
}

bool SensorExport::write(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    // A short write counts as a failure. The error text is fetched before the temporary file is
    // discarded.
    if (file.write(bytes) != bytes.size()) {
        *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}
