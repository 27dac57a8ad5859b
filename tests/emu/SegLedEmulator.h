#pragma once

#include "EmulatedSerialLine.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

// A segment-LED device on the device side of a pty. It registers itself as an emulated
// port, cuts the host's byte stream into 8- and 17-byte packets however the reads split
// them, decodes and records every packet, and lists every protocol violation it saw. It
// never answers: the host drives the device blind. Its reader thread owns the pty; the
// accessors may be called from any thread.
class SegLedEmulator
{
public:
    static constexpr int kColourPacketBytes = 8;
    static constexpr int kRainbowPacketBytes = 17;
    static constexpr int kRainbowMode = 3;
    static constexpr int kHighestMode = 4; // load linkage (5) sends nothing

    struct Options
    {
        QString name = QStringLiteral("emu-segled"); // port name, no slash
        QString portsDir;                           // empty: TREVKA_EMULATED_PORTS, if set
        quint16 vendorId = 0;
        quint16 productId = 0;
    };

    struct Colour
    {
        int red = 0;
        int green = 0;
        int blue = 0;
        friend bool operator==(const Colour& a, const Colour& b)
        {
            return a.red == b.red && a.green == b.green && a.blue == b.blue;
        }
    };

    struct Packet
    {
        QByteArray bytes;
        int mode = 0;
        int colourCount = 1;                 // 1, or 4 in a 17-byte packet
        std::array<Colour, 4> colours{};
        int temperature = 0;                 // byte XOR 2, 0..255
        int usage = 0;                       // byte XOR 2, 0..255
        std::chrono::steady_clock::time_point receivedAt;
    };

    SegLedEmulator();
    explicit SegLedEmulator(Options options);
    ~SegLedEmulator();
    SegLedEmulator(const SegLedEmulator&) = delete;
    SegLedEmulator& operator=(const SegLedEmulator&) = delete;

    // Opens the pty, registers the port and starts reading. False with error() set when
    // the pty cannot be made or the port file cannot be written.
    bool start();
    // Pulls the cable: the port file goes, the reader stops and the pty master closes.
    void unplug();

    QString devicePath() const { return mLine.devicePath(); }
    QString portName() const { return mOptions.name; }
    QString error() const { return mLine.error(); }

    // Feeds bytes as one read from the line would bring them. The reader thread calls it;
    // tests may call it directly on an emulator that was not started.
    void consume(const QByteArray& bytes);
    // Bytes of a packet not yet complete.
    int pendingBytes() const;

    std::vector<Packet> packets() const;
    int packetCount() const;
    QStringList violations() const;
    // Forgets the packets so far (violations stay).
    void clearPackets();

    // Waits until at least count packets are recorded (since the last clearPackets).
    bool waitForPackets(int count, int timeoutMs) const;
    // Waits until some packet satisfies the test.
    bool waitForPacket(const std::function<bool(const Packet&)>& test, int timeoutMs) const;

private:
    void frame();
    void decode(const QByteArray& bytes);

    Options mOptions;
    EmulatedSerialLine mLine;

    mutable std::mutex mMutex;
    mutable std::condition_variable mChanged;
    QByteArray mBuffer;  // bytes not yet cut into a packet
    std::vector<Packet> mPackets;
    QStringList mViolations;
};
