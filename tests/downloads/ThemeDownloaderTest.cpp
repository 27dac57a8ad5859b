// The theme downloader against a local theme server: missing themes of a panel size are
// fetched one at a time and unpacked into their folders, present ones are not fetched,
// every request ends with exactly one allFinished whatever its catalogues do, a failed
// download moves on to the next, no "match.dat" means no request, and a downloader that
// goes takes its download with it.
#include "AppPaths.h"
#include "DebugLog.h"
#include "DownloadManager.h"
#include "DownloadThemeManager.h"
#include "DownloadWorker.h"
#include "ThemeFolders.h"
#include "ThemeServerRig.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

constexpr int kWaitMs = 60000;
// Time-outs no busy machine reaches, but for the one case that waits past a time-out.
constexpr int kTimeoutMs = kWaitMs;
// Used where a test has to sit through the whole time-out, which takes about ten seconds of real
// time.
constexpr int kShortTimeoutMs = 10000;
constexpr int kWidth = 480;
constexpr int kHeight = 320;

// Hidden entries are included so that stray files show up too, and sorting by name makes the
// result comparable with a fixed list. A folder that does not exist gives an empty list.
QStringList folderNames(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class ThemeDownloaderTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void missingThemesAreFetchedAndUnpacked();
    void emptyCataloguesEndAtOnce_data();
    void emptyCataloguesEndAtOnce();
    void failedCatalogueStillEndsTheRequest_data();
    void failedCatalogueStillEndsTheRequest();
    void eachDownloadEndsAndTheNextStarts();
    void withoutMatchFileNothingIsRequested_data();
    void withoutMatchFileNothingIsRequested();
    void destroyedDownloaderStopsItsDownload();

private:
    std::unique_ptr<DownloadThemeManager> makeManager(const QString& serverBase = QString());
    void watch(DownloadThemeManager* manager);

    std::unique_ptr<ThemeServerRig> mRig;
    std::unique_ptr<QTemporaryDir> mDir;
    // Lies inside mDir and is written afresh by init(). A test that needs another content changes
    // the file before it calls makeManager().
    QString mMatchFile;
    // Both spies belong to the manager last passed to watch(). They keep their recorded signals
    // after that manager, a local of the test, is gone.
    std::unique_ptr<QSignalSpy> mAllFinished;
    std::unique_ptr<QSignalSpy> mTaskFinished;
};

void ThemeDownloaderTest::initTestCase()
{
    AppPaths::init();
}

void ThemeDownloaderTest::init()
{
    // The engine is shared by all tests, and destroyedDownloaderStopsItsDownload() shortens its
    // time-out, so the long one is put back each time.
    DownloadManager::instance()->setTransferTimeoutMs(kTimeoutMs);
    // Themes unpacked by an earlier test would be taken as present and not fetched again.
    QDir(ThemeFolders::themesRoot()).removeRecursively();
    mRig = std::make_unique<ThemeServerRig>();
    QVERIFY(mRig->server.listen());
    mDir = std::make_unique<QTemporaryDir>();
    mMatchFile = mDir->filePath(QStringLiteral("match.dat"));
    QVERIFY(ThemeServerRig::writeFile(mMatchFile, ThemeServerRig::matchBytes(QStringLiteral("F"))));
}

void ThemeDownloaderTest::cleanup()
{
    mAllFinished.reset();
    mTaskFinished.reset();
    // The engine outlives each test's manager, so it must be idle before the server that feeds it
    // is destroyed.
    QTRY_COMPARE_WITH_TIMEOUT(DownloadManager::instance()->runningCount(), 0, kWaitMs);
    mRig.reset();
}

// An empty serverBase stands for the rig's own server; only the refused connection case passes
// another address. The spies are attached before the manager is handed out, so a test can make its
// request at once without losing a signal.
std::unique_ptr<DownloadThemeManager> ThemeDownloaderTest::makeManager(const QString& serverBase)
{
    ThemeDownloadOptions options;
    options.serverBase = serverBase.isEmpty() ? mRig->server.baseAddress() : serverBase;
    options.matchFile = mMatchFile;
    options.catalogueTimeoutMs = kTimeoutMs;
    auto manager = std::make_unique<DownloadThemeManager>(options);
    watch(manager.get());
    return manager;
}

