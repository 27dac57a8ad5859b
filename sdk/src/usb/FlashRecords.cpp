/*
 * Gives the flash addresses of the custom timing records for a chip model and parses raw bytes
 * already read from flash, reporting a bad record as an empty serial or a count of 0.
 */
#include "FlashRecords.h"

#include "UsbChipIds.h"

#include <cstring>

namespace vexa {
namespace FlashRecords {

int markerAddress(int chipModel)
{
    return chipModel == UsbChipIds::CHIP_MODEL_A ? 0xFC50 : 0x1C00;
}

int rowAddress(int chipModel, int row)
{
    const int first = chipModel == UsbChipIds::CHIP_MODEL_A ? 0xFC60 : 0x1C10;
    // Rows lie 0x20 bytes apart, so row 1 on CHIP_MODEL_A is at 0xFC80.
    return first + row * 0x20;
}

Serial parseSerialBlock(const uint8_t block[kSerialBlockBytes])
{
    Serial serial;
    // The length byte is only range-checked; the printable run alone sets the length.
    if (block[0] != 0x5A || block[1] != 0xA5 || block[2] < 12 || block[2] > 30)
        return serial;
    for (int i = 3; i < kSerialBlockBytes; ++i) {
        if (block[i] < 0x20 || block[i] > 0x7E)
            break;
        serial.text[static_cast<std::size_t>(serial.length)] = static_cast<char>(block[i]);
        ++serial.length;
    }
    return serial;
}

int parseCustomTimingMarker(const uint8_t marker[kMarkerBytes])
{
    if (std::memcmp(marker, "modify", 6) != 0)
        return 0;
    if (marker[6] == '1')
        return 1;
    if (marker[6] == '2')
        return 2;
    return 0;
}

} // namespace FlashRecords
} // namespace vexa
