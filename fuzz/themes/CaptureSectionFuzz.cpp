// Section 145 from any bytes, through the capture area's reader: it writes a 26-byte
// section that reads back as the same values.
#include "CaptureSection.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray payload(reinterpret_cast<const char*>(data), int(size));
    const CaptureSection values = CaptureSection::fromPayload(payload);
    const QByteArray section = values.toSection();
    if (section.size() != 26 || CaptureSection::fromPayload(section.mid(4)).toSection() != section)
        __builtin_trap();
    return 0;
}