// As the home page does: the downloads start once both catalogues are read.
void ThemeDownloaderTest::watch(DownloadThemeManager* manager)
{
    // This connection makes the first start; the tests that expect several downloads make no
    // further call for the later ones.
    connect(manager, &DownloadThemeManager::addAllTaskFinished, manager, &DownloadThemeManager::startNextTask);
    mAllFinished = std::make_unique<QSignalSpy>(manager, &DownloadThemeManager::allFinished);
    mTaskFinished = std::make_unique<QSignalSpy>(manager, &DownloadThemeManager::taskFinished);
}

void ThemeDownloaderTest::missingThemesAreFetchedAndUnpacked()
{
    const QString official = ThemeFolders::officialFolder(kWidth, kHeight);
    // Makes theme_a present before the request. Its archive is offered all the same, so the zero
    // request count below shows that it was skipped and not that it was unavailable.
    QVERIFY(ThemeServerRig::writeFile(official + QStringLiteral("/theme_a/a.theme"), "the user's own a"));
    const QString addressA = mRig->serveTheme(QStringLiteral("a"));
    const QString addressB = mRig->serveTheme(QStringLiteral("b"));
    // The same archive listed twice is fetched once.
    mRig->serve(ThemeServerRig::cataloguePath(kWidth, kHeight, QStringLiteral("official")),
                ThemeServerRig::catalogue({addressA, addressB, addressB}));
    auto manager = makeManager();
    QVERIFY(manager->isEnabled());
    QCOMPARE(manager->catalogueFolder(), QStringLiteral("F"));
    QSignalSpy bothRead(manager.get(), &DownloadThemeManager::addAllTaskFinished);

    manager->requestThemeInfo(kWidth, kHeight);

    QTRY_COMPARE_WITH_TIMEOUT(mAllFinished->count(), 1, kWaitMs);
    QTest::qWait(100); // nothing more may follow
    QCOMPARE(mAllFinished->count(), 1);
    // The signal comes once for the pair of catalogues, although the personal one has no route set
    // here.
    QCOMPARE(bothRead.count(), 1);
    QCOMPARE(mRig->server.requestCount(QStringLiteral("/archives/theme_a.zip")), 0);
    QCOMPARE(mRig->server.requestCount(QStringLiteral("/archives/theme_b.zip")), 1);
    // Of the three catalogue entries a, b and b, the first is present and the third repeats the
    // second, which leaves one task.
    QCOMPARE(mTaskFinished->count(), 1);
    // The first signal argument is the archive's file name, the second tells whether the task
    // succeeded.
    QCOMPARE(mTaskFinished->at(0).at(0).toString(), QStringLiteral("theme_b.zip"));
    QCOMPARE(mTaskFinished->at(0).at(1).toBool(), true);
    QCOMPARE(folderNames(official), QStringList({QStringLiteral("theme_a"), QStringLiteral("theme_b")}));
    QCOMPARE(folderNames(official + QStringLiteral("/theme_b")), QStringList({QStringLiteral("b.theme"), QStringLiteral("res")}));
    QFile unpacked(official + QStringLiteral("/theme_b/b.theme"));
    QVERIFY(unpacked.open(QIODevice::ReadOnly));
    QCOMPARE(unpacked.readAll(), QByteArray("theme file of b"));
    // With no personal theme to store, the folder must not even be created.
    QVERIFY(!QFile::exists(ThemeFolders::personalFolder(kWidth, kHeight)));
}

void ThemeDownloaderTest::emptyCataloguesEndAtOnce_data()
{
    QTest::addColumn<QByteArray>("ini");
    // The count decides: an entry [0] follows, but num=0 means it must be left alone.
    QTest::newRow("num=0") << QByteArray("[total]\nnum=0\n[0]\nzipFile=http://127.0.0.1:1/theme_x.zip\n");
    // A catalogue without its count is treated as one that lists nothing, even with an entry
    // present.
    QTest::newRow("no total group") << QByteArray("[0]\nzipFile=http://127.0.0.1:1/theme_x.zip\n");
}

void ThemeDownloaderTest::emptyCataloguesEndAtOnce()
{
    QFETCH(QByteArray, ini);
    for (const QString& kind : {QStringLiteral("official"), QStringLiteral("personal")})
        mRig->serve(ThemeServerRig::cataloguePath(kWidth, kHeight, kind), ini);
    auto manager = makeManager();

    manager->requestThemeInfo(kWidth, kHeight);

    QTRY_COMPARE_WITH_TIMEOUT(mAllFinished->count(), 1, kWaitMs);
    // One request for each of the two catalogues. The listed archive lies on another port than the
    // rig's, so an attempt to fetch it would not show here but as a finished task in the next
    // check.
    QCOMPARE(mRig->server.totalRequests(), 2);
    QCOMPARE(mTaskFinished->count(), 0);
}

