// Stored records of the dial items from any bytes, each followed by a paint. The first
// byte picks the reader: 'g' the gauge item's record (type 10), 'c' the clock item's
// record (type 11), 's' the clock's settings record. Runs in a temporary folder, since a
// clock record names picture files to open.
#include "../editor/FuzzApplication.h"
#include "DispAnalogClock.h"
#include "DispAnalogClockWidget.h"
#include "DispGaugeWidget.h"

#include <QByteArray>
#include <QDir>
#include <QGraphicsProxyWidget>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <cstddef>
#include <cstdint>

namespace {

void enterScratchFolder()
{
    static QTemporaryDir folder;
    QDir::setCurrent(folder.path());
}

// A paint of the hosted widget, clipped to a small picture however large the record made it.
void paint(DispWidget& item)
{
    QImage image(128, 128, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (QWidget* content = item.proxy()->widget())
        content->render(&image, QPoint(), QRegion(0, 0, 128, 128), QWidget::DrawChildren);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ensureFuzzApplication();
    enterScratchFolder();
    if (size < 1)
        return 0;
    const QByteArray record(reinterpret_cast<const char*>(data) + 1, int(size - 1));
    switch (data[0]) {
    case 'g': {
        DispGaugeWidget gauge(nullptr, nullptr);
        gauge.loadData(record, QString());
        paint(gauge);
        break;
    }
    case 'c': {
        DispAnalogClockWidget clock;
        clock.loadData(record, QString());
        paint(clock);
        break;
    }
    case 's': {
        DispAnalogClock clock;
        clock.loadSettings(record);
        QImage image(128, 128, QImage::Format_ARGB32_Premultiplied);
        clock.render(&image, QPoint(), QRegion(0, 0, 128, 128), QWidget::DrawChildren);
        break;
    }
    default:
        break;
    }
    return 0;
}
