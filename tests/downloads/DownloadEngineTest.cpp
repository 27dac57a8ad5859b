// The download engine against a local HTTP server: files arrive byte for byte whatever
// the server does with lengths and encodings, every failure is reported once and leaves
// nothing at the save path (an earlier file there stays), redirects are followed, a
// silent server ends in an error, the limit of three places, and the hash check.
#include "DebugLog.h"
#include "DownloadManager.h"
#include "DownloadTask.h"
#include "DownloadWorker.h"
#include "TestHttpServer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

constexpr int kWaitMs = 60000;
// Short, for the cases that wait for the time-out; the others get one no busy machine
// reaches (gzip-encoding 5 MB alone can take seconds before the first byte goes out).
constexpr int kShortTransferTimeoutMs = 3000;
constexpr int kTransferTimeoutMs = kWaitMs;
constexpr qint64 kFileBytes = 5 * 1024 * 1024;

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QString networkError(QNetworkReply::NetworkError code)
{
    return QStringLiteral("Network error: %1").arg(int(code));
}

} // namespace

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
    void fourthTaskWaitsForAFreePlace();
    void taskAlreadyRunningIsNotStartedTwice();
    void hashCheckEndsTheTask_data();
    void hashCheckEndsTheTask();

private:
    DownloadTask* makeTask(const QString& path, const QString& saveName);
    // Starts the task and waits for its one end; the spies record what was said.
    void runToEnd(DownloadTask* task);

    DownloadManager* mEngine = nullptr;
    std::unique_ptr<TestHttpServer> mServer;
    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<QSignalSpy> mFinished;
    std::unique_ptr<QSignalSpy> mErrors;
    QObject mTaskOwner;
};

void DownloadEngineTest::initTestCase()
{
    mEngine = DownloadManager::instance();
    QVERIFY(mEngine);
    QCOMPARE(mEngine->parent(), QCoreApplication::instance());
}

void DownloadEngineTest::init()
{
    mEngine->setTransferTimeoutMs(kTransferTimeoutMs);
    mServer = std::make_unique<TestHttpServer>();
    QVERIFY(mServer->listen());
    mDir = std::make_unique<QTemporaryDir>();
    mFinished = std::make_unique<QSignalSpy>(mEngine, &DownloadManager::taskFinished);
    mErrors = std::make_unique<QSignalSpy>(mEngine, &DownloadManager::taskError);
    DebugLog::startCapture();
}

void DownloadEngineTest::cleanup()
{
    DebugLog::stopCapture();
    qDeleteAll(mTaskOwner.children());
    QTRY_COMPARE_WITH_TIMEOUT(mEngine->runningCount(), 0, kWaitMs);
    mServer.reset();
}

DownloadTask* DownloadEngineTest::makeTask(const QString& path, const QString& saveName)
{
    auto* task = new DownloadTask(&mTaskOwner);
    task->url = mServer->url(path).toString();
    task->savePath = mDir->filePath(saveName);
    task->name = saveName;
    return task;
}

void DownloadEngineTest::runToEnd(DownloadTask* task)
{
    mEngine->addTask(task);
    mEngine->startTask(task);
    QTRY_VERIFY_WITH_TIMEOUT(!mEngine->isRunning(task), kWaitMs);
    // Anything the network layer still says about the task would arrive now.
    QTest::qWait(50);
}

void DownloadEngineTest::fileArrivesByteForByte_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("gzip");
    QTest::newRow("with length") << int(TestHttpServer::Length::Right) << false;
    QTest::newRow("without length") << int(TestHttpServer::Length::Missing) << false;
    QTest::newRow("gzip-encoded") << int(TestHttpServer::Length::Right) << true;
}

void DownloadEngineTest::fileArrivesByteForByte()
{
    QFETCH(int, length);
    QFETCH(bool, gzip);
    TestHttpServer::Route route;
    route.generatedBytes = kFileBytes;
    route.length = TestHttpServer::Length(length);
    route.gzipWhenAsked = gzip;
    mServer->setRoute(QStringLiteral("/file.bin"), route);
    // The folder does not exist yet, and an earlier attempt left a file at the save path.
    DownloadTask* task = makeTask(QStringLiteral("/file.bin"), QStringLiteral("a/b/file.bin"));
    QDir().mkpath(mDir->filePath(QStringLiteral("a/b")));
    writeFile(task->savePath, "left by an earlier attempt");

    runToEnd(task);

    QCOMPARE(mErrors->count(), 0);
    QCOMPARE(mFinished->count(), 1);
    QCOMPARE(mFinished->at(0).at(0).value<DownloadTask*>(), task);
    QCOMPARE(mFinished->at(0).at(1).toBool(), true);
    QVERIFY(readAll(task->savePath) == TestHttpServer::pattern(kFileBytes));
    QCOMPARE(task->downloadedBytes, kFileBytes);
    QVERIFY(!QFile::exists(DownloadWorker::partPath(task->savePath)));
    const QByteArray request = mServer->lastRequestHeaders(QStringLiteral("/file.bin")).toLower();
    QVERIFY(!request.contains("range:"));
    QVERIFY(request.contains("user-agent: mozilla/5.0 (windows nt 10.0; win64; x64) applewebkit/537.36"));
    // Qt's own negotiation only: it decodes what it asked for.
    QVERIFY(!request.contains(", br"));
    if (gzip)
        QVERIFY(request.contains("accept-encoding: gzip"));
}

void DownloadEngineTest::failureIsReportedOnceAndLeavesNoFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("error");
    QTest::newRow("length too large, then close") << "too-large" << networkError(QNetworkReply::RemoteHostClosedError);
    QTest::newRow("404") << "404" << networkError(QNetworkReply::ContentNotFoundError);
    QTest::newRow("closed mid-body") << "cut" << networkError(QNetworkReply::RemoteHostClosedError);
    QTest::newRow("silent after the headers") << "stall" << QString();
    QTest::newRow("redirect loop") << "loop" << networkError(QNetworkReply::TooManyRedirectsError);
}

