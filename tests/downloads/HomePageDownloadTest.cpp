// Themes downloaded for an attached panel join its Landscape and Portrait lists without a
// restart, and the home page takes its downloader with it when it goes.
#include "AppPaths.h"
#include "AutoStartIsolation.h"
#include "BaseInfoConfig.h"
#include "DispHomePage.h"
#include "DispMainWindow.h"
#include "DispThemeList.h"
#include "DownloadManager.h"
#include "DownloadThemeManager.h"
#include "FakeSensorPlatform.h"
#include "FakeThemeDialogs.h"
#include "ThemeFolders.h"
#include "ThemeServerRig.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

// An upper bound, not a delay: the waiting macros return as soon as their condition holds.
// initTestCase() also uses it as the transfer time-out.
constexpr int kWaitMs = 60000;

// Keeps the order of entries(), so comparing the result with a fixed list checks order and number
// of themes as well as their names.
QStringList themeNames(const DispThemeList* list)
{
    QStringList names;
    for (const ThemeEntry& entry : list->entries())
        names << entry.name;
    return names;
}

} // namespace

class HomePageDownloadTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void downloadedThemesJoinTheAttachedPanelsLists();
    void pageThatGoesStopsItsDownload();

private:
    void makeWindow();

    std::unique_ptr<ThemeServerRig> mRig;
    // The window's services hold a pointer to this object, so it is declared before mWindow and
    // destroyed after it.
    FakeThemeDialogs mDialogs;
    std::unique_ptr<DispMainWindow> mWindow;
    // Borrowed from mWindow and valid only while that window lives; cleanup() clears it together
    // with the window.
    DispHomePage* mHome = nullptr;
};

void HomePageDownloadTest::initTestCase()
{
    AppPaths::init();
    // No time-out is waited for here; a busy machine must not reach one either.
    DownloadManager::instance()->setTransferTimeoutMs(kWaitMs);
}

void HomePageDownloadTest::init()
{
    // Settings stored by an earlier test must not reach the window of the next one.
    QFile::remove(BaseInfoConfig().filePath());
    mRig = std::make_unique<ThemeServerRig>();
    QVERIFY(mRig->server.listen());
    // Set after listen() and before makeWindow(), so the page is built when the address of the
    // running server is already in place.
    qputenv("TREVKA_THEME_SERVER", mRig->server.baseAddress().toUtf8());
    // Without a readable match.dat the downloader stays disabled, and the check in makeWindow()
    // would fail.
    QVERIFY(ThemeServerRig::writeFile(AppPaths::assetPath(QStringLiteral("match.dat")),
                                      ThemeServerRig::matchBytes(QStringLiteral("F"))));
}

void HomePageDownloadTest::cleanup()
{
    // The order matters: the window goes first and takes its downloader along, then the shared
    // engine must be idle, and only then may the server go. The reset does nothing if the test has
    // already destroyed the window.
    mWindow.reset();
    mHome = nullptr;
    QTRY_COMPARE_WITH_TIMEOUT(DownloadManager::instance()->runningCount(), 0, kWaitMs);
    mRig.reset();
    qunsetenv("TREVKA_THEME_SERVER");
    // A theme left on disk would count as present, and the next test would see no download for it.
    QDir(ThemeFolders::themesRoot()).removeRecursively();
}

void HomePageDownloadTest::makeWindow()
{
    keepAutoStartInTemporaryConfig();
    HomePageServices services;
    services.sensors = fakeSensorPlatform();
    services.themeDialogs = &mDialogs;
    mWindow = std::make_unique<DispMainWindow>(std::move(services));
    mHome = mWindow->homePage();
    QVERIFY(mHome->themeDownloader()->isEnabled());
}

