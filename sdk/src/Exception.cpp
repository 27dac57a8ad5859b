/*
 * Fills exception messages either from a ready UTF-16 string or from a printf-style format and its
 * arguments.
 */
#include "Exception.h"

#include <cstdarg>

namespace vexa {

Exception::Exception(const char16_t* message)
    : m_message(message)
{
}

Exception Exception::formatted(const char* format, ...)
{
    Exception exception;
    va_list arguments;
    va_start(arguments, format);
    exception.m_message.formatList(format, arguments);
    va_end(arguments);
    return exception;
}

} // namespace vexa
