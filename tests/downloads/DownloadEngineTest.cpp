// The download engine against a local HTTP server: files arrive byte for byte whatever
// the server does with lengths and encodings, every failure (the disk's, the server's and
// the caller's) is reported once and leaves nothing at the save path (an earlier file
// there stays), no download writes past its announced size or the byte ceiling, redirects
// are followed, a silent server ends in an error, a deleted task stops at once, the limit
// of three places, and the hash check.
#include "DebugLog.h"
#include "DownloadManager.h"
#include "DownloadTask.h"
#include "DownloadWorker.h"
#include "TestHttpServer.h"
#include "WriteFailures.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The longest any wait may last. The waits poll and return as soon as their condition holds, so a
// passing test does not spend it.
constexpr int kWaitMs = 60000;
// Short, for the cases that wait for the time-out; the others get one no busy machine
// reaches (gzip-encoding 5 MB alone can take seconds before the first byte goes out).
constexpr int kShortTransferTimeoutMs = 3000;
// As long as the waits themselves, so the transfer time-out does not end a download that is merely
// slow on a loaded machine.
constexpr int kTransferTimeoutMs = kWaitMs;
// 5242880 bytes, five times the low ceiling, so that a download of this size has to run into that
// one.
constexpr qint64 kFileBytes = 5 * 1024 * 1024;
// 1048576 bytes, the number that the expected error texts spell out; the two must change together.
constexpr qint64 kLowCeilingBytes = 1024 * 1024;
// More than any test waits for: the server never gets to its end.
constexpr qint64 kEndlessBytes = qint64(1) << 40;

// A missing file and an empty one both give an empty result, so compare with content that is not
// empty, or check for existence separately.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns nothing because QVERIFY leaves the function with a plain return. On failure it therefore
// leaves only this helper, with the test marked as failed, and the caller goes on. The bytes are
// flushed when the file object is destroyed.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Builds the text that the engine reports for a network failure. It holds the numeric code rather
// than Qt's message, so the expected texts do not depend on Qt's wording or language.
QString networkError(QNetworkReply::NetworkError code)
{
    return QStringLiteral("Network error: %1").arg(int(code));
}

// What a worker may have left at a path: a file, or the link a test put there.
bool leftAt(const QString& path)
{
    // isFile() follows a link and is false when the target is missing, so a dangling link is
    // caught only by isSymLink(). A folder does not count: the "no-part" case puts one at the
    // partial file's path itself, and it may stay.
    const QFileInfo info(path);
    return info.isFile() || info.isSymLink();
}

} // namespace

// The engine is a single instance shared by all tests here, while the server, the folder and the
// spies are new for each. A test sets a route, makes a task for it, runs it and then compares the
// spies, the files and what the server saw. Whatever a test changes on the engine has to be put
// back by init().
class DownloadEngineTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fileArrivesByteForByte_data();
    void fileArrivesByteForByte();
    void failureIsReportedOnceAndLeavesNoFile_data();
    void failureIsReportedOnceAndLeavesNoFile();
    void redirectIsFollowedToTheFile();
    void deletedTaskStopsAtOnce_data();
    void deletedTaskStopsAtOnce();
    void fourthTaskWaitsForAFreePlace();
    void taskAlreadyRunningIsNotStartedTwice();
    void hashCheckEndsTheTask_data();
    void hashCheckEndsTheTask();

private:
    // The task belongs to mTaskOwner. It is not yet known to the engine, so its fields can still
    // be changed before the start.
    DownloadTask* makeTask(const QString& path, const QString& saveName);
    // Starts the task and waits for its one end; the spies record what was said.
    void runToEnd(DownloadTask* task);
    // Sets up the server and the disk for one kind of failure; the task, or none.
    DownloadTask* prepareFailure(const QString& kind);

    // Not owned: the instance outlives each test, and with it its limits and its count of running
    // tasks.
    DownloadManager* mEngine = nullptr;
    std::unique_ptr<TestHttpServer> mServer;
    std::unique_ptr<QTemporaryDir> mDir;
    // Both spies listen to the shared engine, so they record the reports of every task in the
    // test, not just of one.
    std::unique_ptr<QSignalSpy> mFinished;
    std::unique_ptr<QSignalSpy> mErrors;
    // Parent of the tasks that makeTask() creates. A test may delete a task earlier, as QObject
    // takes a deleted child off its parent's list.
    QObject mTaskOwner;
};

