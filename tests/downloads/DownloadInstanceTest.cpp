// The engine's one instance: made once however many threads ask first, living in the
// application's thread, and leaving the application object alone: no thread but its own
// changes its children or sends it events, however busy its own thread is with them.
#include "DownloadManager.h"

#include <QCoreApplication>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// Counts the events its watched object gets on a thread other than its own.
class ForeignThreadEvents : public QObject
{
public:
    bool eventFilter(QObject*, QEvent*) override
    {
        if (QThread::currentThread() != thread())
            count += 1;
        return false;
    }

    std::atomic<int> count{0};
};

} // namespace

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
    std::atomic<int> done{0};
    std::vector<DownloadManager*> seen(kThreads, nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&go, &done, &seen, i] {
            while (!go.load())
                std::this_thread::yield();
            seen[size_t(i)] = DownloadManager::instance();
            done += 1;
        });
    }
    // The application's thread goes on with its own objects meanwhile.
    QCoreApplication* application = QCoreApplication::instance();
    ForeignThreadEvents foreignEvents;
    application->installEventFilter(&foreignEvents);
    go = true;
    while (done.load() < kThreads)
        delete new QObject(application);
    for (std::thread& thread : threads)
        thread.join();
    application->removeEventFilter(&foreignEvents);

    DownloadManager* manager = DownloadManager::instance();
    QVERIFY(manager);
    for (DownloadManager* got : seen)
        QCOMPARE(got, manager);
    QCOMPARE(manager->thread(), application->thread());
    QCOMPARE(foreignEvents.count.load(), 0);
    QVERIFY(!application->children().contains(manager));
}

QTEST_GUILESS_MAIN(DownloadInstanceTest)
#include "DownloadInstanceTest.moc"
