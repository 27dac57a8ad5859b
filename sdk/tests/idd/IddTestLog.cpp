/*
 * Gives tests a log to read back: the first instance() call installs a writer on a temporary
 * folder, mark() stores the current message count, and messagesSinceMark() rereads the folder and
 * drops that many from the front.
 */
#include "IddTestLog.h"

#include "LogFileReader.h"
#include "LogWriter.h"
#include "SdkLog.h"

#include <cstdlib>
#include <sys/stat.h>

namespace vexa::test {

IddTestLog& IddTestLog::instance()
{
    static IddTestLog log;
    return log;
}

IddTestLog::IddTestLog()
{
    const char* tmp = std::getenv("TMPDIR");
    m_folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/idd-test-log/";
    ::mkdir(m_folder.c_str(), 0700);
    // Lives to the end of the process, as the library's own writer does.
    static LogWriter writer(7, m_folder, [] { return LogWriter::kDefaultLogCount; });
    installLogWriter(&writer);
}

std::vector<std::string> IddTestLog::allMessages() const
{
    return vexa::test::allMessages(m_folder);
}

void IddTestLog::mark()
{
    m_marked = allMessages().size();
}

std::vector<std::string> IddTestLog::messagesSinceMark() const
{
    const std::vector<std::string> lines = allMessages();
    // Nothing new since the mark; returning here also keeps begin() + m_marked inside the vector
    // below.
    if (m_marked >= lines.size())
        return {};
    return std::vector<std::string>(lines.begin() + static_cast<long>(m_marked), lines.end());
}

} // namespace vexa::test
