/*
 * Cuts a stream of serial bytes into panel replies. feed() appends the chunk to mPending, moves
 * pos from one start to the next and finally removes everything before pos. Leaving the loop
 * therefore means waiting for more bytes, and continuing it means searching again from pos.
 * bytesNeeded() settles both whether a code is known and how much must have arrived before fields
 * are read.
 */
#include "ReplyParser.h"

namespace {

constexpr char kSync0 = char(0x5a);
constexpr char kSync1 = char(0xa5);
constexpr int kCodeOffset = 3;
constexpr int kCodeBytes = 4;
constexpr int kAckReplyBytes = 5;
constexpr int kSearchReplyBytes = 12;
constexpr int kInfoTextOffset = 5;

const QByteArray& syncBytes()
{
    static const QByteArray sync("\x5a\xa5", 2);
    return sync;
}

int bytesNeeded(quint8 code)
{
    switch (PanelReply::Code(code)) {
    case PanelReply::Code::DeviceInfo:
        return kInfoTextOffset;
    case PanelReply::Code::Acknowledge:
        return kAckReplyBytes;
    case PanelReply::Code::Search:
        return kSearchReplyBytes;
    }
    // Zero marks an unknown code, which feed() skips.
    return 0;
}

int bigEndian16(const QByteArray& bytes, int offset)
{
    // The casts keep bytes of 0x80 and above from turning negative where char is signed: 07 80
    // gives 1920.
    return (quint8(bytes[offset]) << 8) | quint8(bytes[offset + 1]);
}

} // namespace

bool PanelReply::panelSizeInRange() const
{
    return width > 0 && height > 0 && width <= kMaxPanelSide && height <= kMaxPanelSide;
}

QVector<PanelReply> ReplyParser::feed(const QByteArray& chunk)
{
    QVector<PanelReply> replies;
    mPending.append(chunk);
    const QByteArray& buffer = mPending;
    int pos = 0;
    while (true) {
        const int start = buffer.indexOf(syncBytes(), pos);
        if (start < 0) {
            // Keep a lone trailing 5A: it may be the first half of the next start.
            pos = buffer.endsWith(kSync0) ? buffer.size() - 1 : buffer.size();
            break;
        }
        pos = start;
        const int available = buffer.size() - pos;
        if (available < kCodeBytes)
            break;
        const quint8 code = quint8(buffer[pos + kCodeOffset]);
        const int needed = bytesNeeded(code);
        if (needed == 0) {
            // Steps over the two start bytes alone, so a genuine start right behind them is still
            // found.
            pos += 2;
            continue;
        }
        const int next = buffer.indexOf(syncBytes(), pos + 2);
        // An acknowledgement needs 5 bytes: a new start at offset 4 drops it, one at offset 5
        // leaves it whole.
        if (next >= 0 && next < pos + needed) {
            pos = next; // cut short by the next reply
            continue;
        }
        if (available < needed)
            break;

        PanelReply reply;
        reply.code = PanelReply::Code(code);
        switch (reply.code) {
        case PanelReply::Code::Acknowledge:
            reply.ack = quint8(buffer[pos + 4]);
            pos += kAckReplyBytes;
            break;
        case PanelReply::Code::Search: {
            reply.width = bigEndian16(buffer, pos + 8);
            reply.height = bigEndian16(buffer, pos + 10);
            const int modeAt = pos + kSearchReplyBytes;
            // A 5A in this place is read as the start of the next reply, not as a mode;
            // expansionMode then stays 0.
            const bool hasModeByte = modeAt < buffer.size() && buffer[modeAt] != kSync0;
            if (hasModeByte) {
                reply.expansionMode = quint8(buffer[modeAt]);
                pos = modeAt + 1;
            } else {
                pos = modeAt;
            }
            break;
        }
        case PanelReply::Code::DeviceInfo: {
            const int textStart = pos + kInfoTextOffset;
            const int textEnd = next >= 0 ? next : buffer.size();
            reply.text = buffer.mid(textStart, textEnd - textStart);
            pos = textEnd;
            break;
        }
        }
        replies.append(reply);
    }
    mPending.remove(0, pos);
    return replies;
}

void ReplyParser::reset()
{
    mPending.clear();
}

int ReplyParser::pendingBytes() const
{
    return mPending.size();
}
