/*
 * Turns arbitrary bytes into bounded, valid UTF-8 and makes a list of such texts distinct. The
 * text is walked one sequence at a time: sequenceLength judges the bytes at a position, and clean
 * copies that sequence or puts '?' in its place. makeUnique compares the cleaned and cut forms, so
 * texts that become equal only through the cut are told apart too.
 */
#include "SensorNaming.h"

#include <set>

namespace {

bool isContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// Length of the valid UTF-8 sequence at text[at], or 0 when the bytes there are not one.
std::size_t sequenceLength(const std::string& text, std::size_t at)
{
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const std::size_t left = text.size() - at;
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
    // C0 and C1 could only start overlong forms, and leads from F5 up would pass U+10FFFF, so both
    // fall through to 0.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0; // overlong
        else if (lead == 0xED)
            high = 0x9F; // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90; // overlong
        else if (lead == 0xF4)
            high = 0x8F; // above U+10FFFF
    } else {
        return 0;
    }
    if (left < length || byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (!isContinuation(byte(at + i)))
            return 0;
    }
    return length;
}

} // namespace

std::string SensorNaming::clean(const std::string& text, std::size_t maxBytes)
{
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t length = sequenceLength(text, at);
        const unsigned char lead = static_cast<unsigned char>(text[at]);
        const bool control = length == 1 && (lead < 0x20 || lead == 0x7F);
        // A byte-order mark vanishes in the program's decoding: "\uFEFFx" would read as "x".
        const bool byteOrderMark = length == 3 && text.compare(at, 3, "\xEF\xBB\xBF") == 0;
        const bool replace = length == 0 || control || byteOrderMark;
        if (length == 0)
            length = 1;
        const std::size_t pieceBytes = replace ? 1 : length;
        // Stops at the first piece that does not fit, even if a later one would, so the result
        // stays a prefix: "abcé" in 4 bytes gives "abc".
        if (out.size() + pieceBytes > maxBytes)
            break;
        if (replace)
            out += '?';
        else
            out.append(text, at, length);
        at += length;
    }
    return out;
}

void SensorNaming::makeUnique(std::vector<std::string*> texts, std::size_t maxBytes)
{
    std::set<std::string> used;
    for (std::string* text : texts) {
        *text = clean(*text, maxBytes);
        if (used.insert(*text).second)
            continue;
        // Numbers already taken are passed over: "Fan", "Fan #2", "Fan" ends with "Fan #3".
        for (unsigned number = 2;; ++number) {
            const std::string suffix = " #" + std::to_string(number);
            if (suffix.size() > maxBytes)
                break; // no room for any mark: only for fields far smaller than the library's
            // The text gives way to the mark, not the reverse: with 8 bytes, a second "Fan spee"
            // becomes "Fan s #2".
            const std::size_t room = maxBytes > suffix.size() ? maxBytes - suffix.size() : 0;
            const std::string candidate = clean(*text, room) + suffix;
            if (candidate.size() <= maxBytes && used.insert(candidate).second) {
                *text = candidate;
                break;
            }
        }
    }
}
