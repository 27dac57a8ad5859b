/*
 * Turns a system error number into an exception with readable text. Both constructors go through
 * describe(), which gives the description and m_message the same text.
 */
#include "SystemException.h"

#include "platform/SdkPlatform.h"

#include <cerrno>

namespace vexa {

SystemException::SystemException()
{
    // errno is copied into the argument here, before the calls inside describe() can change it.
    describe(errno);
}

SystemException::SystemException(int errorCode)
{
    describe(errorCode);
}

void SystemException::describe(int errorCode)
{
    m_errorCode = errorCode;
    if (errorCode == 0) {
        m_description.setString(
            u"Thrown a system exception but the program cannot identify the corresponding system error.");
        m_message = m_description;
        return;
    }
    m_description.setUtf8(describeText(platform::systemMessage(errorCode), errorCode));
    m_message = m_description;
}

std::string SystemException::describeText(const std::string& systemText, int errorCode)
{
    std::string cleaned;
    for (char c : systemText) {
        if (c != '\n' && c != '\r' && c != '\t')
            cleaned.push_back(c);
    }
    // Line breaks are already gone, so the period in "Failed.\r\n" is now last; only one is
    // removed.
    if (!cleaned.empty() && cleaned.back() == '.')
        cleaned.pop_back();
    StringStorage description;
    if (cleaned.empty())
        description.format("Error code %d", errorCode);
    else
        description.format("%s (error code %d)", cleaned.c_str(), errorCode);
    return description.toUtf8();
}

} // namespace vexa
