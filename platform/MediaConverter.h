#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The external media converter that turns, cuts and re-encodes pictures and videos. One
// job runs at a time and blocks its caller until the converter ended or was stopped at
// the time bound. A job counts as done only when the converter ended normally with exit
// code 0 and left a non-empty output written by this very run (and, when the job asks,
// that output passed its own check); anything else is a failure that leaves no new
// output behind.
//
// FfmpegMediaConverter is the Linux one; tests use a double or a stand-in program.
// GUI thread (the caller's thread).
class MediaConverter
{
public:
    enum class Placement
    {
        // The output is removed before the converter starts and written where it is named.
        InPlace,
        // The converter writes a fresh file beside the output (same suffix), which is
        // renamed over the output only on success: a failure keeps the old output.
        BesideThenRename,
    };

    struct Job
    {
        QStringList arguments; // everything before the output file (inputs, filters, codecs)
        QString outputPath;
        Placement placement = Placement::InPlace;
        // A further check of the written file before it counts (e.g. that it decodes);
        // none: exit code and size decide.
        std::function<bool(const QString& writtenPath)> acceptOutput;
    };

    struct Outcome
    {
        bool success = false;
        QString failure;           // why not, for the debug log; empty on success
        QStringList lastOutputLines; // the converter's last lines of output

        static Outcome failed(const QString& why, const QStringList& lines = QStringList())
        {
            Outcome outcome;
            outcome.failure = why;
            outcome.lastOutputLines = lines;
            return outcome;
        }
    };

    virtual ~MediaConverter() = default;
    virtual Outcome convert(const Job& job) = 0;
};
