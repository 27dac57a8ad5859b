#pragma once

#include "PackUpgradeProcedure.h"

// The upgrade of the panels that take 4088-byte packs for firmware and logos alike and a
// scrambled firmware image. The firmware file is read as shipped and scrambled here:
// the first kScrambleHeaderBytes bytes go unchanged, every later byte is XORed with
// kScrambleFirstKey and then with kScrambleSecondKey. Logos go unchanged. Packets,
// acknowledgements and outcomes are those of PackUpgradeProcedure; this procedure gives
// up after 200 polls (about 2 s) without an acknowledgement and removes no file.
//
// Runs on the transport thread, like PackUpgradeProcedure.
class ScrambledUpgradeProcedure : public PackUpgradeProcedure
{
public:
    static constexpr int kPackBytes = 4088;
    static constexpr int kAckPollLimit = 200;

    // The firmware format of these panels: a 36-byte header that the panel's boot loader
    // reads as it is, then the image, stored with two one-byte keys applied in turn. The
    // panel's loader undoes both before it writes its flash. The key values are this
    // system's own (the panels are built to match them); keep them in step with the
    // firmware images shipped for these panels.
    static constexpr int kScrambleHeaderBytes = 36;
    static constexpr quint8 kScrambleFirstKey = 0xA7;
    static constexpr quint8 kScrambleSecondKey = 0x3C;

    explicit ScrambledUpgradeProcedure(PortCheck portOpen);

    // The transform itself, for the firmware bytes of a file (applying it twice restores
    // the bytes). Pure; any thread.
    static void scramble(QByteArray& data);

protected:
    void prepareFirmware(QByteArray& data) const override;
};
