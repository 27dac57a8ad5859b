#pragma once

#include "Exception.h"

#include <cstdint>

namespace vexa {

// A failed system call, with the error code and the system's description of it.
class SystemException : public Exception
{
public:
    // The code is the calling thread's errno.
    SystemException();
    explicit SystemException(int errorCode);

    const char16_t* getDescription() const { return m_description.getString(); }
    std::string descriptionUtf8() const { return m_description.toUtf8(); }
    int getErrorCode() const { return m_errorCode; }

    // The description for a system message text: line breaks, tabs and a final period
    // removed, then "<text> (error code <code>)", or "Error code <code>" without a text.
    static std::string describeText(const std::string& systemText, int errorCode);

private:
    void describe(int errorCode);

    StringStorage m_description;
    int m_errorCode = 0;
};

} // namespace vexa
