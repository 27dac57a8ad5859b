#pragma once

#include "MediaConverter.h"

#include <QFile>

#include <vector>

// Records every job; on success writes the prepared bytes to the job's output, on
// failure leaves it alone.
class FakeMediaConverter : public MediaConverter
{
public:
    Outcome convert(const Job& job) override
    {
        jobs.push_back(job);
        Outcome outcome;
        if (!succeed) {
            outcome.failure = QStringLiteral("refused by the test");
            return outcome;
        }
        QFile output(job.outputPath);
        outcome.success = output.open(QIODevice::WriteOnly) && output.write(outputBytes) == outputBytes.size();
        return outcome;
    }

    bool succeed = true;
    QByteArray outputBytes = "converted";
    std::vector<Job> jobs;
};
