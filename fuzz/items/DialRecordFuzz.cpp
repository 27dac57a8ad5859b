// Stored records of the dial items from any bytes, each followed by a paint. The first
// byte picks the reader: 'g' the gauge item's record (type 10). Runs in a temporary
// folder, since a record may name files to open.
#include "../editor/FuzzApplication.h"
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
    default:
        break;
    }
    return 0;
}
