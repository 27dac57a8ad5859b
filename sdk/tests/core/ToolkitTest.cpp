/*
 * Runs the thread base class, the recursive lock, the UTF-16 string holder, the file wrapper and
 * the system error exception on their own, with no device and no started library. The thread tests
 * share one probe whose body is chosen at construction and whose round counter shows from outside
 * whether its loop is turning; a polling helper waits for such conditions up to a limit. The file
 * tests use real files and descriptors in the temporary folder and tell the end of a file from a
 * read error by the exception type. Each test builds its own objects, so their order does not
 * matter.
 */
#include "AutoLock.h"
#include "EOFException.h"
#include "IOException.h"
#include "LocalMutex.h"
#include "StringStorage.h"
#include "SystemException.h"
#include "Thread.h"
#include "WinFile.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>

using namespace vexa;

namespace {

std::string tempPath(const std::string& name)
{
    const char* tmp = std::getenv("TMPDIR");
    return std::string(tmp ? tmp : "/tmp") + "/" + name;
}

// A thread whose body does what the test asks, then records that it ended.
class ProbeThread : public Thread
{
public:
    enum class Body { ThrowLibrary, ThrowStd, LoopUntilStopped };

    explicit ProbeThread(Body body)
        : m_body(body)
    {
    }
    // The join has to happen in this destructor: execute() reads m_body and rounds, and both are
    // gone by the time the base class destructor runs.
    ~ProbeThread() override { stopAndJoin(); }

    // Atomic because the thread counts while the test reads.
    std::atomic<int> rounds { 0 };

protected:
    void execute() override
    {
        switch (m_body) {
        case Body::ThrowLibrary:
            throw IOException(u"disk gone");
        case Body::ThrowStd:
            throw std::runtime_error("not one of ours");
        case Body::LoopUntilStopped:
            while (!stopRequested()) {
                // A paused loop counts no round. After the wait it goes back to the stop check, so
                // a stop requested meanwhile ends it without another round.
                if (!isRunning()) {
                    waitMs(1000);
                    continue;
                }
                ++rounds;
                waitMs(5);
            }
            break;
        }
    }

private:
    Body m_body;
};

// Polls every 10 ms. The clock is read only after the condition was found false, so a long limit
// costs nothing when the condition comes true early.
bool waitFor(const std::function<bool()>& condition, std::chrono::seconds limit = std::chrono::seconds(120))
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

} // namespace

// Any exception, ours or not, ends only the thread and clears running.
TEST(Thread, ExceptionEndsThreadQuietly)
{
    for (auto body : { ProbeThread::Body::ThrowLibrary, ProbeThread::Body::ThrowStd }) {
        ProbeThread thread(body);
        ASSERT_TRUE(thread.resume());
        thread.setRunning(true);
        ASSERT_TRUE(waitFor([&] { return thread.hasFinished(); }));
        EXPECT_FALSE(thread.isRunning());
        EXPECT_FALSE(thread.resume()) << "a finished thread cannot be resumed";
    }
}

// Suspend takes effect at the top of the loop, and resume wakes the idle wait at once.
TEST(Thread, PauseIsCooperativeAndResumeWakes)
{
    ProbeThread thread(ProbeThread::Body::LoopUntilStopped);
    ASSERT_TRUE(thread.resume());
    thread.setRunning(true);
    ASSERT_TRUE(waitFor([&] { return thread.rounds.load() > 2; }));
    ASSERT_TRUE(thread.suspend());
    EXPECT_FALSE(thread.isRunning());
    // A round that had passed the isRunning() check before the suspend may still be counted after
    // this read. That is why the check below wants at least three more rounds: one straggler
    // cannot satisfy it.
    const int pausedAt = thread.rounds.load();
    ASSERT_TRUE(thread.resume());
    EXPECT_TRUE(thread.isRunning());
    EXPECT_TRUE(waitFor([&] { return thread.rounds.load() > pausedAt + 2; }));
}

// Stopping a paused thread joins it promptly (the idle wait is cut short).
TEST(Thread, StopWhilePausedJoins)
{
    const auto before = std::chrono::steady_clock::now();
    {
        // The inner scope makes the destructor, and with it the join, run before the time is
        // taken.
        ProbeThread thread(ProbeThread::Body::LoopUntilStopped);
        ASSERT_TRUE(thread.resume());
        thread.suspend();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(30));
}

