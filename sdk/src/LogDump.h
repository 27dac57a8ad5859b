#pragma once

#include "LogEntry.h"

#include <vector>

namespace vexa {

// Keeps the first messages of a log (the head) and the messages that arrive before its
// file is open (the tail), so that they can be written once it is. The owner's lock
// guards every member.
class LogDump
{
public:
    static constexpr size_t kHeadLimit = 16;
    static constexpr size_t kTailLimit = 1024;

    virtual ~LogDump() = default;
    virtual void write(const LogEntry& entry) = 0;

protected:
    bool headHasRoom() const { return !m_headClosed && m_head.size() < kHeadLimit; }
    bool tailHasRoom() const { return !m_tailClosed && m_tail.size() < kTailLimit; }
    void keep(const LogEntry& entry);
    void closeTail();
    // Writes every tail entry in order through write().
    void replayTail();

private:
    bool m_headClosed = false;
    std::vector<LogEntry> m_head;
    bool m_tailClosed = false;
    std::vector<LogEntry> m_tail;
};

} // namespace vexa