// The engine must live in the test's thread: its signals then reach the spies and the deleting
// slot directly, inside the call that emits them, and the checks made straight after a start or a
// deletion depend on that.
void DownloadEngineTest::initTestCase()
{
    mEngine = DownloadManager::instance();
    QVERIFY(mEngine);
    QCOMPARE(mEngine->thread(), QCoreApplication::instance()->thread());
}

// Restores the limits first, since an earlier test may have lowered them on the shared engine. The
// server has to listen before a test asks it for a URL, and the new spies start with no reports.
void DownloadEngineTest::init()
{
    mEngine->setTransferTimeoutMs(kTransferTimeoutMs);
    mEngine->setMaxTransferBytes(DownloadWorker::kDefaultMaxBytes);
    mServer = std::make_unique<TestHttpServer>();
    QVERIFY(mServer->listen());
    mDir = std::make_unique<QTemporaryDir>();
    mFinished = std::make_unique<QSignalSpy>(mEngine, &DownloadManager::taskFinished);
    mErrors = std::make_unique<QSignalSpy>(mEngine, &DownloadManager::taskError);
    DebugLog::startCapture();
}

// The server goes last, after the engine has become idle, so that no reply is still attached to
// it. A task left running would also keep one of the engine's places in the next test.
void DownloadEngineTest::cleanup()
{
    DebugLog::stopCapture();
    qDeleteAll(mTaskOwner.children());
    QTRY_COMPARE_WITH_TIMEOUT(mEngine->runningCount(), 0, kWaitMs);
    mServer.reset();
}

// Points a task at the local server and at a path inside this test's own folder. The save name may
// contain folders, as in "a/b/file.bin"; they are not created here, because some tests check that
// the download does it.
DownloadTask* DownloadEngineTest::makeTask(const QString& path, const QString& saveName)
{
    auto* task = new DownloadTask(&mTaskOwner);
    task->url = mServer->url(path).toString();
    task->savePath = mDir->filePath(saveName);
    task->name = saveName;
    return task;
}

// In the "no task" case the task is null, and the engine has to take that in all three calls.
void DownloadEngineTest::runToEnd(DownloadTask* task)
{
    mEngine->addTask(task);
    mEngine->startTask(task);
    // Waits for the engine to let the task go rather than for a signal, so a report that is
    // missing or sent twice shows up in the caller's counts instead of as a hang.
    QTRY_VERIFY_WITH_TIMEOUT(!mEngine->isRunning(task), kWaitMs);
    // Anything the network layer still says about the task would arrive now.
    QTest::qWait(50);
}

// Each row is a download that must succeed; the columns set how the server sends the body, the
// byte ceiling and what already lies on the disk.
void DownloadEngineTest::fileArrivesByteForByte_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("gzip");
    QTest::addColumn<bool>("chunked");
    QTest::addColumn<qint64>("ceiling");
    QTest::addColumn<bool>("earlierFile");
    QTest::addColumn<bool>("stalePartLink");
    // The enum travels through the table as an int and is cast back when the route is built.
    const int right = int(TestHttpServer::Length::Right);
    const int missing = int(TestHttpServer::Length::Missing);
    const qint64 usual = DownloadWorker::kDefaultMaxBytes;
    QTest::newRow("with length, over an earlier file") << right << false << false << usual << true << false;
    // Without an announced length the end of the body is all that tells the download it is
    // complete.
    QTest::newRow("without length, into a new folder") << missing << false << false << usual << false << false;
    QTest::newRow("gzip-encoded") << right << true << false << usual << false << false;
    QTest::newRow("chunked") << missing << false << true << usual << false << false;
    // The ceiling equals the file's 5242880 bytes, and the file must still arrive: only bytes
    // beyond the ceiling are refused. The row after the next line checks the same for an announced
    // length.
    QTest::newRow("exactly the ceiling, without length") << missing << false << false << kFileBytes << false
                                                         << false;
    QTest::newRow("exactly the ceiling, with length") << right << false << false << kFileBytes << false << false;
    // A partial file left as a link to a file elsewhere: the link goes, never what it names.
    QTest::newRow("over a stale partial file that is a link") << right << false << false << usual << true << true;
}

