/*
 * Builds the eight-byte commands that reach the chip's memories and registers and set its video
 * state, and lays them out as feature reports. Each builder passes an opcode and its operands,
 * high byte first, to make, which zeroes the bytes left over. encode then moves the command up by
 * one byte when the report starts with an id, and answerByte undoes the same shift, so callers
 * count from c0 for both sizes. Nothing here talks to a device.
 */
#include "ChipReport.h"

namespace vexa {
namespace ChipReport {
namespace {

// Cuts one byte out of a value: bits(0x1C10, 8) is 0x1C and bits(0x1C10, 0) is 0x10. Bits above
// the bytes a command asks for are dropped silently.
uint8_t bits(int value, int shift)
{
    return static_cast<uint8_t>((value >> shift) & 0xFF);
}

Command make(uint8_t c0, uint8_t c1 = 0, uint8_t c2 = 0, uint8_t c3 = 0, uint8_t c4 = 0, uint8_t c5 = 0,
             uint8_t c6 = 0, uint8_t c7 = 0)
{
    return Command{c0, c1, c2, c3, c4, c5, c6, c7};
}

constexpr uint8_t kVideo = 0xA6;

} // namespace

int reportLength(ReportSize size)
{
    return size == ReportSize::Nine ? 9 : 8;
}

int reportValue(ReportSize size)
{
    return size == ReportSize::Nine ? 0x0301 : 0x0300;
}

Report encode(const Command& command, ReportSize size)
{
    Report report{};
    const int offset = size == ReportSize::Nine ? 1 : 0;
    if (offset)
        report[0] = 0x01;
    for (int i = 0; i < kCommandBytes; ++i)
        report[static_cast<std::size_t>(i + offset)] = command[static_cast<std::size_t>(i)];
    return report;
}

// n runs from 0 to 7 and is not checked here.
uint8_t answerByte(const Report& report, ReportSize size, int n)
{
    const int offset = size == ReportSize::Nine ? 1 : 0;
    return report[static_cast<std::size_t>(n + offset)];
}

Command xdataRead(int address)
{
    return make(0xB5, bits(address, 8), bits(address, 0));
}

Command xdataWrite(int address, uint8_t value)
{
    return make(0xB6, bits(address, 8), bits(address, 0), value);
}

Command sfrRead(uint8_t reg)
{
    return make(0xC5, reg);
}

Command sfrWrite(uint8_t reg, uint8_t value)
{
    return make(0xC6, reg, value);
}

Command eepromRead(int address)
{
    return make(0xE5, bits(address, 8), bits(address, 0));
}

Command eepromWrite(int address, uint8_t value)
{
    return make(0xE6, bits(address, 8), bits(address, 0), value);
}

Command flashRead(int address)
{
    return make(0xF5, bits(address, 16), bits(address, 8), bits(address, 0));
}

Command flashWriteWord(int address, const uint8_t data[4])
{
    return make(0x34, bits(address, 16), bits(address, 8), bits(address, 0), data[0], data[1], data[2], data[3]);
}

Command flashWriteByte(int address, uint8_t value)
{
    return make(0xF6, bits(address, 16), bits(address, 8), bits(address, 0), value);
}

Command flashErase(int sector)
{
    return make(0xFB, bits(sector, 8), bits(sector, 0));
}

Command setVideoIn(int width, int height, uint8_t colour)
{
    return make(kVideo, 0x01, bits(width, 8), bits(width, 0), bits(height, 8), bits(height, 0), colour, 0);
}

// The size starts two bytes later than in setVideoIn: 1920x1080 gives A6 02 code 00 07 80 04 38.
Command setVideoOut(uint8_t code, int width, int height)
{
    return make(kVideo, 0x02, code, 0, bits(width, 8), bits(width, 0), bits(height, 8), bits(height, 0));
}

Command setTransferMode()
{
    return make(kVideo, 0x03, 0x03);
}

Command setStartTrans(bool on)
{
    return make(kVideo, 0x04, on ? 1 : 0);
}

Command setVideoOn(bool on)
{
    return make(kVideo, 0x05, on ? 1 : 0);
}

Command setPowerOn()
{
    return make(kVideo, 0x07, 0x01, 0x02);
}

} // namespace ChipReport
} // namespace vexa