void DownloadEngineTest::failureIsReportedOnceAndLeavesNoFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, error);
    TestHttpServer::Route route;
    route.generatedBytes = kFileBytes;
    if (kind == QLatin1String("too-large")) {
        route.length = TestHttpServer::Length::TooLarge;
    } else if (kind == QLatin1String("404")) {
        route.status = 404;
        route.generatedBytes = -1;
        route.body = "<html>no such file</html>";
    } else if (kind == QLatin1String("cut")) {
        route.closeAfterBytes = kFileBytes / 2;
    } else if (kind == QLatin1String("stall")) {
        route.stallAfterHeaders = true;
        mEngine->setTransferTimeoutMs(kShortTransferTimeoutMs);
    } else {
        route.status = 302;
        route.generatedBytes = -1;
        route.location = mServer->url(QStringLiteral("/file.bin")).toEncoded();
    }
    mServer->setRoute(QStringLiteral("/file.bin"), route);
    DownloadTask* task = makeTask(QStringLiteral("/file.bin"), QStringLiteral("file.bin"));
    writeFile(task->savePath, "the earlier file");

    runToEnd(task);

    QCOMPARE(mErrors->count(), 1);
    QCOMPARE(mFinished->count(), 1);
    QCOMPARE(mFinished->at(0).at(1).toBool(), false);
    const QString text = mErrors->at(0).at(1).toString();
    if (error.isEmpty())
        QVERIFY2(text.startsWith(QLatin1String("Network error: ")), qPrintable(text));
    else
        QCOMPARE(text, error);
    QCOMPARE(readAll(task->savePath), QByteArray("the earlier file"));
    QVERIFY(!QFile::exists(DownloadWorker::partPath(task->savePath)));
}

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
    QCOMPARE(mServer->requestCount(QStringLiteral("/real.bin")), 1);
}

void DownloadEngineTest::fourthTaskWaitsForAFreePlace()
{
    TestHttpServer::Route silent;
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
    QTRY_COMPARE_WITH_TIMEOUT(mServer->requestCount(QStringLiteral("/silent")), DownloadManager::kMaxConcurrent,
                              kWaitMs);
    QSignalSpy progress(mEngine, &DownloadManager::taskProgress);
    DownloadTask* fourth = makeTask(QStringLiteral("/small"), QStringLiteral("fourth"));

    mEngine->startTask(fourth);
    QVERIFY(DebugLog::capturedContains(QStringLiteral("Max concurrent reached, waiting...")));
    QVERIFY(!mEngine->isRunning(fourth));
    QCOMPARE(mFinished->count() + mErrors->count() + progress.count(), 0);

    // The first holder's user lets it go: its place frees without a report.
    delete holding.takeFirst();
    QCOMPARE(mEngine->runningCount(), DownloadManager::kMaxConcurrent - 1);
    runToEnd(fourth);
    QCOMPARE(readAll(fourth->savePath), QByteArray("fourth"));
    QCOMPARE(mFinished->count(), 1);
    QCOMPARE(mErrors->count(), 0);
    QCOMPARE(mServer->requestCount(QStringLiteral("/small")), 1);
}

void DownloadEngineTest::taskAlreadyRunningIsNotStartedTwice()
{
    TestHttpServer::Route silent;
    silent.stallAfterHeaders = true;
    silent.generatedBytes = kFileBytes;
    mServer->setRoute(QStringLiteral("/silent"), silent);
    mEngine->setTransferTimeoutMs(kShortTransferTimeoutMs);
    DownloadTask* task = makeTask(QStringLiteral("/silent"), QStringLiteral("silent"));
    mEngine->startTask(task);
    mEngine->startTask(task);
    QVERIFY(DebugLog::capturedContains(QStringLiteral("Task already running")));
    QCOMPARE(mEngine->runningCount(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!mEngine->isRunning(task), kWaitMs); // the transfer time-out
    QCOMPARE(mServer->requestCount(QStringLiteral("/silent")), 1);
    QCOMPARE(mFinished->count(), 1);
}

void DownloadEngineTest::hashCheckEndsTheTask_data()
{
    const QByteArray hex = QCryptographicHash::hash("hashed file", QCryptographicHash::Sha256).toHex();
    QTest::addColumn<QString>("hash");
    QTest::addColumn<bool>("match");
    QTest::newRow("lower case") << QString::fromLatin1(hex) << true;
    QTest::newRow("upper case") << QString::fromLatin1(hex.toUpper()) << false;
    QTest::newRow("other file") << QString(64, QLatin1Char('0')) << false;
}

void DownloadEngineTest::hashCheckEndsTheTask()
{
    QFETCH(QString, hash);
    QFETCH(bool, match);
    TestHttpServer::Route route;
    route.body = "hashed file";
    mServer->setRoute(QStringLiteral("/file.bin"), route);
    DownloadTask* task = makeTask(QStringLiteral("/file.bin"), QStringLiteral("file.bin"));
    task->expectedHash = hash;

    runToEnd(task);

    QCOMPARE(mEngine->runningCount(), 0); // the place is free again
    QCOMPARE(mFinished->count(), 1);
    QCOMPARE(mFinished->at(0).at(1).toBool(), match);
    QCOMPARE(mErrors->count(), match ? 0 : 1);
    QCOMPARE(QFile::exists(task->savePath), match);
    QVERIFY(!QFile::exists(DownloadWorker::partPath(task->savePath)));
}

QTEST_GUILESS_MAIN(DownloadEngineTest)
#include "DownloadEngineTest.moc"