void DownloadEngineTest::fileArrivesByteForByte()
{
    QFETCH(int, length);
    QFETCH(bool, gzip);
    QFETCH(bool, chunked);
    QFETCH(qint64, ceiling);
    QFETCH(bool, earlierFile);
    QFETCH(bool, stalePartLink);
    TestHttpServer::Route route;
    route.generatedBytes = kFileBytes;
    route.length = TestHttpServer::Length(length);
    route.gzipWhenAsked = gzip;
    route.chunked = chunked;
    mServer->setRoute(QStringLiteral("/file.bin"), route);
    // Set before the task is made and started; init() puts the usual ceiling back for the next
    // test.
    mEngine->setMaxTransferBytes(ceiling);
    DownloadTask* task = makeTask(QStringLiteral("/file.bin"), QStringLiteral("a/b/file.bin"));
    // With an earlier file the folder has to exist already; otherwise not even "a" may be there,
    // so that the download has to create both levels itself.
    if (earlierFile) {
        QDir().mkpath(mDir->filePath(QStringLiteral("a/b")));
        writeFile(task->savePath, "left by an earlier attempt");
    } else {
        QVERIFY(!QFileInfo::exists(mDir->filePath(QStringLiteral("a"))));
    }
    const QString elsewhere = mDir->filePath(QStringLiteral("elsewhere.txt"));
    // Needs the folder made above, which is why the row with the link also sets earlierFile. The
    // link stands exactly where the worker will want its partial file, and the content of its
    // target is compared again at the end.
    if (stalePartLink) {
        writeFile(elsewhere, "not the download's");
        QVERIFY(QFile::link(elsewhere, DownloadWorker::partPath(task->savePath)));
    }

    runToEnd(task);

    QCOMPARE(mErrors->count(), 0);
    QCOMPARE(mFinished->count(), 1);
    // The first argument of the signal is the task, the second whether it succeeded.
    QCOMPARE(mFinished->at(0).at(0).value<DownloadTask*>(), task);
    QCOMPARE(mFinished->at(0).at(1).toBool(), true);
    QVERIFY(readAll(task->savePath) == TestHttpServer::pattern(kFileBytes));
    // Counts the decoded bytes that were written, not those sent: the gzip row expects the full
    // 5242880 too.
    QCOMPARE(task->downloadedBytes, kFileBytes);
    // A finished download must leave only the file at the save path, with no partial file beside
    // it.
    QVERIFY(!QFile::exists(DownloadWorker::partPath(task->savePath)));
    if (stalePartLink)
        QCOMPARE(readAll(elsewhere), QByteArray("not the download's"));
    // In lower case because the names of HTTP headers may be sent in any case.
    const QByteArray request = mServer->lastRequestHeaders(QStringLiteral("/file.bin")).toLower();
    // The whole file is asked for each time, even when an earlier file lies at the save path;
    // nothing is resumed.
    QVERIFY(!request.contains("range:"));
    QVERIFY(request.contains("user-agent: mozilla/5.0 (windows nt 10.0; win64; x64) applewebkit/537.36"));
    // Qt's own negotiation only: it decodes what it asked for.
    QVERIFY(!request.contains(", br"));
    if (gzip)
        QVERIFY(request.contains("accept-encoding: gzip"));
}

void DownloadEngineTest::failureIsReportedOnceAndLeavesNoFile_data()
{
    // {part} and {folder} stand for the partial file and the save path's folder.
    QTest::addColumn<QString>("kind");
    // Compared in three ways: an empty text accepts any error that starts with "Network error: ",
    // a text ending in a space is only the beginning of the message, and anything else must match
    // in full.
    QTest::addColumn<QString>("error");
    QTest::newRow("length too large, then close") << "too-large" << networkError(QNetworkReply::RemoteHostClosedError);
    QTest::newRow("404") << "404" << networkError(QNetworkReply::ContentNotFoundError);
    QTest::newRow("closed mid-body") << "cut" << networkError(QNetworkReply::RemoteHostClosedError);
    // Left empty because the row is about the time-out ending the task; which network code that
    // gives is not fixed here.
    QTest::newRow("silent after the headers") << "stall" << QString();
    QTest::newRow("redirect loop") << "loop" << networkError(QNetworkReply::TooManyRedirectsError);
    QTest::newRow("no task") << "no-task" << "Invalid task or already running";
    QTest::newRow("folder cannot be made") << "no-folder" << "Cannot create directory: {folder}";
    // Ends in a space, so the rest of the message is left open.
    QTest::newRow("partial file cannot be opened") << "no-part" << "Cannot open file: ";
    QTest::newRow("disk full while writing") << "full-write" << "Cannot write to file: {part}";
    QTest::newRow("disk full found at close, without length") << "full-close" << "Cannot write to file: {part}";
    // The server sends 200000 bytes but announces 1000 more. The transfer itself ends without an
    // error, so only comparing the two numbers reveals the gap.
    QTest::newRow("ends cleanly short of its length") << "short" << "File size mismatch: downloaded 200000, expected 201000";
    // Announced are 100000 bytes, half of the 200000 sent. The message gives the announced size,
    // since the download has to stop there and never learns the real one.
    QTest::newRow("goes on past its length") << "long" << "Download larger than announced: more than 100000 bytes";
    QTest::newRow("endless, without length") << "endless" << "Download larger than the limit of 1048576 bytes";
    // The same text as for the endless body, although here the size is announced: 5242880 against
    // a ceiling of 1048576.
    QTest::newRow("announced above the ceiling") << "announced-huge" << "Download larger than the limit of 1048576 bytes";
}