void HomePageDownloadTest::downloadedThemesJoinTheAttachedPanelsLists()
{
    // Each catalogue names one theme that the other lacks, so both lists fill only if both
    // catalogues are read and both archives fetched.
    mRig->serve(ThemeServerRig::cataloguePath(480, 320, QStringLiteral("official")),
                ThemeServerRig::catalogue({mRig->serveTheme(QStringLiteral("land"))}));
    mRig->serve(ThemeServerRig::cataloguePath(480, 320, QStringLiteral("personal")),
                ThemeServerRig::catalogue({mRig->serveTheme(QStringLiteral("port"))}));
    makeWindow();
    QSignalSpy allFinished(mHome->themeDownloader(), &DownloadThemeManager::allFinished);
    // Each theme shows as soon as it is in place, before the whole size is done.
    std::optional<QStringList> shownAtFirstArrival;
    QObject scope; // the connection ends with this test function
    // The lambda refers to locals of this function. Because scope is declared after
    // shownAtFirstArrival it is destroyed first, which cuts the connection even when a failed
    // check returns early.
    connect(mHome->themeDownloader(), &DownloadThemeManager::taskFinished, &scope, [&] {
        // Only the first finished download is recorded. The optional tells "no download finished"
        // apart from "finished, but the lists were still empty".
        if (!shownAtFirstArrival)
            shownAtFirstArrival = themeNames(mHome->widgets().landscapeList) + themeNames(mHome->widgets().portraitList);
    });

    mHome->onVexaDisplayAttached(1, 480, 320, 1);
    QVERIFY(mHome->findDevice(QStringLiteral("VXD_1")));

    const HomePageWidgets& widgets = mHome->widgets();
    QTRY_COMPARE_WITH_TIMEOUT(themeNames(widgets.landscapeList), QStringList{QStringLiteral("land")}, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(themeNames(widgets.portraitList), QStringList{QStringLiteral("port")}, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(allFinished.count(), 1, kWaitMs);
    QVERIFY(shownAtFirstArrival);
    // Two themes are served in all: 0 would mean the lists lag behind the signal, 2 that they were
    // filled only at the end.
    QCOMPARE(shownAtFirstArrival->size(), 1);
    QVERIFY(QFile::exists(ThemeFolders::officialFolder(480, 320) + QStringLiteral("/theme_land/land.theme")));
    // The archive is stored under this download name at first; once unpacked, only the theme_land
    // folder may remain.
    QVERIFY(!QFile::exists(ThemeFolders::officialFolder(480, 320) + QStringLiteral("/theme_land.theme")));
}

void HomePageDownloadTest::pageThatGoesStopsItsDownload()
{
    TestHttpServer::Route silent;
    silent.generatedBytes = 1024 * 1024;
    silent.stallAfterHeaders = true;
    // The answer stalls after its headers, so the download is still running when the window is
    // destroyed and cannot finish first.
    mRig->server.setRoute(QStringLiteral("/archives/theme_slow.zip"), silent);
    mRig->serve(ThemeServerRig::cataloguePath(480, 320, QStringLiteral("official")),
                ThemeServerRig::catalogue({mRig->server.url(QStringLiteral("/archives/theme_slow.zip")).toString()}));
    makeWindow();
    // Watches the engine and not the page's downloader, since the latter is gone by the time the
    // count is read.
    QSignalSpy engineFinished(DownloadManager::instance(), &DownloadManager::taskFinished);
    mHome->onVexaDisplayAttached(1, 480, 320, 1);
    // Destroying the window before the transfer has started would leave nothing to stop, and the
    // test would prove nothing.
    QTRY_COMPARE_WITH_TIMEOUT(DownloadManager::instance()->runningCount(), 1, kWaitMs);

    mWindow.reset();

    // Compared without waiting: the download must already be stopped when the window's destructor
    // returns, and stopping it must not be reported as a finished task.
    QCOMPARE(DownloadManager::instance()->runningCount(), 0);
    QCOMPARE(engineFinished.count(), 0);
}

QTEST_MAIN(HomePageDownloadTest)
#include "HomePageDownloadTest.moc"
