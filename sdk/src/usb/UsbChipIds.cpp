/*
 * Matches USB ids and three-byte signatures against constant values. signatureOf is the reverse of
 * identify: for each known model it yields bytes that identify maps back to the same model, so a
 * changed pattern has to be changed in both.
 */
#include "UsbChipIds.h"

namespace vexa {

namespace UsbChipIds {

bool isAccepted(uint16_t vendorId, uint16_t productId)
{
    for (const UsbIdPair& pair : kAccepted) {
        // Both ids must come from the same pair: 0x2F1A with 0x0201 is refused though each occurs
        // in the table.
        if (pair.vendorId == vendorId && pair.productId == productId)
            return true;
    }
    return false;
}

ChipIdentity identify(const uint8_t s[3])
{
    // Byte 1 tells the groups apart, and byte 2 separates A from C, so the order of the tests does
    // not matter. D, E and F keep jpegCapable false.
    ChipIdentity id;
    if (s[1] == 0x56 && s[2] == 0x31) {
        id.model = CHIP_MODEL_A;
        id.jpegCapable = s[0] == kModelAJpegByte0;
    } else if (s[1] == 0x56 && s[2] == 0x33) {
        id.model = CHIP_MODEL_C;
        id.jpegCapable = true;
    } else if (s[0] == 0x42 && s[1] == 0x58) {
        id.model = CHIP_MODEL_B;
        id.jpegCapable = true;
    } else if (s[1] == 0x51 && s[2] == 0x44) {
        id.model = s[0] == 0x01 ? CHIP_MODEL_D : s[0] == 0x02 ? CHIP_MODEL_E : CHIP_MODEL_F;
    }
    return id;
}

void signatureOf(int model, bool jpegVariant, uint8_t s[3])
{
    switch (model) {
    case CHIP_MODEL_A:
        s[0] = jpegVariant ? kModelAJpegByte0 : 0x10;
        s[1] = 0x56;
        s[2] = 0x31;
        return;
    case CHIP_MODEL_B:
        s[0] = 0x42;
        s[1] = 0x58;
        s[2] = 0x07;
        return;
    case CHIP_MODEL_C:
        s[0] = 0x10;
        s[1] = 0x56;
        s[2] = 0x33;
        return;
    case CHIP_MODEL_D:
    case CHIP_MODEL_E:
    case CHIP_MODEL_F:
        s[0] = model == CHIP_MODEL_D ? 0x01 : model == CHIP_MODEL_E ? 0x02 : 0x03;
        s[1] = 0x51;
        s[2] = 0x44;
        return;
    default:
        // All zeros matches no pattern, so identify returns kChipUnknown for it.
        s[0] = s[1] = s[2] = 0;
        return;
    }
}

} // namespace UsbChipIds

} // namespace vexa
