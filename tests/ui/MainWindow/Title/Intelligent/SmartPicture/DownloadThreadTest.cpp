// The package export's worker: it reads the saved package back once, tells
// the progress its end and ends on its stop request, with the result the
// finishing slots read.
#include "ui/MainWindow/Title/Intelligent/SmartPicture/DownloadThread.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSemaphore>
#include <QTemporaryDir>

#include <atomic>
#include <memory>
#include <thread>

namespace Corvane {
namespace download_thread_test {

// Any non-null camera: the thread only keeps the pointer.
const corvane::ICamera* Camera()
{
    static const char camera = 0;
    return reinterpret_cast<const corvane::ICamera*>(&camera);
}

QString Package(const QTemporaryDir& folder, const QByteArray& bytes)
{
    const QString path = folder.filePath(QStringLiteral("ExportAlarmResult.xls"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// A thread whose runs are followed until they tell the progress their end;
// the semaphore outlives the thread that releases it.
struct FollowedThread
{
    FollowedThread()
    {
        QObject::connect(
            &thread, &DownloadThread::SignalsProcess, &thread, [this](float) { told.release(); },
            Qt::DirectConnection);
    }
    void RunUntilDone()
    {
        thread.start();
        told.acquire();
    }

    QSemaphore told;
    DownloadThread thread;
};

TEST(DownloadThreadTest, ThePackageReadBackGivesTheResultTheThreadKeepsUntilStopped)
{
    QTemporaryDir folder;
    const struct
    {
        const char* shows;
        QByteArray bytes;  // null: no file at the path
        float result;
    } cases[] = {
        {"a package written whole", "No.\tChannel\n1\t5\n", DownloadThread::kExported},
        {"an empty package", QByteArray(""), 0.0F},
        {"no package at the path", QByteArray(), 0.0F},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        FollowedThread followed;
        DownloadThread& thread = followed.thread;
        const QString path = c.bytes.isNull() ? folder.filePath(QStringLiteral("none.xls")) : Package(folder, c.bytes);
        thread.SetDownloadParma(1, 1001, Camera(), path);
        followed.RunUntilDone();
        EXPECT_TRUE(thread.isRunning()) << "the thread waits for its stop request";
        EXPECT_EQ(thread.GetDownloadResult(), c.result);
        thread.stop();
        EXPECT_TRUE(thread.wait());
        EXPECT_EQ(thread.GetDownloadResult(), c.result);
        QFile::remove(path);
    }
}

TEST(DownloadThreadTest, AStopBeforeTheRunEndsItCancelledAndANullCameraChangesNothing)
{
    QTemporaryDir folder;
    FollowedThread followed;
    DownloadThread& thread = followed.thread;
    thread.SetDownloadParma(1, 1001, Camera(), Package(folder, "bytes"));
    thread.stop();
    thread.SetDownloadParma(5, 6, nullptr, QStringLiteral("/nowhere.xls"));
    thread.start();
    EXPECT_TRUE(thread.wait()) << "the stop request is kept for the run";
    EXPECT_EQ(thread.GetDownloadResult(), DownloadThread::kCancelled);
    followed.told.acquire();

    // The next export starts afresh.
    thread.SetDownloadParma(1, 1001, Camera(), folder.filePath(QStringLiteral("ExportAlarmResult.xls")));
    followed.RunUntilDone();
    EXPECT_EQ(thread.GetDownloadResult(), DownloadThread::kExported);
}

// Stop requests from another thread at any moment of many runs: each run ends
// with a result of its own and nothing waits for ever.
TEST(DownloadThreadTest, StopRacesEveryStepOfTheRun)
{
    QTemporaryDir folder;
    const QString path = Package(folder, "bytes");
    for (int round = 0; round < 50; ++round) {
        auto thread = std::make_unique<DownloadThread>();
        thread->SetDownloadParma(1, 1001, Camera(), path);
        std::atomic<bool> started{false};
        std::thread stopper([&] {
            while (!started)
                std::this_thread::yield();
            thread->stop();
        });
        thread->start();
        started = true;
        EXPECT_TRUE(thread->wait());
        stopper.join();
        const float result = thread->GetDownloadResult();
        EXPECT_TRUE(result == DownloadThread::kExported || result == DownloadThread::kCancelled) << result;
    }
}

}  // namespace download_thread_test
}  // namespace Corvane
