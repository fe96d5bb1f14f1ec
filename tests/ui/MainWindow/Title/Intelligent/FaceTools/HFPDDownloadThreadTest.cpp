// The export thread over the recorder of the playback library's tests: the
// package task progresses on the library's clock, which the thread's poll
// moves on; the thread is waited for, never the wall clock.
#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDDownloadThread.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaPlayWindow/controller/Playback/PictureSearchSite.h"
#include "SimulatedSite/FrequentPersonSite.h"
#include "SimulatedSite/Site.h"
#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDSearchManager.h"

namespace hfpd_download_thread_test {

using namespace picture_search_site;
using Corvane::CHFPDDownloadThread;
using ManagerSingleton = CorvaGUIToolkit::CObjectSingleton<corvane::CHFPDSearchManager>;

const QString kTime = QStringLiteral("2026_12_20_02_15_00");

class HFPDDownloadThreadTest : public CPictureSearchControllerTest
{
protected:
    void SetUp() override
    {
        CPictureSearchControllerTest::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        m_manager = ManagerSingleton::Instance();
        ASSERT_TRUE(m_manager->CreatHFPDSearchTask(&Camera(), {DeviceTime(kBegin), DeviceTime(kEnd), {"1"}}, m_task));
        Settle(simsite::kFrequentTaskMs);
        m_package = PackageOfDevice();
        m_iLastTask = std::stoi(m_task.substr(m_task.find('-') + 1)) + 1;
        ASSERT_FALSE(m_package.isEmpty());
        m_thread.SetPollPause([](int ms) { Advance(ms); });
        QObject::connect(
            &m_thread, &CHFPDDownloadThread::SignalsProcess, &m_thread,
            [this](float progress) {
                std::lock_guard<std::mutex> lock(m_progressMutex);
                m_progress.push_back(progress);
            },
            Qt::DirectConnection);
    }

    void TearDown() override
    {
        m_thread.wait();
        ManagerSingleton::ReleaseInstance();
        CPictureSearchControllerTest::TearDown();
    }

    // The package the device builds of the slice, fetched once by the test.
    QByteArray PackageOfDevice()
    {
        std::string id;
        EXPECT_TRUE(m_manager->CreatHFPDDataPackageTaskID({m_task, 0, 1000}, id, &Camera(), nullptr));
        Settle(simsite::kFrequentTaskMs);
        char* data = nullptr;
        unsigned int length = 0;
        EXPECT_TRUE(m_manager->ExportSearchDataPackage(id, data, length, &Camera(), nullptr));
        const QByteArray bytes(data, int(length));
        delete[] data;
        EXPECT_TRUE(m_manager->DeleteHFPDTask(id, &Camera(), nullptr));
        return bytes;
    }

    // The site numbers its tasks: the package task of the next run.
    std::string NextTaskId() { return "hfpd-" + std::to_string(++m_iLastTask); }

    QString Target() const { return m_folder.path() + "/ExportAlarmResult" + kTime + ".xls"; }

    void Run(const QString& path)
    {
        m_thread.SetDownloadParma(0, 1000, path, {m_task, 0, 1000}, &Camera(), nullptr);
        m_thread.start();
        m_thread.wait();
    }