TEST(LocalMutex, RecursiveForOwnerAndExclusiveForOthers)
{
    LocalMutex mutex;
    std::atomic<bool> otherGotIt { false };
    // Declared outside the scope because it can be joined only after both locks are released; a
    // join inside would wait for a thread that waits for this one.
    std::thread other;
    {
        AutoLock outer(mutex);
        AutoLock inner(mutex);
        other = std::thread([&] {
            AutoLock lock(mutex);
            otherGotIt = true;
        });
        std::this_thread::yield();
        EXPECT_FALSE(otherGotIt.load()) << "another thread got the lock while it was held";
    }
    other.join();
    EXPECT_TRUE(otherGotIt.load());
}

TEST(StringStorage, NullIsEmptyAndFormatMeasures)
{
    StringStorage fromNull(nullptr);
    EXPECT_TRUE(fromNull.isEmpty());
    EXPECT_EQ(fromNull.getString()[0], u'\0');
    StringStorage text(u"x");
    text.setString(nullptr);
    EXPECT_TRUE(text.isEmpty());

    std::string longArgument(5000, 'a');
    text.format("%s|%d|%X", longArgument.c_str(), -7, 0xABCu);
    // The tail "|-7|ABC" has 1 + 2 + 1 + 3 = 7 characters.
    EXPECT_EQ(text.text().size(), 5000u + 7u);
    EXPECT_EQ(text.toUtf8().substr(5000), "|-7|ABC");

    // Two bytes for U+00E4, four for U+1F600 (a surrogate pair in UTF-16), then 0xFF, which is
    // never valid UTF-8 and becomes U+FFFD.
    text.setUtf8("\xc3\xa4\xf0\x9f\x98\x80\xff");
    EXPECT_EQ(text.text(), std::u16string(u"\u00e4\U0001F600\uFFFD"));
}

TEST(WinFile, ReadAtEndRaisesEofException)
{
    const std::string path = tempPath("winfile-eof");
    {
        std::ofstream out(path, std::ios::binary);
        out << "abc";
    }
    std::unique_ptr<WinFile> file(WinFile::openForReading(path));
    ASSERT_TRUE(file);
    char buffer[16];
    // A short read is no error: 3 of 16 bytes come back as a count, and only the next read, with
    // nothing left, throws.
    EXPECT_EQ(file->read(buffer, sizeof buffer), 3u);
    try {
        file->read(buffer, sizeof buffer);
        FAIL() << "no exception at the end of the file";
    } catch (const EOFException& e) {
        EXPECT_EQ(std::u16string(e.getMessage()), u"End of file reached");
    }
    EXPECT_EQ(WinFile::openForReading(tempPath("no-such-file")), nullptr);
}

TEST(WinFile, FailedReadRaisesIoExceptionWithSystemText)
{
    const int fd = ::open(tempPath("winfile-wo").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    WinFile file(fd, "write-only");
    char buffer[4];
    try {
        file.read(buffer, sizeof buffer);
        FAIL() << "reading a write-only descriptor succeeded";
    } catch (const EOFException&) {
        FAIL() << "a read error is not the end of the file";
    } catch (const IOException& e) {
        // Reading a descriptor opened write-only fails with EBADF, which is 9.
        EXPECT_NE(e.messageUtf8().find("(9)"), std::string::npos) << e.messageUtf8();
    }
}

TEST(SystemException, CodeZeroAndMessageCleaning)
{
    SystemException zero(0);
    const std::u16string unknown =
        u"Thrown a system exception but the program cannot identify the corresponding system error.";
    EXPECT_EQ(std::u16string(zero.getMessage()), unknown);
    EXPECT_EQ(std::u16string(zero.getDescription()), unknown);

    // The line break and the final full stop are dropped before the code is appended. Control
    // characters inside the text vanish without a space, so "a\tb" becomes "ab", and an empty text
    // leaves the code alone.
    EXPECT_EQ(SystemException::describeText("The system cannot find the file specified.\r\n", 2),
              "The system cannot find the file specified (error code 2)");
    EXPECT_EQ(SystemException::describeText("", 77777), "Error code 77777");
    EXPECT_EQ(SystemException::describeText("a\tb", 5), "ab (error code 5)");

    SystemException notFound(2);
    EXPECT_EQ(notFound.getErrorCode(), 2);
    EXPECT_EQ(notFound.descriptionUtf8(), "No such file or directory (error code 2)");
    EXPECT_EQ(notFound.messageUtf8(), notFound.descriptionUtf8());
}
