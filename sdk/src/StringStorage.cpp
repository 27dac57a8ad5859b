/*
 * Converts text between UTF-8 and UTF-16 and formats printf-style messages, keeping the result as
 * UTF-16. Formatting works on bytes and sends its output through fromUtf8(). Neither converter
 * fails on malformed input: a bad byte or an unpaired surrogate becomes one U+FFFD and conversion
 * goes on.
 */
#include "StringStorage.h"

#include <cstdio>
#include <vector>

namespace vexa {

StringStorage::StringStorage(const char16_t* text)
{
    setString(text);
}

void StringStorage::setString(const char16_t* text)
{
    m_text = text ? std::u16string(text) : std::u16string();
}

void StringStorage::setUtf8(const std::string& text)
{
    m_text = fromUtf8(text);
}

std::string StringStorage::toUtf8() const
{
    return toUtf8(m_text);
}

void StringStorage::format(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    formatList(format, arguments);
    va_end(arguments);
}

void StringStorage::formatList(const char* format, va_list arguments)
{
    if (!format) {
        m_text.clear();
        return;
    }
    // Measuring uses up a va_list, so it works on a copy and leaves arguments for the second pass.
    va_list measure;
    va_copy(measure, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    // A negative length means a formatting error; it clears the text just as an empty result does.
    if (length <= 0) {
        m_text.clear();
        return;
    }
    // The extra byte holds the terminator that vsnprintf writes; the string built below leaves it
    // out.
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
    m_text = fromUtf8(std::string(buffer.data(), static_cast<size_t>(length)));
}

// Invalid UTF-8 sequences become U+FFFD, so any byte string gives a well-formed text.
std::u16string StringStorage::fromUtf8(const std::string& text)
{
    std::u16string out;
    // Enough without growing: no sequence yields more UTF-16 units than it has bytes.
    out.reserve(text.size());
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const size_t size = text.size();
    size_t i = 0;
    while (i < size) {
        const unsigned char lead = bytes[i];
        char32_t code = 0xFFFD;
        size_t extra = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            code = lead & 0x1F;
            extra = 1;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            code = lead & 0x0F;
            extra = 2;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            code = lead & 0x07;
            extra = 3;
            minimum = 0x10000;
        } else {
            out.push_back(u'\uFFFD');
            ++i;
            continue;
        }
        // The last continuation byte must lie inside the text. For E2 82 alone, i + extra is 2,
        // not below size 2, so the missing third byte is never read.
        bool valid = i + extra < size || extra == 0;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        for (size_t k = 1; valid && k <= extra; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80)
                valid = false;
            else
                code = (code << 6) | (bytes[i + k] & 0x3F);
        }
        // The minimum refuses overlong forms, such as C0 80, which decodes to 0 although two bytes
        // must give at least 0x80. Encoded surrogates, such as ED A0 80 for 0xD800, are refused
        // too.
        if (!valid || (extra > 0 && code < minimum) || code > 0x10FFFF
            || (code >= 0xD800 && code <= 0xDFFF)) {
            out.push_back(u'\uFFFD');
            // Only the lead byte is skipped, so a good character after a broken sequence survives:
            // E2 41 gives U+FFFD and then "A".
            ++i;
            continue;
        }
        i += extra + 1;
        if (code >= 0x10000) {
            // U+1F600 leaves 0xF600, whose upper bits 0x3D and lower bits 0x200 give the pair D83D
            // DE00.
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
    }
    return out;
}

std::string StringStorage::toUtf8(const std::u16string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        // The bounds test comes before text[i + 1] is read; a high surrogate at the end falls to
        // the next branch.
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00
            && text[i + 1] <= 0xDFFF) {
            code = 0x10000 + ((code - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            code = 0xFFFD;
        }
        // The shortest form is chosen by range; 0x20AC takes three bytes, E2 82 AC.
        if (code < 0x80) {
            out.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (code >> 6)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (code >> 12)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (code >> 18)));
            out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return out;
}

} // namespace vexa
