// Theme downloads: a 200 MB file through the DownloadManager from a local server in its
// own process, against curl fetching the same address; and unpacking a 50 MB theme
// archive (one 45 MB video) into its folder, against inflating the same entries with
// zlib into memory. Both report the peak growth of the resident memory during the run
// ("peak_growth_MiB"), read from the kernel's high-water mark after resetting it.
#include "ArchiveUnpacker.h"
#include "DownloadManager.h"
#include "DownloadTask.h"
#include "DownloadThemeManager.h"
#include "TestZipBuilder.h"
#include "ZipDirectory.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <zlib.h>

#include <algorithm>
#include <memory>

namespace {

constexpr qint64 kDownloadBytes = qint64(200) * 1000 * 1000;
constexpr qint64 kVideoBytes = qint64(45) * 1000 * 1000;
// Ten pictures of 500,000 bytes add the 5 MB that bring the 45 MB video to 50 MB.
constexpr int kPictures = 10;
constexpr qint64 kPictureBytes = qint64(500) * 1000;

// Made on the first call and never deleted, so it outlives the static server process.
// QCoreApplication keeps references to argc and argv, which therefore must be static too.
QCoreApplication* application()
{
    static int argc = 1;
    static char name[] = "bench_download";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    return app;
}

// Finds the line that starts with field and returns its number: "VmRSS:   12345 kB" gives 12345.
// An unreadable file or an absent field gives 0.
qint64 statusKiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

// Resets the kernel's high-water mark of the resident set; returns the resident set now.
qint64 startPeakWatch()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    // Where the file cannot be opened the old mark stays, and the growth then includes earlier
    // peaks.
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
    return statusKiB("VmRSS:");
}

// The high-water mark keeps a brief peak even when that memory has been freed by now. A rise of
// 51200 KiB over the start value gives 50.0.
double peakGrowthMiB(qint64 startKiB)
{
    return std::max<qint64>(0, statusKiB("VmHWM:") - startKiB) / 1024.0;
}

// Runs the server as a child process, so its memory stays out of the figures read from /proc/self.
// An empty url means that it did not start.
struct ServerProcess
{
    QProcess process;
    QString url;

    ServerProcess()
    {
        // applicationDirPath() below needs the application object.
        application();
        process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/download_bench_server"),
                      {QString::number(kDownloadBytes)});
        // The first line the child prints is taken as its port number. If nothing arrives within
        // ten seconds, url stays empty, which both download benchmarks test before their loops.
        if (process.waitForReadyRead(10000))
            url = QStringLiteral("http://127.0.0.1:%1/big").arg(QString::fromLatin1(process.readLine().trimmed()));
    }
    ~ServerProcess()
    {
        // The child first sees the end of its standard input and has five seconds to leave before
        // it is killed.
        process.closeWriteChannel();
        if (!process.waitForFinished(5000))
            process.kill();
    }
};

// Started by the first download benchmark that asks and shared with the other. Both ask before
// their timed loop, so the start-up is not measured.
ServerProcess& server()
{
    static ServerProcess instance;
    return instance;
}

void BM_DownloadManager200MB(benchmark::State& state)
{
    application();
    if (server().url.isEmpty()) {
        state.SkipWithError("download_bench_server did not start");
        return;
    }
    QTemporaryDir dir;
    DownloadManager* engine = DownloadManager::instance();
    double growth = 0;
    for (auto _ : state) {
        DownloadTask task;
        task.url = server().url;
        task.savePath = dir.filePath(QStringLiteral("big.bin"));
        bool ok = false;
        QEventLoop loop;
        // The loop is the connection's context, so this lambda, which holds references to locals
        // of the iteration, is disconnected when the iteration ends. The engine is shared, hence
        // the comparison with this iteration's task.
        QObject::connect(engine, &DownloadManager::taskFinished, &loop, [&](DownloadTask* done, bool success) {
            if (done == &task) {
                ok = success;
                loop.quit();
            }
        });
        const qint64 start = startPeakWatch();
        engine->startTask(&task);
        loop.exec();
        growth = std::max(growth, peakGrowthMiB(start));
        // The size is checked as well as the reported success, so a file of the wrong length
        // cannot pass as a fast download.
        if (!ok || QFileInfo(task.savePath).size() != kDownloadBytes) {
            state.SkipWithError("download failed");
            return;
        }
        // Removing the file is not part of a download, and the next iteration must start without
        // it.
        state.PauseTiming();
        QFile::remove(task.savePath);
        state.ResumeTiming();
    }
    state.counters["peak_growth_MiB"] = growth;
    state.SetBytesProcessed(state.iterations() * kDownloadBytes);
}

