// The ring's style record from any bytes, through loadSettings and then a paint: a record
// is taken whole or not at all, and whatever it says paints without undefined behaviour.
#include "DispCircularProgressBar.h"
#include "FuzzApplication.h"

#include <QImage>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ensureFuzzApplication();
    const QByteArray record(reinterpret_cast<const char*>(data), int(size));
    DispCircularProgressBar ring;
    ring.resize(64, 64);
    const QByteArray before = ring.saveSettings(QString());
    if (!ring.loadSettings(record, QString()) && ring.saveSettings(QString()) != before)
        __builtin_trap();
    for (float value : {-1.0f, 37.0f, 1.0e9f}) {
        ring.setValue(value, QStringLiteral("%"));
        QImage image(ring.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        ring.render(&image);
    }
    return 0;
}
