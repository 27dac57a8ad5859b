// The engine's one instance: made once however many threads ask first, living in the
// application's thread as a child of the application object.
#include "DownloadManager.h"

#include <QCoreApplication>
#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

class DownloadInstanceTest : public QObject
{
    Q_OBJECT
private slots:
    void concurrentFirstCallsMakeOneInstance();
};

void DownloadInstanceTest::concurrentFirstCallsMakeOneInstance()
{
    constexpr int kThreads = 8;
    std::atomic<bool> go{false};
    std::vector<DownloadManager*> seen(kThreads, nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&go, &seen, i] {
            while (!go.load())
                std::this_thread::yield();
            seen[size_t(i)] = DownloadManager::instance();
        });
    }
    go = true;
    for (std::thread& thread : threads)
        thread.join();

    DownloadManager* manager = DownloadManager::instance();
    QVERIFY(manager);
    for (DownloadManager* got : seen)
        QCOMPARE(got, manager);
    QCOMPARE(manager->thread(), QCoreApplication::instance()->thread());
    QCOMPARE(manager->parent(), QCoreApplication::instance());
}

QTEST_GUILESS_MAIN(DownloadInstanceTest)
#include "DownloadInstanceTest.moc"
