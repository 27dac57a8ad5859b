#pragma once
// The four EDID blocks the library uses when a screen's own EDID is not read or not usable:
// chosen by the chip's video port, frame memory and USB speed. Constant; any thread.
#include <array>
#include <cstdint>

namespace vexa {

enum class BuiltinEdid { Cvbs, Ypbpr, VgaUsb3, Vga };

namespace BuiltinEdids {

using Block = std::array<uint8_t, 128>;

const Block& block(BuiltinEdid which);

} // namespace BuiltinEdids

} // namespace vexa