// Starts from a plain route of 5 MB and changes only what the kind needs, so each branch shows the
// one thing that goes wrong. Limits set here on the engine last until the next init().
DownloadTask* DownloadEngineTest::prepareFailure(const QString& kind)
{
    TestHttpServer::Route route;
    route.generatedBytes = kFileBytes;
    QString saveName = QStringLiteral("file.bin");
    if (kind == QLatin1String("too-large")) {
        // The whole body is sent, but the header promises more. Without chunks the client can only
        // take the closing connection for a broken transfer.
        route.length = TestHttpServer::Length::TooLarge;
    } else if (kind == QLatin1String("404")) {
        route.status = 404;
        // Takes back the generated 5 MB set above, so that the reply is the short page below. None
        // of that page may end up in the save path.
        route.generatedBytes = -1;
        route.body = "<html>no such file</html>";
    } else if (kind == QLatin1String("cut")) {
        // The connection closes after 2621440 of the 5242880 announced bytes.
        route.closeAfterBytes = kFileBytes / 2;
    } else if (kind == QLatin1String("stall")) {
        route.stallAfterHeaders = true;
        // With the usual time-out of a minute the silent server would use up the whole wait in
        // runToEnd().
        mEngine->setTransferTimeoutMs(kShortTransferTimeoutMs);
    } else if (kind == QLatin1String("loop")) {
        route.status = 302;
        route.generatedBytes = -1;
        // The address redirects to itself, so following it ends only at the network layer's limit
        // on redirects.
        route.location = mServer->url(QStringLiteral("/file.bin")).toEncoded();
    } else if (kind == QLatin1String("no-task")) {
        // Leaves before a route is set, as nothing will be asked of the server.
        return nullptr;
    } else if (kind == QLatin1String("no-folder")) {
        // A file stands where the folder should be made.
        writeFile(mDir->filePath(QStringLiteral("taken")), "a file, not a folder");
        saveName = QStringLiteral("taken/file.bin");
    } else if (kind == QLatin1String("no-part")) {
        // A folder at the partial file's own path: it exists, but cannot be opened as a file for
        // writing.
        QDir().mkpath(DownloadWorker::partPath(mDir->filePath(saveName)));
    } else if (kind == QLatin1String("full-write")) {
        // The disk fills up while the file is written (a file size limit, set by the test).
    } else if (kind == QLatin1String("full-close")) {
        // Small enough to wait in the file's buffer until the end.
        route.generatedBytes = 100;
        // Its 100 bytes are more than the limit of 50 that the test sets, so the failure comes
        // when the buffer is flushed at close. With no announced length, a size comparison cannot
        // catch it instead.
        route.length = TestHttpServer::Length::Missing;
    } else if (kind == QLatin1String("short")) {
        // Chunked, so the body ends cleanly whatever its length header says.
        route.generatedBytes = 200000;
        route.chunked = true;
        route.length = TestHttpServer::Length::TooLarge;
    } else if (kind == QLatin1String("long")) {
        route.generatedBytes = 200000;
        route.chunked = true;
        // The chunks mark the end of the body, so the bytes past the announced length really reach
        // the worker and it has to stop them itself.
        route.length = TestHttpServer::Length::TooSmall;
    } else if (kind == QLatin1String("endless")) {
        route.generatedBytes = kEndlessBytes;
        route.length = TestHttpServer::Length::Missing;
        // The body is 2 to the 40th bytes, so the ceiling is the only thing that can end this
        // download.
        mEngine->setMaxTransferBytes(kLowCeilingBytes);
    } else {
        // The remaining kind, "announced-huge": the plain 5 MB route against the 1 MB ceiling. A
        // new kind needs its own branch above, or it would silently run as this one.
        mEngine->setMaxTransferBytes(kLowCeilingBytes);
    }
    mServer->setRoute(QStringLiteral("/file.bin"), route);
    return makeTask(QStringLiteral("/file.bin"), saveName);
}

