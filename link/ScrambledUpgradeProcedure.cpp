/*
 * Runs the base class's pack-by-pack transfer with its own pack size and poll limit, and scrambles
 * firmware once it has been read. The empty file list is what keeps run() from removing anything.
 */
#include "ScrambledUpgradeProcedure.h"

namespace {

PackUpgradeProcedure::Packing scrambledPacking()
{
    PackUpgradeProcedure::Packing packing;
    packing.firmwarePackBytes = ScrambledUpgradeProcedure::kPackBytes;
    packing.logoPackBytes = ScrambledUpgradeProcedure::kPackBytes;
    packing.ackPollLimit = ScrambledUpgradeProcedure::kAckPollLimit;
    packing.firmwareReadLog = QStringLiteral("update app");
    return packing;
}

} // namespace

ScrambledUpgradeProcedure::ScrambledUpgradeProcedure(PortCheck portOpen)
    : PackUpgradeProcedure(scrambledPacking(), std::move(portOpen), QStringList())
{
}

void ScrambledUpgradeProcedure::scramble(QByteArray& data)
{
    char* bytes = data.data();
    // The two keys together amount to 0xA7 ^ 0x3C = 0x9B, so 0x00 becomes 0x9B. Data of 36 bytes
    // or fewer stays unchanged.
    for (int i = kScrambleHeaderBytes; i < data.size(); ++i)
        bytes[i] = char(quint8(bytes[i]) ^ kScrambleFirstKey ^ kScrambleSecondKey);
}

void ScrambledUpgradeProcedure::prepareFirmware(QByteArray& data) const
{
    scramble(data);
}
