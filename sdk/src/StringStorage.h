#pragma once

#include <cstdarg>
#include <string>

namespace vexa {

// A UTF-16 text. The library formats its texts printf-style from UTF-8 (a %s argument is a
// UTF-8 string) and keeps them as UTF-16, the encoding of its log files.
class StringStorage
{
public:
    StringStorage() = default;
    explicit StringStorage(const char16_t* text);
    virtual ~StringStorage() = default;

    // A null text means the empty string.
    virtual void setString(const char16_t* text);
    void setUtf8(const std::string& text);

    const char16_t* getString() const { return m_text.c_str(); }
    const std::u16string& text() const { return m_text; }
    std::string toUtf8() const;
    bool isEmpty() const { return m_text.empty(); }

    // Measures the formatted result first, then formats into storage of exactly that size.
    void format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void formatList(const char* format, va_list arguments);

    static std::u16string fromUtf8(const std::string& text);
    static std::string toUtf8(const std::u16string& text);

private:
    std::u16string m_text;
};

} // namespace vexa