// Runs one kind of failure and checks both reports, the text, the log and the disk. An earlier
// file at the save path must survive, which means that the new content may not touch that path
// before the download is complete.
void DownloadEngineTest::failureIsReportedOnceAndLeavesNoFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, error);
    DownloadTask* task = prepareFailure(kind);
    // False for the missing task and for "no-folder", where a plain file stands in the folder's
    // place; no earlier file can be put there, so those rows skip it.
    const bool folderExists = task && QFileInfo(QFileInfo(task->savePath).absolutePath()).isDir();
    if (folderExists)
        writeFile(task->savePath, "the earlier file");

    {
        // A partial file that the disk refuses: writes and flushes fail as on a full disk.
        std::unique_ptr<FileSizeLimit> fullDisk;
        if (kind.startsWith(QLatin1String("full-"))) {
            // 50 bytes is less than either body sent under it, 5 MB or 100 bytes. The limit ends
            // with this block, before the results are examined.
            fullDisk = std::make_unique<FileSizeLimit>(50);
            QVERIFY(fullDisk->active());
        }
        runToEnd(task);
    }

    // A failure gives one error with the text and one finish with false, both naming the same
    // task, so a listener to either signal learns of it.
    QCOMPARE(mErrors->count(), 1);
    QCOMPARE(mFinished->count(), 1);
    QCOMPARE(mErrors->at(0).at(0).value<DownloadTask*>(), task);
    QCOMPARE(mFinished->at(0).at(0).value<DownloadTask*>(), task);
    QCOMPARE(mFinished->at(0).at(1).toBool(), false);
    const QString text = mErrors->at(0).at(1).toString();
    // The real paths are known only now, because the temporary folder differs from run to run.
    if (task) {
        error.replace(QLatin1String("{part}"), DownloadWorker::partPath(task->savePath));
        error.replace(QLatin1String("{folder}"), QFileInfo(task->savePath).absolutePath());
    }
    if (error.isEmpty())
        QVERIFY2(text.startsWith(QLatin1String("Network error: ")), qPrintable(text));
    else if (error.endsWith(QLatin1Char(' ')))
        QVERIFY2(text.startsWith(error), qPrintable(text));
    else
        QCOMPARE(text, error);
    // The log tells it too.
    QVERIFY(DebugLog::capturedContains(QStringLiteral("Task error: ") + (task ? task->name : QStringLiteral("(none)"))
                                       + QLatin1Char(' ') + text));
    // Without a task there is no save path to look at.
    if (!task)
        return;
    if (folderExists)
        QCOMPARE(readAll(task->savePath), QByteArray("the earlier file"));
    else
        QVERIFY(!leftAt(task->savePath));
    QVERIFY(!leftAt(DownloadWorker::partPath(task->savePath)));
}

// Two moments for the deletion: from outside while the body is still coming, and from inside the
// engine's own progress signal.
void DownloadEngineTest::deletedTaskStopsAtOnce_data()
{
    QTest::addColumn<bool>("slowly");
    QTest::newRow("between two pieces of a slow body") << true;
    QTest::newRow("with the rest of the reply queued") << false;
}