void ThemeDownloaderTest::failedCatalogueStillEndsTheRequest_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("500") << "500";
    QTest::newRow("connection refused") << "refused";
    QTest::newRow("endless") << "endless";
}

void ThemeDownloaderTest::failedCatalogueStillEndsTheRequest()
{
    QFETCH(QString, kind);
    const bool refused = kind == QLatin1String("refused");
    const QString official = ThemeServerRig::cataloguePath(kWidth, kHeight, QStringLiteral("official"));
    QString base;
    if (refused) {
        // Port 0 lets the system pick a free port. The socket closes at the end of this block, so
        // nothing listens at the address kept in base and connections to it are refused. The port
        // has to be read while the socket still listens.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        base = QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort());
    } else if (kind == QLatin1String("endless")) {
        TestHttpServer::Route endless;
        endless.generatedBytes = qint64(1) << 40; // never ends within the test
        // Without an announced length the downloader cannot turn the answer down in advance; it
        // has to notice the excess while the bytes arrive.
        endless.length = TestHttpServer::Length::Missing;
        mRig->server.setRoute(official, endless);
    } else {
        mRig->serve(official, "broken", 500);
    }
    // With an empty personal catalogue, the official one is the only cause of trouble for the
    // first size. The refused case never reaches this server and needs no route.
    if (!refused)
        mRig->serve(ThemeServerRig::cataloguePath(kWidth, kHeight, QStringLiteral("personal")),
                    ThemeServerRig::catalogue({}));
    // Capturing starts before the request, so the message about the oversized catalogue, checked
    // at the end, cannot be missed.
    DebugLog::startCapture();
    auto manager = makeManager(base);

    manager->requestThemeInfo(kWidth, kHeight);
    QTRY_COMPARE_WITH_TIMEOUT(mAllFinished->count(), 1, kWaitMs);
    // The next size is asked for, and its request ends too.
    manager->requestThemeInfo(800, 480);
    // The spy keeps counting over both requests, so 2 means exactly one more allFinished. No route
    // is set for 800 by 480, so this request has to end without a usable catalogue as well.
    QTRY_COMPARE_WITH_TIMEOUT(mAllFinished->count(), 2, kWaitMs);
    if (!refused)
        QCOMPARE(mRig->server.requestCount(ThemeServerRig::cataloguePath(800, 480, QStringLiteral("official"))), 1);
    if (kind == QLatin1String("endless"))
        QVERIFY(DebugLog::capturedContains(
            QStringLiteral("theme catalogue official larger than %1 bytes").arg(DownloadThemeManager::kMaxCatalogueBytes)));
    DebugLog::stopCapture();
}

void ThemeDownloaderTest::eachDownloadEndsAndTheNextStarts()
{
    // This address is listed but gets no route, so the download itself fails; theme_bad.zip below
    // arrives intact and fails only when it is unpacked.
    const QString missing = mRig->server.url(QStringLiteral("/archives/theme_gone.zip")).toString();
    const QString broken = mRig->server.url(QStringLiteral("/archives/theme_bad.zip")).toString();
    mRig->serve(QStringLiteral("/archives/theme_bad.zip"), "not a zip archive");
    const QString good = mRig->serveTheme(QStringLiteral("good"));
    mRig->serve(ThemeServerRig::cataloguePath(kWidth, kHeight, QStringLiteral("personal")),
                ThemeServerRig::catalogue({missing, broken, good}));
    // Leaves the personal catalogue as the sole source of tasks, which makes the number and order
    // of results predictable.
    mRig->serve(ThemeServerRig::cataloguePath(kWidth, kHeight, QStringLiteral("official")), QByteArray(), 404);
    auto manager = makeManager();

    manager->requestThemeInfo(kWidth, kHeight);

    QTRY_COMPARE_WITH_TIMEOUT(mAllFinished->count(), 1, kWaitMs);
    QCOMPARE(mTaskFinished->count(), 3);
    // Results come in catalogue order: missing, broken, good. The good one stands last, so it is
    // reached only if neither failure stops the queue.
    QCOMPARE(mTaskFinished->at(0).at(1).toBool(), false);
    QCOMPARE(mTaskFinished->at(1).at(1).toBool(), false);
    QCOMPARE(mTaskFinished->at(2).at(1).toBool(), true);
    // The archive that cannot be unpacked stays under its download name; the lists do not
    // show it and a later request fetches it again.
    QCOMPARE(folderNames(ThemeFolders::personalFolder(kWidth, kHeight)),
             QStringList({QStringLiteral("theme_bad.theme"), QStringLiteral("theme_good")}));
}

