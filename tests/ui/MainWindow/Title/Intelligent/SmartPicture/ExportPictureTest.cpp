// "Select Export Range": a row per 1000 results, and the package of a row's
// range saved from the device into the chosen folder, ending in "Exported.".
#include "ui/MainWindow/Title/Intelligent/SmartPicture/ExportPicture.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include "CorvaGUIToolkit/TableWidget.h"
#include "PackageExportSiteFixture.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/PackageExport.h"
#include "controller/Plugin/PluginManager.h"
#include "logical/PublicInterface/ICamera.h"
#include "logical/PublicInterface/IGroupManager.h"

namespace corvane::test {
namespace export_picture_test {

using Corvane::CExportPicture;

CorvaGUIToolkit::CTableWidget& Table(CExportPicture& dialog)
{
    return *dialog.findChild<CorvaGUIToolkit::CTableWidget*>("m_pExportTable");
}

class ExportPictureTest : public PackageExportSiteFixture
{
public:
    void SetUp() override
    {
        PackageExportSiteFixture::SetUp();
        m_pCamera = Host().GetIGroupManager()->CreateCameraCopy(CameraID("P1_Picture Recorder"));
        ASSERT_NE(m_pCamera, nullptr);
        m_description.strEventType = "unlimit";
        m_description.strStartTime = "2026-03-02T10:00:00";
        m_description.strEndTime = "2026-03-02T10:24:59";
        Featrix::Channel channel;
        channel.iChannelID = 1;
        m_description.vecChannel = {channel};
    }
    void TearDown() override
    {
        Host().GetIGroupManager()->DestroyCameraCopy(m_pCamera);
        PackageExportSiteFixture::TearDown();
    }

    void Prepare(CExportPicture& dialog, int total)
    {
        Featrix::CaptureSearchDescription capture{std::string()};
        dialog.SetParama(m_description, capture, total, m_pCamera, 0);
        dialog.SetExportUI();
    }

    ICamera* m_pCamera = nullptr;
    Featrix::FCRecognitionSearchDescriptionXML m_description{std::string()};
};

TEST_F(ExportPictureTest, EachThousandResultsMakeARow)
{
    const struct
    {
        int total;
        QStringList ranges;
    } cases[] = {
        {0, {}},
        {1, {"1-1"}},
        {1000, {"1-1000"}},
        {1001, {"1-1000", "1001-1001"}},
        {2000, {"1-1000", "1001-2000"}},
        {2500, {"1-1000", "1001-2000", "2001-2500"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        CExportPicture dialog(nullptr);
        Prepare(dialog, c.total);
        CorvaGUIToolkit::CTableWidget& table = Table(dialog);
        ASSERT_EQ(table.TopLevelItemCount(), c.ranges.size());
        for (int row = 0; row < c.ranges.size(); ++row) {
            EXPECT_EQ(table.GetText(row, 0), QString::number(row + 1));
            EXPECT_EQ(table.GetText(row, 1), c.ranges[row]);
            EXPECT_EQ(table.model()->index(row, 1).data(Qt::UserRole).toString(), c.ranges[row]);
        }
    }
}

TEST_F(ExportPictureTest, ARowsButtonSavesTheDevicesPackageOfItsRange)
{
    CExportPicture dialog(nullptr);
    Prepare(dialog, 1500);
    CorvaGUIToolkit::CTableWidget& table = Table(dialog);
    QTemporaryDir folder;

    // Only the button column starts an export: no folder is asked for here.
    for (int column : {0, 1})
        emit table.clicked(table.model()->index(1, column));
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());

    AnswerFolder(folder.path());
    emit table.clicked(table.model()->index(1, 2));
    const QStringList rows = PackageRows(folder.path());
    EXPECT_EQ(rows, DevicePackage(m_description, 1000, 500)) << "results 1001 to 1500, unchanged";
    EXPECT_EQ(rows.size(), 501);
    EXPECT_EQ(NoticesAfterTheEnd(), QStringList{"Exported."});
}

TEST_F(ExportPictureTest, APackageTheDeviceRefusesLeavesNoFile)
{
    RemoveCapability(kPictureGUID, "FaceDataLibraryCap");
    CExportPicture dialog(nullptr);
    Prepare(dialog, 30);
    QTemporaryDir folder;
    AnswerFolder(folder.path());
    emit Table(dialog).clicked(Table(dialog).model()->index(0, 2));
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    const QStringList notices = ShownToolkitNotices();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices.front().startsWith("Exporting failed.")) << notices.front().toStdString();
}

TEST(PackageExportNames, FolderAndNumberedNames)
{
    const struct
    {
        const char* folder;
        const char* part;
    } folders[] = {{"/data/out", "/data/out/"}, {"/data/out/", "/data/out/"}, {"D:/", "D:/"}};
    for (const auto& f : folders)
        EXPECT_EQ(Corvane::PackageExport::FolderPart(f.folder), QString::fromLatin1(f.part)) << f.folder;

    QTemporaryDir folder;
    const QString part = Corvane::PackageExport::FolderPart(folder.path());
    const QDateTime now(QDate(2026, 3, 2), QTime(10, 5, 9));
    QStringList names;
    for (int i = 0; i < 3; ++i) {
        const QString path = Corvane::PackageExport::PackagePath(part, now);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        names << QFileInfo(path).fileName();
    }
    EXPECT_EQ(names, (QStringList{"ExportAlarmResult2026_03_02_10_05_09.xls", "ExportAlarmResult2026_03_02_10_05_090.xls",
                                  "ExportAlarmResult2026_03_02_10_05_091.xls"}));
}

}  // namespace export_picture_test
}  // namespace corvane::test