void DownloadEngineTest::deletedTaskStopsAtOnce()
{
    QFETCH(bool, slowly);
    TestHttpServer::Route route;
    if (slowly) {
        // Four pieces of one chunk each, 2000 ms apart: after the first report the body still
        // needs several seconds, so the deletion falls in the middle.
        route.generatedBytes = 4 * DownloadWorker::kChunkBytes;
        route.pieceBytes = DownloadWorker::kChunkBytes;
        route.pieceIntervalMs = 2000; // far longer than the test takes to delete it
    } else {
        route.generatedBytes = 1000;
    }
    mServer->setRoute(QStringLiteral("/file.bin"), route);
    // The QPointer turns null when the task is destroyed, whoever deletes it, and so shows that
    // the slot really did so.
    QPointer<DownloadTask> task = makeTask(QStringLiteral("/file.bin"), QStringLiteral("file.bin"));
    // Copied now, since the path is still needed after the task is gone.
    const QString savePath = task->savePath;
    QSignalSpy progress(mEngine, &DownloadManager::taskProgress);
    // Context of the connection below. When it goes out of scope the connection ends, so the
    // shared engine keeps no slot that refers to this test's variables. The slot is connected
    // after the spy, and so the report is counted before the task is deleted.
    QObject deleter;
    if (!slowly) {
        // Inside its first report: the reply's end is already on its way to the worker.
        connect(mEngine, &DownloadManager::taskProgress, &deleter, [&task] { delete task.data(); });
    }
    mEngine->addTask(task);
    mEngine->startTask(task);
    QTRY_VERIFY_WITH_TIMEOUT(progress.count() > 0, kWaitMs);
    if (slowly) {
        QVERIFY(task);
        delete task.data();
        // The reply is stopped and its partial file gone before the deletion returns.
        QVERIFY(!leftAt(DownloadWorker::partPath(savePath)));
    }
    QVERIFY(!task);
    // The place must be free as soon as the deletion returns; no event loop runs in between in the
    // slow case.
    QCOMPARE(mEngine->runningCount(), 0);
    // Remembered so that a report that arrives during the wait below can be noticed.
    const int reports = progress.count();
    if (slowly)
        QTRY_COMPARE_WITH_TIMEOUT(mServer->abandonedBodies(), 1, kWaitMs);
    QTest::qWait(50);

    QCOMPARE(progress.count(), reports);
    // A deleted task ends in silence, neither finished nor failed: a signal would carry a pointer
    // to an object that no longer exists.
    QCOMPARE(mFinished->count() + mErrors->count(), 0);
    QVERIFY(!leftAt(savePath));
    QVERIFY(!leftAt(DownloadWorker::partPath(savePath)));
}

// The first address answers with a page and a new location. The file must hold the body of the
// second reply and nothing of that page.
void DownloadEngineTest::redirectIsFollowedToTheFile()
{
    TestHttpServer::Route moved;
    moved.status = 302;
    moved.body = "<html>moved</html>";
    moved.location = mServer->url(QStringLiteral("/real.bin")).toEncoded();
    mServer->setRoute(QStringLiteral("/file.bin"), moved);
    TestHttpServer::Route real;
    real.body = "the real file";
    mServer->setRoute(QStringLiteral("/real.bin"), real);
    DownloadTask* task = makeTask(QStringLiteral("/file.bin"), QStringLiteral("file.bin"));

    runToEnd(task);

    QCOMPARE(mErrors->count(), 0);
    QCOMPARE(mFinished->count(), 1);
    QCOMPARE(mFinished->at(0).at(1).toBool(), true);
    QCOMPARE(readAll(task->savePath), QByteArray("the real file"));
    // The redirect is followed once, with no second request for the same file.
    QCOMPARE(mServer->requestCount(QStringLiteral("/real.bin")), 1);
}

// Fills the places with downloads that get headers but no body, tries one more, frees a place and
// starts it again.
void DownloadEngineTest::fourthTaskWaitsForAFreePlace()
{
    TestHttpServer::Route silent;
    // The holders neither finish nor report progress, and the usual time-out is long enough that
    // they keep their places for the whole test.
    silent.stallAfterHeaders = true;
    silent.generatedBytes = kFileBytes;
    mServer->setRoute(QStringLiteral("/silent"), silent);
    TestHttpServer::Route small;
    small.body = "fourth";
    mServer->setRoute(QStringLiteral("/small"), small);
    QList<DownloadTask*> holding;
    for (int i = 0; i < DownloadManager::kMaxConcurrent; ++i) {
        holding << makeTask(QStringLiteral("/silent"), QStringLiteral("silent%1").arg(i));
        mEngine->startTask(holding.last());
    }
    // All holders have reached the server, so the refusal below is due to taken places and not to
    // a start that is still pending.
    QTRY_COMPARE_WITH_TIMEOUT(mServer->requestCount(QStringLiteral("/silent")), DownloadManager::kMaxConcurrent,
                              kWaitMs);
    QSignalSpy progress(mEngine, &DownloadManager::taskProgress);
    DownloadTask* fourth = makeTask(QStringLiteral("/small"), QStringLiteral("fourth"));

    // No place is free: the call writes to the log and returns, with no signal and without
    // counting the task as running.
    mEngine->startTask(fourth);
    QVERIFY(DebugLog::capturedContains(QStringLiteral("Max concurrent reached, waiting...")));
    QVERIFY(!mEngine->isRunning(fourth));
    QCOMPARE(mFinished->count() + mErrors->count() + progress.count(), 0);

    // The first holder's user lets it go: its place frees without a report.
    delete holding.takeFirst();
    // The deletion frees the place at once, without waiting for the event loop.
    QCOMPARE(mEngine->runningCount(), DownloadManager::kMaxConcurrent - 1);
    // Starts the fourth task a second time. One finish and one request afterwards show that the
    // first attempt left nothing behind that would run it twice.
    runToEnd(fourth);
    QCOMPARE(readAll(fourth->savePath), QByteArray("fourth"));
    QCOMPARE(mFinished->count(), 1);
    QCOMPARE(mErrors->count(), 0);
    QCOMPARE(mServer->requestCount(QStringLiteral("/small")), 1);
}