// The time includes starting the curl process. No memory growth is reported, since curl's memory
// is not this process's.
void BM_Baseline_Curl200MB(benchmark::State& state)
{
    application();
    const QString curl = QStandardPaths::findExecutable(QStringLiteral("curl"));
    if (curl.isEmpty() || server().url.isEmpty()) {
        state.SkipWithError("curl or the server is missing");
        return;
    }
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("big.bin"));
    for (auto _ : state) {
        QProcess process;
        process.start(curl, {QStringLiteral("-s"), QStringLiteral("-o"), target, server().url});
        // -1 waits without a time limit; the default limit of 30 seconds could cut a slow transfer
        // short.
        process.waitForFinished(-1);
        if (process.exitCode() != 0 || QFileInfo(target).size() != kDownloadBytes) {
            state.SkipWithError("curl failed");
            return;
        }
        state.PauseTiming();
        QFile::remove(target);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * kDownloadBytes);
}

// The video: bytes a video encoder leaves, which deflate cannot shrink much.
QByteArray videoBytes()
{
    QByteArray bytes(int(kVideoBytes), Qt::Uninitialized);
    // A fixed seed gives the same bytes in every run, which keeps results comparable.
    QRandomGenerator generator(42);
    // 45,000,000 bytes are exactly 11,250,000 words, so no uninitialised tail is left.
    generator.fillRange(reinterpret_cast<quint32*>(bytes.data()), int(kVideoBytes / 4));
    return bytes;
}

// Builds the archive once in a temporary folder. The source file stays as built, and the unpacking
// benchmark works on copies of it. unpackedBytes comes to 4,000 + 45,000,000 + 5,000,000 =
// 50,004,000, the figure all three archive benchmarks use for their throughput.
struct ArchiveFixture
{
    QTemporaryDir dir;
    QString source;
    QString folder;
    qint64 unpackedBytes = 0;

    ArchiveFixture()
    {
        TestZipBuilder zip;
        zip.addFolder("theme_bench/");
        zip.addFile("theme_bench/bench.theme", QByteArray(4000, 't'));
        zip.addFile("theme_bench/res/clip.mp4", videoBytes());
        unpackedBytes = 4000 + kVideoBytes;
        for (int i = 0; i < kPictures; ++i) {
            QByteArray picture(int(kPictureBytes), Qt::Uninitialized);
            // The pattern repeats every 61 bytes, so the pictures shrink well where the video does
            // not; i shifts it from picture to picture.
            for (int b = 0; b < picture.size(); ++b)
                picture[b] = char((b * 7 + i) % 61);
            zip.addFile("theme_bench/res/picture" + QByteArray::number(i) + ".png", picture);
            unpackedBytes += kPictureBytes;
        }
        source = dir.filePath(QStringLiteral("source.zip"));
        QFile file(source);
        file.open(QIODevice::WriteOnly);
        file.write(zip.build());
        folder = dir.filePath(QStringLiteral("official"));
        QDir().mkpath(folder);
    }
};

ArchiveFixture& archive()
{
    static ArchiveFixture fixture;
    return fixture;
}

void BM_UnpackThemeArchive(benchmark::State& state)
{
    // Fetched before the loop so that building the archive is not timed.
    ArchiveFixture& fixture = archive();
    const QString target = fixture.folder + QStringLiteral("/theme_bench.theme");
    double growth = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each run needs a fresh copy of the archive and no folder from the run before; both are
        // arranged with the clock stopped.
        QDir(fixture.folder + QStringLiteral("/theme_bench")).removeRecursively();
        QFile::copy(fixture.source, target);
        // Taken after the copy, so that what copying used does not count as growth of the
        // unpacking.
        const qint64 start = startPeakWatch();
        state.ResumeTiming();
        if (!DownloadThemeManager::extractThemeZip(target)) {
            state.SkipWithError("unpacking failed");
            return;
        }
        growth = std::max(growth, peakGrowthMiB(start));
    }
    state.counters["peak_growth_MiB"] = growth;
    state.SetBytesProcessed(state.iterations() * fixture.unpackedBytes);
}

