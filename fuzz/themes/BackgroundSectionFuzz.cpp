// Section 144 from any bytes, through the reader the background panel and every theme
// list's thumbnails use: what it hands out lies within its ranges, names no path, and
// writes a section that reads back as the same values.
#include "BackgroundSection.h"
#include "ThemeNames.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray payload(reinterpret_cast<const char*>(data), int(size));
    const BackgroundSection values = BackgroundSection::fromPayload(payload);
    if (values.type < BackgroundSection::Colour || values.type > BackgroundSection::ScreenCapture)
        __builtin_trap();
    if (values.rotation < 0 || values.rotation > 3)
        __builtin_trap();
    if (!values.fileName.isEmpty() && !ThemeNames::isSafeName(values.fileName))
        __builtin_trap();
    const QByteArray section = values.toSection();
    if (BackgroundSection::fromPayload(section.mid(4)).toSection() != section)
        __builtin_trap();
    return 0;
}
