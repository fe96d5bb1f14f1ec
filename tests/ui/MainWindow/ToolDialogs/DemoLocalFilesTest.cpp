// The demo's local files: each camera of the groups gets its snapshots and
// clips once, and the browsers and the local player take them as the client's own.
#include "DevicePlugins/DemoLocalFiles.h"

#include <gtest/gtest.h>

#include <QImageReader>

#include "Avlink/PlayLocalFile.h"
#include "CorvaGUIToolkit/PicLabelWidget.h"
#include "logical/System/SystemConfig.h"
#include "tests/ui/MainWindow/ToolDialogs/ExplorerFixture.h"
#include "ui/MainWindow/ToolDialogs/SnapShotExplorer.h"
#include "ui/MainWindow/ToolDialogs/VedioExplorer.h"

namespace corvane::test {
namespace demo_local_files_test {

class DemoLocalFilesTest : public ExplorerFixture
{
protected:
    void SetUp() override
    {
        ExplorerFixture::SetUp();
        CSystemConfig* config = Manager()->GetSystemConfig();
        ASSERT_TRUE(config->SetCaptureSavedPath(FolderPath("capture/").toStdString()));
        ASSERT_TRUE(config->SetVideoSavedPath(FolderPath("video/").toStdString()));
    }

    int Seed()
    {
        CSystemManagerDelegate system;
        CLocalDataManagerDelegate local;
        return DevicePlugins::SeedDemoLocalFiles(&system, &local, Controller()->GetIGroupManager(),
                                                 DataDir().toStdString());
    }

    static void SearchToday(CExplorer& browser)
    {
        browser.show();
        Choose(browser, 1);
        SetRange(browser, QDateTime(QDate::currentDate().addDays(-1), QTime(0, 0)), QDateTime::currentDateTime());
        Search(browser);
    }
};

TEST_F(DemoLocalFilesTest, EachCameraGetsItsFilesOnce)
{
    EXPECT_EQ(Seed(), 3 * (6 + 2)) << "three cameras in groups: six snapshots and two clips each";
    EXPECT_EQ(Seed(), 0) << "seeded once";

    CSnapShotExplorer snapshots(nullptr);
    SearchToday(snapshots);
    EXPECT_EQ(snapshots.GetDisplayCtrl()->GetRecordCount(), 6);

    CVedioExplorer clips(nullptr);
    SearchToday(clips);
    ASSERT_EQ(clips.GetDisplayCtrl()->GetRecordCount(), 2);
    const unsigned first = clips.GetDisplayCtrl()->GetPicIDs().first();
    auto* cell = qobject_cast<CorvaGUIToolkit::CPicLabel*>(List(clips).GetPicLabel(first));
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->GetPicLabelWidget()->pixmap(Qt::ReturnByValue).isNull()) << "the clip's cover shows";
    std::vector<VideoFileStruct> records;
    Files()->FindVideoFilesByCameraID(records, 1, 0, QDateTime::currentSecsSinceEpoch());
    ASSERT_EQ(records.size(), 2u);
    Avlink::CPlayLocalFile player;
    EXPECT_TRUE(player.StartPlay(records[0].FilePath, nullptr, std::string())) << records[0].FilePath;
    std::time_t begin = 0;
    std::time_t end = 0;
    ASSERT_TRUE(player.GetFileTime(begin, end));
    EXPECT_GE(end - begin, 4) << "twenty frames of a quarter second";
}

}  // namespace demo_local_files_test
}  // namespace corvane::test
