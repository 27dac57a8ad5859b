/*
 * Builds file errors from a ready message or from a system error code.
 */
#include "IOException.h"

#include "platform/SdkPlatform.h"

namespace vexa {

IOException::IOException(const char16_t* message)
    : Exception(message)
{
}

IOException::IOException(const std::string& messageUtf8)
{
    m_message.setUtf8(messageUtf8);
}

IOException IOException::fromErrorCode(int code)
{
    const std::string text = platform::systemMessage(code);
    StringStorage message;
    // The code is appended in both branches, so it survives when the platform has no text; code 2
    // with text "Not found" gives "Not found (2)".
    if (text.empty())
        message.format("<<Cannot get text error describing>> (%u)", static_cast<unsigned>(code));
    else
        message.format("%s (%u)", text.c_str(), static_cast<unsigned>(code));
    return IOException(message.getString());
}

} // namespace vexa
