#pragma once

#include "StringStorage.h"

namespace vexa {

// Base of the library's own exceptions. They never cross the C interface: the thread
// entry, the configuration reader and the file logger catch them.
class Exception
{
public:
    Exception() = default;
    explicit Exception(const char16_t* message);
    virtual ~Exception() = default;

    // printf-style message from UTF-8 (%s takes a UTF-8 string).
    static Exception formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));

    const char16_t* getMessage() const { return m_message.getString(); }
    std::string messageUtf8() const { return m_message.toUtf8(); }

protected:
    StringStorage m_message;
};

} // namespace vexa
