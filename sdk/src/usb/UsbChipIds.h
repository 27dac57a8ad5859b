#pragma once
// The one table of identities this library assigns to USB display chips: the USB vendor and
// product ids the bus scan accepts, the three-byte signatures that tell the chip models
// apart, the model ids reported as a display's product id, and the packed EDID manufacturer
// id of the library maker. Constant; safe from any thread.
//
// | what                  | value                                                     |
// |-----------------------|-----------------------------------------------------------|
// | accepted USB ids      | 0x2F1A:0x0101, 0x2F1A:0x0102, 0x35C7:0x0201                |
// | CHIP_MODEL_A (0x6A01) | signature ?? 56 31; JPEG-capable when byte 0 is 0x4A      |
// | CHIP_MODEL_B (0x6A02) | signature 42 58 ??; JPEG-capable                          |
// | CHIP_MODEL_C (0x6A03) | signature ?? 56 33; JPEG-capable                          |
// | CHIP_MODEL_D (0x6A04) | signature 01 51 44                                        |
// | CHIP_MODEL_E (0x6A05) | signature 02 51 44                                        |
// | CHIP_MODEL_F (0x6A06) | signature ?? 51 44 (any other byte 0)                     |
// | maker's EDID id       | "VXD", packed 0x5B04                                      |
#include <cstdint>

namespace vexa {

namespace UsbChipIds {

struct UsbIdPair {
    uint16_t vendorId;
    uint16_t productId;
};

constexpr int kAcceptedCount = 3;
constexpr UsbIdPair kAccepted[kAcceptedCount] = {
    {0x2F1A, 0x0101},
    {0x2F1A, 0x0102},
    {0x35C7, 0x0201},
};

bool isAccepted(uint16_t vendorId, uint16_t productId);

// Model ids kept in the device's chipId and reported as a display's product id; 0 = unknown.
enum ChipModel : int {
    kChipUnknown = 0,
    CHIP_MODEL_A = 0x6A01,
    CHIP_MODEL_B = 0x6A02,
    CHIP_MODEL_C = 0x6A03,
    CHIP_MODEL_D = 0x6A04,
    CHIP_MODEL_E = 0x6A05,
    CHIP_MODEL_F = 0x6A06,
};

struct ChipIdentity {
    int model = kChipUnknown;
    bool jpegCapable = false;
};

// Byte 0 of the CHIP_MODEL_A variant that takes JPEG frames.
constexpr uint8_t kModelAJpegByte0 = 0x4A;

// The model of a three-byte signature, or kChipUnknown.
ChipIdentity identify(const uint8_t signature[3]);

// The signature an emulated chip of a model shows (byte 0 chooses the CHIP_MODEL_A variant).
void signatureOf(int model, bool jpegVariant, uint8_t signature[3]);

// "VXD" packed as EDID packs three letters; the configuration's default HARDWARE value.
constexpr int kMakerManufacturerId = ('V' - 64) * 1024 + ('X' - 64) * 32 + ('D' - 64);

} // namespace UsbChipIds

} // namespace vexa