// Inflates one entry straight from the archive's bytes. out must hold entry.uncompressedBytes, and
// the entry must come from the same bytes, since its offset points into them.
void inflateEntry(const QByteArray& bytes, const ZipDirectory::Entry& entry, char* out)
{
    const auto* local = reinterpret_cast<const uchar*>(bytes.constData()) + entry.localHeaderOffset;
    // A local header has 30 fixed bytes, with the little-endian lengths of name and extra field at
    // 26 and 28. At offset 100, a 24-byte name and no extra field put the data at 154. The local
    // lengths are used because the extra field may differ from the central directory's.
    const qint64 dataStart = entry.localHeaderOffset + 30 + (local[26] | (local[27] << 8)) + (local[28] | (local[29] << 8));
    z_stream stream{};
    // Negative window bits select raw deflate data, which is how a zip stores it, without zlib's
    // header and checksum.
    inflateInit2(&stream, -MAX_WBITS);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()) + dataStart);
    stream.avail_in = uInt(entry.compressedBytes);
    stream.next_out = reinterpret_cast<Bytef*>(out);
    stream.avail_out = uInt(entry.uncompressedBytes);
    // One call is enough because input and output are both present at full size.
    inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    benchmark::DoNotOptimize(out);
}

QByteArray readArchive(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QList<ZipDirectory::Entry> fileEntries(QByteArray& bytes)
{
    // QBuffer works on the caller's array itself, which is why bytes is not const. Folders are
    // left out below, having nothing to inflate.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QList<ZipDirectory::Entry> entries;
    for (const ZipDirectory::Entry& entry : ZipDirectory::read(buffer, ArchiveLimits()).entries) {
        if (!entry.isDirectory())
            entries << entry;
    }
    return entries;
}

// zlib alone, as an unpacker that works in memory does it: the archive read into memory
// and every entry inflated into a new buffer of its size.
void BM_Baseline_ZlibInMemory(benchmark::State& state)
{
    ArchiveFixture& fixture = archive();
    for (auto _ : state) {
        QByteArray bytes = readArchive(fixture.source);
        for (const ZipDirectory::Entry& entry : fileEntries(bytes)) {
            // Left unfilled because inflating overwrites it; zeroing 50 MB would add to the
            // measured time.
            QByteArray out(int(entry.uncompressedBytes), Qt::Uninitialized);
            inflateEntry(bytes, entry, out.data());
        }
    }
    state.SetBytesProcessed(state.iterations() * fixture.unpackedBytes);
}

// The floor: inflating alone, the archive already in memory and the output buffers
// allocated and touched before timing.
void BM_Baseline_ZlibInflateOnly(benchmark::State& state)
{
    ArchiveFixture& fixture = archive();
    QByteArray bytes = readArchive(fixture.source);
    const QList<ZipDirectory::Entry> entries = fileEntries(bytes);
    QList<QByteArray> outputs;
    for (const ZipDirectory::Entry& entry : entries)
        outputs << QByteArray(int(entry.uncompressedBytes), '\0');
    for (auto _ : state) {
        // The same buffers are overwritten in each iteration, so no allocation of output is timed.
        for (int i = 0; i < entries.size(); ++i)
            inflateEntry(bytes, entries.at(i), outputs[i].data());
    }
    state.SetBytesProcessed(state.iterations() * fixture.unpackedBytes);
}

} // namespace

// Wall-clock time counts here because the work is spread over other processes and waiting, which
// this thread's CPU time would miss. Five iterations bound each benchmark to 1 GB of transfer.
BENCHMARK(BM_DownloadManager200MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_Baseline_Curl200MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
// The three archive benchmarks share clock and iteration count, so their figures compare directly;
// each handles 10 x 50,004,000 unpacked bytes.
BENCHMARK(BM_UnpackThemeArchive)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_Baseline_ZlibInMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_Baseline_ZlibInflateOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
