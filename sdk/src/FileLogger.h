#pragma once

#include "FileAccount.h"
#include "Logger.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace vexa {

// A Logger that stamps each message with the process id, thread id and local time and
// hands it to its FileAccount. Threads: any, under the log writer's lock.
class FileLogger : public Logger
{
public:
    using Clock = std::function<int64_t()>;

    FileLogger(const std::string& fileName, Clock clock);
    ~FileLogger() override;

    // Never throws: a message that cannot be written is dropped.
    void print(int level, const std::u16string& text) override;
    bool acceptsLevel(int level) override;

    FileAccount& account() { return *m_account; }

private:
    std::unique_ptr<FileAccount> m_account;
    Clock m_clock;
};

} // namespace vexa
