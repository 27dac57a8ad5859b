// Start and Stop over the process's life: the log writer made once by the first Start (even
// one without a configuration), config.ini read again by every Start, the version line.
#include "FakeUsbBus.h"
#include "LogFileReader.h"
#include "SdkRuntime.h"
#include "VexaDisplaySdk.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

using namespace vexa::test;

namespace {

void writeConfig(const std::string& text)
{
    std::ofstream out(std::string(std::getenv("TREVKA_PROGRAM_DIR")) + "/config.ini", std::ios::binary);
    out << text;
}

StartConfig configWithRows(int appendCount)
{
    StartConfig config;
    std::memset(&config, 0, sizeof config);
    config.mode = 2;
    config.appendCount = appendCount;
    return config;
}

} // namespace

// One sequence, since the log writer and the library state live as long as the process.
TEST(StartStop, LifeOfTheLibrary)
{
    const std::string folder = libraryLogFolder();

    // Stop before any Start: -2, and not even the log writer exists.
    EXPECT_EQ(Wrraper_VexaDisplayStop(), -2);
    EXPECT_EQ(vexa::SdkRuntime::instance().logWriter(), nullptr);
    EXPECT_TRUE(allMessages(folder).empty());

    // The first Start makes the log writer with its level even when the config is missing.
    EXPECT_EQ(Wrraper_VexaDisplayStart(7, nullptr), -3);
    vexa::LogWriter* writer = vexa::SdkRuntime::instance().logWriter();
    ASSERT_NE(writer, nullptr);
    EXPECT_EQ(writer->logLevel(), 7);
    EXPECT_EQ(vexa::SdkRuntime::instance().state(), 0);
    EXPECT_TRUE(containsMessage(allMessages(folder), "VexaDisplayStart V3.2.7.36 @ state 0!"));
    int count = 0;
    EXPECT_EQ(Wrraper_VexaDisplayGetDeviceList(nullptr, 0, &count), -2);

    writeConfig("LOG_COUNT:100000\nMAX_WIDTH:1280\n");
    StartConfig config = configWithRows(40);
    ASSERT_EQ(Wrraper_VexaDisplayStart(0, &config), 0);
    EXPECT_EQ(writer->logLevel(), 7) << "later Starts keep the first log level";
    const std::string firstFile = writer->currentFilePath();
    const int filesAfterFirstStart = writer->filesStarted();
    EXPECT_EQ(Wrraper_VexaDisplayStop(), 0);

    std::vector<std::string> messages = allMessages(folder);
    EXPECT_EQ(countMessages(messages, "VexaDisplayStart V3.2.7.36 @ state 0!"), 2);
    EXPECT_TRUE(containsMessage(messages, "DisplayManager mode = 2, append_count = 16"))
        << "the row count is clamped to the 16 rows the record holds";
    EXPECT_TRUE(containsMessage(messages, "VexaDisplayStart OK!"));
    EXPECT_TRUE(containsMessage(messages, "VexaDisplayStop OK!"));
    EXPECT_TRUE(containsMessage(messages, "Bye Display Manager!"));
    EXPECT_TRUE(containsMessage(messages, "exit device manager!"));

    // Start again: the version line names state 2, the log file stays the same.
    config = configWithRows(0);
    ASSERT_EQ(Wrraper_VexaDisplayStart(1, &config), 0);
    messages = allMessages(folder);
    EXPECT_TRUE(containsMessage(messages, "VexaDisplayStart V3.2.7.36 @ state 2!"));
    EXPECT_TRUE(containsMessage(messages, "DisplayManager mode = 2, append_count = 0"));
    EXPECT_EQ(writer->currentFilePath(), firstFile);
    EXPECT_EQ(writer->filesStarted(), filesAfterFirstStart);
    ASSERT_EQ(Wrraper_VexaDisplayStop(), 0);

    // A changed config.ini is read by the next Start: LOG_COUNT 3 rolls the log over.
    writeConfig("LOG_COUNT:3\n");
    ASSERT_EQ(Wrraper_VexaDisplayStart(1, &config), 0);
    EXPECT_GT(writer->filesStarted(), filesAfterFirstStart);
    ASSERT_EQ(Wrraper_VexaDisplayStop(), 0);

    // Once stopped the configuration is gone and the default count applies again.
    const int filesWhenStopped = writer->filesStarted();
    for (int i = 0; i < 10; ++i)
        writer->writeText(1, "after stop %d", i);
    EXPECT_EQ(writer->filesStarted(), filesWhenStopped);

    // Every file written reads back whole.
    for (const LogFile& file : readLogFolder(folder)) {
        EXPECT_TRUE(file.hasBom) << file.path;
        EXPECT_EQ(file.boms, 1) << file.path;
        EXPECT_TRUE(file.endsWithCrLf) << file.path;
        for (const LogLine& line : file.lines)
            EXPECT_TRUE(line.wellFormed) << line.raw;
    }
    std::filesystem::remove(std::string(std::getenv("TREVKA_PROGRAM_DIR")) + "/config.ini");
}