void ThemeDownloaderTest::withoutMatchFileNothingIsRequested_data()
{
    QTest::addColumn<QByteArray>("match");
    // An empty value means that the test writes no file at all, not an empty one.
    QTest::newRow("no match.dat") << QByteArray();
    QTest::newRow("truncated match.dat") << ThemeServerRig::matchBytes(QStringLiteral("F")).left(5);
}

void ThemeDownloaderTest::withoutMatchFileNothingIsRequested()
{
    QFETCH(QByteArray, match);
    // init() has already written a valid file, which must go before the manager is made.
    QFile::remove(mMatchFile);
    if (!match.isEmpty())
        QVERIFY(ThemeServerRig::writeFile(mMatchFile, match));
    auto manager = makeManager();
    QSignalSpy anyCatalogue(manager.get(), &DownloadThemeManager::addTaskFinished);
    QVERIFY(!manager->isEnabled());

    manager->requestThemeInfo(kWidth, kHeight);
    // Called directly because the connection made in watch() fires only after both catalogues are
    // read, which must not happen here.
    manager->startNextTask();
    // The absence of requests gives no condition to wait for, so a fixed pause leaves time for a
    // wrong one to arrive.
    QTest::qWait(200);

    QCOMPARE(mRig->server.totalRequests(), 0);
    // Counts cannot be negative, so a sum of 0 means that none of the three signals was sent.
    QCOMPARE(anyCatalogue.count() + mAllFinished->count() + mTaskFinished->count(), 0);
}

void ThemeDownloaderTest::destroyedDownloaderStopsItsDownload()
{
    TestHttpServer::Route silent;
    silent.generatedBytes = 1024 * 1024;
    silent.closeAfterBytes = 1000;
    silent.stallAfterHeaders = true;
    mRig->server.setRoute(QStringLiteral("/archives/theme_slow.zip"), silent);
    mRig->serve(ThemeServerRig::cataloguePath(kWidth, kHeight, QStringLiteral("official")),
                ThemeServerRig::catalogue({mRig->server.url(QStringLiteral("/archives/theme_slow.zip")).toString()}));
    // Set before the download starts, so that the transfer runs under the short limit and the wait
    // below can outlast it.
    DownloadManager::instance()->setTransferTimeoutMs(kShortTimeoutMs);
    auto manager = makeManager();
    QSignalSpy engineFinished(DownloadManager::instance(), &DownloadManager::taskFinished);
    manager->requestThemeInfo(kWidth, kHeight);
    // Waits until the server has seen the request, so the manager is destroyed in the middle of a
    // real transfer.
    QTRY_COMPARE_WITH_TIMEOUT(mRig->server.requestCount(QStringLiteral("/archives/theme_slow.zip")), 1, kWaitMs);
    QCOMPARE(DownloadManager::instance()->runningCount(), 1);

    manager.reset();

    // No waiting here: the download must be off the engine's books as soon as the destructor
    // returns.
    QCOMPARE(DownloadManager::instance()->runningCount(), 0);
    // The transfer began before this wait of 10500 ms, so its limit of 10000 ms would have run out
    // by the end, and a time-out still pending would show up in engineFinished.
    QTest::qWait(kShortTimeoutMs + 500); // past the transfer time-out: no late report
    QCOMPARE(engineFinished.count(), 0);
    // The partly received file must be gone too; its path is derived from the download name,
    // theme_slow.theme.
    QVERIFY(!QFile::exists(DownloadWorker::partPath(ThemeFolders::officialFolder(kWidth, kHeight)
                                                    + QStringLiteral("/theme_slow.theme"))));
}

QTEST_GUILESS_MAIN(ThemeDownloaderTest)
#include "ThemeDownloaderTest.moc"
