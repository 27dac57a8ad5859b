// Log lines per second: to a file, with no file, and a message filtered out by the
// verbosity; the baseline formats the same line with snprintf and writes it with write(2).
#include "LogWriter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// Deletes what an earlier run left and returns the path without creating it, so a caller that
// opens files itself must make the folder first, as the snprintf baseline does. The path ends in a
// slash because file names are appended to it directly.
std::string benchFolder()
{
    const char* tmp = std::getenv("TMPDIR");
    const std::string folder = std::string(tmp ? tmp : "/tmp") + "/vexa-log-bench/";
    std::filesystem::remove_all(folder);
    return folder;
}

void BM_LogWriterToFile(benchmark::State& state)
{
    const std::string folder = benchFolder();
    vexa::LogWriter writer(7, folder, [] { return 1 << 30; });
    int i = 0;
    // The counter makes the text of each line differ, and one line per iteration lets iterations()
    // stand for lines below.
    for (auto _ : state)
        writer.writeText(1, "device %d change from %d to %d state ", i++, 2, 3);
    state.SetItemsProcessed(state.iterations());
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LogWriterToFile);

void BM_LogWriterNoFile(benchmark::State& state)
{
    vexa::LogWriter writer(7, std::string(), [] { return 1 << 30; });
    int i = 0;
    for (auto _ : state)
        writer.writeText(1, "device %d change from %d to %d state ", i++, 2, 3);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LogWriterNoFile);

void BM_LogWriterFilteredLevel(benchmark::State& state)
{
    const std::string folder = benchFolder();
    vexa::LogWriter writer(0, folder, [] { return 1 << 30; });
    // Sixteen level 1 messages go out before the loop, so the writer's first calls are not timed;
    // the loop sends only level 9, to a writer built with 0 instead of 7.
    for (int i = 0; i < 16; ++i)
        writer.writeText(1, "head %d", i);
    int i = 0;
    for (auto _ : state)
        writer.writeText(9, "device %d change from %d to %d state ", i++, 2, 3);
    state.SetItemsProcessed(state.iterations());
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LogWriterFilteredLevel);

void BM_BaselineSnprintfWrite(benchmark::State& state)
{
    const std::string folder = benchFolder();
    // O_CREAT makes the file but not its directory.
    std::filesystem::create_directories(folder);
    const int fd = ::open((folder + "baseline.log").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    char line[256];
    int i = 0;
    for (auto _ : state) {
        // Even with ten digits for i the line is 85 bytes, so it fits the buffer, and length,
        // which leaves out the closing null, is exactly what write has to send.
        const int length = std::snprintf(line, sizeof line, "[%5d/%5d] %s %c device %d change from %d to %d state \r\n",
                                         1234, 5678, "2024-05-06 07:08:09:123", '!', i++, 2, 3);
        benchmark::DoNotOptimize(::write(fd, line, static_cast<size_t>(length)));
    }
    ::close(fd);
    state.SetItemsProcessed(state.iterations());
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_BaselineSnprintfWrite);

} // namespace
