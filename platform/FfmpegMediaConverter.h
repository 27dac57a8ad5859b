#pragma once

#include "MediaConverter.h"

class QTemporaryFile;

// The media converter "ffmpeg", found on PATH when a job starts. It runs with "-nostdin"
// and "-y" before the job's arguments and the output file, its standard input on the null
// device (so it never waits for an answer on the GUI thread's behalf), its output read as
// it comes and kept only as the last lines. A run still going at the time bound is killed.
// Every failure is written to the debug log with the converter's last lines.
//
// GUI thread (blocks up to the time bound per job).
class FfmpegMediaConverter : public MediaConverter
{
public:
    static constexpr int kDefaultTimeoutMs = 30000;
    static constexpr int kKeptOutputLines = 12;

    explicit FfmpegMediaConverter(int timeoutMs = kDefaultTimeoutMs);

    Outcome convert(const Job& job) override;

    // The arguments given to the converter for a job writing to outputPath.
    static QStringList commandArguments(const QStringList& jobArguments, const QString& outputPath);
    // Whether the converter left something at path: an exit code of 0 alone proves nothing.
    static bool nonEmptyFile(const QString& path);
    // A fresh empty file beside outputPath with its suffix (which tells the converter the
    // format), held by reserved; empty when none can be made.
    static QString reserveFreshName(const QString& outputPath, QTemporaryFile& reserved);

private:
    Outcome run(const QStringList& jobArguments, const QString& writtenPath) const;

    const int m_timeoutMs;
};