// The second start comes straight after the first, before any event is handled, so the task must
// count as running as soon as startTask() returns.
void DownloadEngineTest::taskAlreadyRunningIsNotStartedTwice()
{
    TestHttpServer::Route silent;
    silent.stallAfterHeaders = true;
    silent.generatedBytes = kFileBytes;
    mServer->setRoute(QStringLiteral("/silent"), silent);
    // The server never sends the body, so the time-out is what ends this task; a short one keeps
    // the test quick.
    mEngine->setTransferTimeoutMs(kShortTransferTimeoutMs);
    DownloadTask* task = makeTask(QStringLiteral("/silent"), QStringLiteral("silent"));
    mEngine->startTask(task);
    mEngine->startTask(task);
    QVERIFY(DebugLog::capturedContains(QStringLiteral("Task already running")));
    QCOMPARE(mEngine->runningCount(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!mEngine->isRunning(task), kWaitMs); // the transfer time-out
    // One request and one finish: the repeated start neither opened another connection nor added a
    // report of its own.
    QCOMPARE(mServer->requestCount(QStringLiteral("/silent")), 1);
    QCOMPARE(mFinished->count(), 1);
}

// The expected hash is the SHA-256 digest in lower-case hex. The comparison is exact, so the same
// digest in upper case counts as a mismatch.
void DownloadEngineTest::hashCheckEndsTheTask_data()
{
    const QByteArray hex = QCryptographicHash::hash("hashed file", QCryptographicHash::Sha256).toHex();
    QTest::addColumn<QString>("hash");
    QTest::addColumn<bool>("match");
    QTest::newRow("lower case") << QString::fromLatin1(hex) << true;
    QTest::newRow("upper case") << QString::fromLatin1(hex.toUpper()) << false;
    QTest::newRow("other file") << QString(64, QLatin1Char('0')) << false;
}

// A mismatch is found only after the transfer itself went well, and yet must end like any other
// failure: one error, one finish with false and no file.
void DownloadEngineTest::hashCheckEndsTheTask()
{
    QFETCH(QString, hash);
    QFETCH(bool, match);
    TestHttpServer::Route route;
    route.body = "hashed file";
    mServer->setRoute(QStringLiteral("/file.bin"), route);
    DownloadTask* task = makeTask(QStringLiteral("/file.bin"), QStringLiteral("file.bin"));
    // Has to be set before the start, while the task is still only the test's.
    task->expectedHash = hash;

    runToEnd(task);

    QCOMPARE(mEngine->runningCount(), 0); // the place is free again
    QCOMPARE(mFinished->count(), 1);
    QCOMPARE(mFinished->at(0).at(1).toBool(), match);
    QCOMPARE(mErrors->count(), match ? 0 : 1);
    // The file exists only when the hash matched, so content that failed the check never stays at
    // the save path.
    QCOMPARE(QFile::exists(task->savePath), match);
    QVERIFY(!QFile::exists(DownloadWorker::partPath(task->savePath)));
}

// A QCoreApplication is enough: the network and the waits need an event loop, but nothing here
// needs a screen.
QTEST_GUILESS_MAIN(DownloadEngineTest)
#include "DownloadEngineTest.moc"