    QStringList FolderFiles() const
    {
        return QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_folder;
    corvane::CHFPDSearchManager* m_manager = nullptr;
    std::string m_task;
    int m_iLastTask = 0;
    QByteArray m_package;
    CHFPDDownloadThread m_thread;
    std::mutex m_progressMutex;
    std::vector<float> m_progress;
};

TEST_F(HFPDDownloadThreadTest, APackageIsSavedByteForByteAndItsTaskDeleted)
{
    const std::string package = NextTaskId();
    Run(Target());
    EXPECT_EQ(m_thread.GetDownloadResult(), 1.0f);
    EXPECT_EQ(m_thread.WrittenPath(), Target());
    EXPECT_EQ(Read(Target()), m_package);
    EXPECT_EQ(FolderFiles(), QStringList{"ExportAlarmResult" + kTime + ".xls"}) << "no part file left";
    EXPECT_FALSE(simsite::CFrequentPersonTasks::Instance().Find(Recorder().guid, package).has_value());
    std::lock_guard<std::mutex> lock(m_progressMutex);
    ASSERT_FALSE(m_progress.empty());
    EXPECT_EQ(m_progress.back(), 100.0f);
    EXPECT_TRUE(std::is_sorted(m_progress.begin(), m_progress.end()));
}

TEST_F(HFPDDownloadThreadTest, AFileOfTheSameNameIsNeverOverwritten)
{
    QFile taken(Target());
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.write("earlier export");
    taken.close();
    Run(Target());
    EXPECT_EQ(m_thread.GetDownloadResult(), 1.0f);
    EXPECT_EQ(Read(Target()), QByteArray("earlier export"));
    const QString counted = m_folder.path() + "/ExportAlarmResult" + kTime + "0.xls";
    EXPECT_EQ(m_thread.WrittenPath(), counted);
    EXPECT_EQ(Read(counted), m_package);
    EXPECT_EQ(CHFPDDownloadThread::FreeExportPath(m_folder.path(), kTime),
              m_folder.path() + "/ExportAlarmResult" + kTime + "1.xls");
}

TEST_F(HFPDDownloadThreadTest, AFailedSaveLeavesNoFileAndStillDeletesThePackageTask)
{
    const struct
    {
        const char* shows;
        bool missingFolder;
        qint64 freeBytes;
        bool writeError;
        bool resourceError;
    } cases[] = {
        {"a folder that cannot be written", true, -1, true, false},
        {"a disk smaller than the package", false, 1, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        const std::string package = NextTaskId();
        const QString path = c.missingFolder ? m_folder.path() + "/gone/ExportAlarmResult" + kTime + ".xls" : Target();
        m_thread.SetFreeSpace(c.freeBytes < 0 ? std::function<qint64(const QString&)>()
                                              : [bytes = c.freeBytes](const QString&) { return bytes; });
        Run(path);
        EXPECT_EQ(m_thread.GetDownloadResult(), 0.0f);
        EXPECT_EQ(m_thread.GetWriteData(), c.writeError);
        EXPECT_EQ(m_thread.GetResourceError(), c.resourceError);
        EXPECT_TRUE(FolderFiles().isEmpty()) << FolderFiles().join(", ").toStdString();
        EXPECT_FALSE(simsite::CFrequentPersonTasks::Instance().Find(Recorder().guid, package).has_value());
    }
    // The flags of a failed run do not carry over.
    m_thread.SetFreeSpace(nullptr);
    Run(Target());
    EXPECT_EQ(m_thread.GetDownloadResult(), 1.0f);
    EXPECT_FALSE(m_thread.GetWriteData());
    EXPECT_FALSE(m_thread.GetResourceError());
}

TEST_F(HFPDDownloadThreadTest, AStopWhileThePackageIsBuiltDeletesItsTask)
{
    const std::string package = NextTaskId();
    m_thread.SetPollPause([this](int) { m_thread.stop(); });
    Run(Target());
    EXPECT_EQ(m_thread.GetDownloadResult(), 2.0f);
    EXPECT_TRUE(FolderFiles().isEmpty());
    EXPECT_FALSE(simsite::CFrequentPersonTasks::Instance().Find(Recorder().guid, package).has_value());
}

// The operator's Cancel while the package comes down: nothing is written,
// and the package task still goes.
TEST_F(HFPDDownloadThreadTest, AStopWhileThePackageComesDownWritesNothing)
{
    const std::string package = NextTaskId();
    simsite::CSite::Instance()->SetCallDelay([this](const std::string& function) {
        if (function == "Rewindcore.ExportSearchDataPackage.Answer")
            m_thread.stop();
    });
    Run(Target());
    simsite::CSite::Instance()->SetCallDelay(nullptr);
    EXPECT_EQ(m_thread.GetDownloadResult(), 2.0f);
    EXPECT_TRUE(FolderFiles().isEmpty()) << FolderFiles().join(", ").toStdString();
    EXPECT_FALSE(simsite::CFrequentPersonTasks::Instance().Find(Recorder().guid, package).has_value());
    std::lock_guard<std::mutex> lock(m_progressMutex);
    ASSERT_FALSE(m_progress.empty());
    EXPECT_LT(m_progress.back(), 100.0f) << "100 % is a saved export only";
}

}  // namespace hfpd_download_thread_test
