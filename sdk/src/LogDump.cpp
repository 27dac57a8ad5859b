/*
 * Fills two bounded buffers of early log entries and replays one of them.
 */
#include "LogDump.h"

namespace vexa {

void LogDump::keep(const LogEntry& entry)
{
    if (headHasRoom())
        m_head.push_back(entry);
    if (tailHasRoom())
        m_tail.push_back(entry);
}

void LogDump::closeTail()
{
    m_tailClosed = true;
    m_tail.clear();
    // clear() keeps the capacity, so this asks for the memory back.
    m_tail.shrink_to_fit();
}

void LogDump::replayTail()
{
    for (const LogEntry& entry : m_tail)
        write(entry);
}

} // namespace vexa
