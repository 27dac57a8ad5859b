#pragma once

#include <string>
#include <vector>

namespace vexa::test {

// A library log writer of its own for tests that drive the driver classes without Start:
// installed once per process, writing every level into a temporary folder.
class IddTestLog
{
public:
    static IddTestLog& instance();

    // Forgets the lines written so far.
    void mark();
    // Messages written since the last mark().
    std::vector<std::string> messagesSinceMark() const;

private:
    IddTestLog();
    std::vector<std::string> allMessages() const;

    std::string m_folder;
    size_t m_marked = 0;
};

} // namespace vexa::test
