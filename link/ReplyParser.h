#pragma once

#include <QByteArray>
#include <QVector>
#include <QtGlobal>

// One reply of a serial panel: 5A A5, an unexamined byte, the reply code, then fields.
struct PanelReply
{
    enum class Code : quint8
    {
        DeviceInfo = 0x81,  // offset 5 on: version text, UTF-8
        Acknowledge = 0x8F, // offset 4: acknowledgement byte
        Search = 0x90,      // offsets 8-11: width, height (big-endian); 12: expansion mode
    };

    Code code = Code::Acknowledge;
    quint8 ack = 0;
    int width = 0;
    int height = 0;
    int expansionMode = 0;
    QByteArray text;

    static constexpr int kMaxPanelSide = 4096;
    // A search reply with a side of 0 or above 4096 describes no panel we can drive.
    bool panelSizeInRange() const;
};

// Turns the chunks read from a panel's port into whole replies. Bytes of a reply that
// is not complete yet are kept until the next chunk; bytes before a 5A A5 start and
// replies with unknown codes are skipped; a reply cut short by the start of the next one
// is dropped. At most one partial reply (under 13 bytes) is ever kept.
//
// Replies carry no length, so two rules close them: a device-information text runs to
// the next 5A A5 or to the end of the bytes received so far, and a search reply takes
// its optional thirteenth byte only when that byte has arrived with it.
// GUI thread (the thread that reads the port).
class ReplyParser
{
public:
    QVector<PanelReply> feed(const QByteArray& chunk);
    void reset();
    int pendingBytes() const;

private:
    QByteArray mPending;
};
