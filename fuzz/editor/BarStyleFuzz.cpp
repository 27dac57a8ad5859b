// The bar's style record from any bytes, through loadSettings and then a paint: a record
// is taken whole or not at all, and whatever it says paints without undefined behaviour.
#include "DispProgressBar.h"
#include "FuzzApplication.h"

#include <QImage>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ensureFuzzApplication();
    const QByteArray record(reinterpret_cast<const char*>(data), int(size));
    DispProgressBar bar;
    bar.resize(64, 64);
    const QByteArray before = bar.saveSettings(QString());
    if (!bar.loadSettings(record, QString()) && bar.saveSettings(QString()) != before)
        __builtin_trap();
    // The getters the canvas and the panel read; the widget keeps its size.
    if (bar.size() != QSize(64, 64))
        __builtin_trap();
    (void)bar.angle();
    (void)bar.barLength();
    (void)bar.barHeight();
    for (float value : {-1.0f, 37.0f, 1.0e9f}) {
        bar.setValue(value);
        QImage image(bar.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        bar.render(&image);
    }
    return 0;
}
