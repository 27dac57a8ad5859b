// Section 145 from any bytes, through the capture area's reader: the area it hands out
// lies within the pixel bounds, and it writes a 26-byte section that reads back as the
// same values.
#include "CaptureSection.h"
#include "PixelSize.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray payload(reinterpret_cast<const char*>(data), int(size));
    const CaptureSection values = CaptureSection::fromPayload(payload);
    const int side = PixelSize::kMaxSide;
    if (values.x < -side || values.x > side || values.y < -side || values.y > side)
        __builtin_trap();
    if (values.width < 0 || values.width > side || values.height < 0 || values.height > side)
        __builtin_trap();
    const QByteArray section = values.toSection();
    if (section.size() != 26 || CaptureSection::fromPayload(section.mid(4)).toSection() != section)
        __builtin_trap();
    return 0;
}
