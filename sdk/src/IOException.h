#pragma once

#include "Exception.h"

namespace vexa {

// A failed read or write of a file.
class IOException : public Exception
{
public:
    explicit IOException(const char16_t* message);
    explicit IOException(const std::string& messageUtf8);

    // "<system message> (<code>)" for an errno value, as the file class reports failures.
    static IOException fromErrorCode(int code);
};

} // namespace vexa
