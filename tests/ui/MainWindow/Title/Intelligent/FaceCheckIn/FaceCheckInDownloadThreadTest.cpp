// The check-in package worker: one package per start, saved under its path,
// never over a file there; a stop ends its wait for the device.
#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInDownloadThread.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "logical/PublicInterface/ICamera.h"
#include "tests/ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInSiteTest.h"
#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/SearchFaceCheckInCamera.h"

namespace Corvane {
namespace face_check_in_download_thread_test {

// A guard far above any run here; a run that re-downloads for ever misses it.
constexpr unsigned long kGuardMs = 30000;

class FaceCheckInDownloadThreadTest : public FaceCheckInSiteTest
{
protected:

    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    CFaceCheckInSearchManager m_manager;
    QTemporaryDir m_folder;
};

TEST_F(FaceCheckInDownloadThreadTest, OneStartSavesOnePackageAndEndsByItself)
{
    const QString path = m_folder.filePath(QStringLiteral("checkin.xls"));
    CFaceCheckInDownloadThread thread(&m_manager);
    thread.SetDownloadParma(0, 1000, m_door, path);
    thread.start();
    ASSERT_TRUE(thread.wait(kGuardMs)) << "the run ends without a stop request";
    EXPECT_EQ(thread.GetDownloadResult(), 100.0F);
    const QByteArray saved = Read(path);
    EXPECT_TRUE(saved.startsWith("Name\tFace Library\tCheck-in Count\n")) << saved.toStdString();

    // Again into the same path: the saved package stays as it is.
    QFile::resize(path, 4);
    thread.SetDownloadParma(0, 1000, m_door, path);
    thread.start();
    ASSERT_TRUE(thread.wait(kGuardMs));
    EXPECT_EQ(thread.GetDownloadResult(), 0.0F);
    EXPECT_EQ(Read(path), saved.left(4));
}

TEST_F(FaceCheckInDownloadThreadTest, AStopEndsTheWaitForADeviceThatNeverFinishes)
{
    ASSERT_TRUE(Site().SetCapability(m_login, "FaceCheckIn", CheckInDocument(100000)));
    CSearchFaceCheckInCamera::SetPollPause(std::chrono::milliseconds(20));
    const QString path = m_folder.filePath(QStringLiteral("checkin.xls"));
    CFaceCheckInDownloadThread thread(&m_manager);
    thread.SetDownloadParma(0, 1000, m_door, path);
    thread.stop();
    thread.start();
    ASSERT_TRUE(thread.wait(kGuardMs));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(thread.GetDownloadResult(), 0.0F);
}

TEST_F(FaceCheckInDownloadThreadTest, ANullCameraKeepsTheEarlierValues)
{
    const QString path = m_folder.filePath(QStringLiteral("kept.xls"));
    CFaceCheckInDownloadThread thread(&m_manager);
    thread.SetDownloadParma(0, 1000, m_door, path);
    thread.SetDownloadParma(5, 6, nullptr, m_folder.filePath(QStringLiteral("other.xls")));
    thread.start();
    ASSERT_TRUE(thread.wait(kGuardMs));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(m_folder.filePath(QStringLiteral("other.xls"))));
}

}  // namespace face_check_in_download_thread_test
}  // namespace Corvane
