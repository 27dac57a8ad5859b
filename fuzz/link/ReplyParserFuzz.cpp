// The serial panel reply parser fed arbitrary bytes in arbitrary chunks. The first byte
// says how many chunk-size bytes follow (1 to 8); the chunk sizes are then used in turn
// to cut the rest of the input into reads.
#include "ReplyParser.h"

#include <cstdint>
#include <cstdlib>

namespace {

// A partial reply is shorter than the longest reply (13 bytes).
constexpr int kMaxPendingBytes = 13;

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const size_t sizeCount = size_t(data[0] % 8) + 1;
    if (size < 1 + sizeCount)
        return 0;
    const uint8_t* sizes = data + 1;
    const uint8_t* stream = data + 1 + sizeCount;
    size_t left = size - 1 - sizeCount;

    ReplyParser parser;
    size_t turn = 0;
    while (left > 0) {
        const size_t chunk = std::min(left, size_t(sizes[turn % sizeCount]) + 1);
        ++turn;
        const QVector<PanelReply> replies =
            parser.feed(QByteArray(reinterpret_cast<const char*>(stream), int(chunk)));
        stream += chunk;
        left -= chunk;
        check(parser.pendingBytes() < kMaxPendingBytes);
        for (const PanelReply& reply : replies) {
            check(reply.width >= 0 && reply.width <= 0xffff);
            check(reply.height >= 0 && reply.height <= 0xffff);
            check(reply.expansionMode >= 0 && reply.expansionMode <= 0xff);
            check(reply.text.size() <= int(chunk) + kMaxPendingBytes);
        }
    }
    return 0;
}
