// What the section loop costs on files that are large but hold little: files of zeros
// (64 MiB, a 1 GiB sparse one), a section of the largest size before the background a
// thumbnail looks for, and sections of the largest size one after another. Each is a
// device that serves zeros and counts what the loop asks of it.
#include "TestBytes.h"
#include "ThemeFileReader.h"
#include "ThemeFileSections.h"
#include "ThemeSectionTag.h"

#include <QIODevice>
#include <QMap>
#include <QtTest>

#include <algorithm>

// Offset -> the bytes laid over the zeros there.
using ByteRuns = QMap<qint64, QByteArray>;
Q_DECLARE_METATYPE(ByteRuns)

namespace {

using ThemeFileSections::backgroundSection;
using ThemeFileSections::tagsOf;

// A file of zeros of any size with a few byte runs laid over it (a sparse file as the
// reader sees it), that counts what the reader asks of it. It breaks (reads fail) once
// the reader has asked for its size kSizeAskedLimit times or read kReadLimit bytes, so a
// reader that walks it step by step ends quickly instead of running for minutes.
class SparseDevice : public QIODevice
{
public:
    static constexpr int kSizeAskedLimit = 1000;
    static constexpr qint64 kReadLimit = ThemeFileReader::kMaxKeptBytes + 1024 * 1024;

    SparseDevice(qint64 size, const ByteRuns& runs)
        : m_size(size)
        , m_runs(runs)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    qint64 size() const override
    {
        ++sizeAsked;
        return m_size;
    }

    mutable int sizeAsked = 0;
    qint64 bytesRead = 0;

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        if (sizeAsked > kSizeAskedLimit || bytesRead > kReadLimit)
            return -1;
        const qint64 at = pos();
        const qint64 count = std::max<qint64>(0, std::min(maxSize, m_size - at));
        std::fill(data, data + count, '\0');
        for (auto run = m_runs.constBegin(); run != m_runs.constEnd(); ++run) {
            for (qint64 i = 0; i < run.value().size(); ++i) {
                const qint64 offset = run.key() + i - at;
                if (offset >= 0 && offset < count)
                    data[offset] = run.value().at(int(i));
            }
        }
        bytesRead += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    qint64 m_size;
    ByteRuns m_runs;
};

} // namespace

class ThemeReaderCostTest : public QObject
{
    Q_OBJECT

private slots:
    void readerWorkIsBounded_data();
    void readerWorkIsBounded();
};

void ThemeReaderCostTest::readerWorkIsBounded_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<ByteRuns>("runs");
    QTest::addColumn<int>("onlyTag");
    QTest::addColumn<QList<int>>("tags");
    QTest::addColumn<qint64>("mostBytesRead");

    const int every = ThemeFileReader::kEveryTag;
    const qint64 mebibyte = 1024 * 1024;
    const qint64 stepsBytes = 4 * ThemeFileReader::kMaxSections;
    QTest::newRow("64 MiB of zeros") << 64 * mebibyte << ByteRuns() << every << QList<int>{}
                                     << stepsBytes;
    QTest::newRow("1 GiB of zeros") << 1024 * mebibyte << ByteRuns() << every << QList<int>{}
                                    << stepsBytes;
    QTest::newRow("1 GiB of zeros, for a thumbnail") << 1024 * mebibyte << ByteRuns()
                                                     << int(ThemeSectionTag::kBackground) << QList<int>{}
                                                     << stepsBytes;

    // A section of the largest size before the background: a thumbnail reads its tag only.
    const qint64 largest = ThemeFileReader::kMaxSectionBytes;
    const QByteArray unknownHead = TestBytes().le32(quint32(largest + 4)).be32(200).bytes();
    const QByteArray background = backgroundSection(1, Qt::white, QStringLiteral("p.png"));
    ByteRuns bigThenBackground{{0, unknownHead}, {largest + 4, background}};
    QTest::newRow("thumbnail steps over a 16 MiB section")
        << largest + 4 + background.size() << bigThenBackground << int(ThemeSectionTag::kBackground)
        << QList<int>{144} << qint64(8 + background.size());

    // Sections of the largest size one after another: no more than kMaxKeptBytes are kept.
    ByteRuns largestSections;
    for (int i = 0; i < 6; ++i)
        largestSections.insert(i * (largest + 4), unknownHead);
    const int fitting = int(ThemeFileReader::kMaxKeptBytes / largest);
    QList<int> keptTags;
    for (int i = 0; i < fitting; ++i)
        keptTags << 200;
    QTest::newRow("sections of the largest size past the bytes kept")
        << 6 * (largest + 4) << largestSections << every << keptTags
        << ThemeFileReader::kMaxKeptBytes + 4 * (fitting + 1);
}

void ThemeReaderCostTest::readerWorkIsBounded()
{
    QFETCH(qint64, size);
    QFETCH(ByteRuns, runs);
    QFETCH(int, onlyTag);
    QFETCH(QList<int>, tags);
    QFETCH(qint64, mostBytesRead);

    SparseDevice device(size, runs);
    const ThemeFileContent content = ThemeFileReader::read(device, onlyTag);
    QCOMPARE(tagsOf(content), tags);
    QVERIFY2(device.bytesRead <= mostBytesRead, qPrintable(QString::number(device.bytesRead)));
    // Asked once by the loop; a reader that asks at every step would ask thousands of times.
    QVERIFY2(device.sizeAsked <= 2, qPrintable(QString::number(device.sizeAsked)));
}

QTEST_APPLESS_MAIN(ThemeReaderCostTest)
#include "ThemeReaderCostTest.moc"
