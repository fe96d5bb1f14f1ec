#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInExportPicture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "CorvaGUIToolkit/ChaseDialog.h"
#include "CorvaGUIToolkit/TableWidget.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "SiteFrames/PictureServer.h"
#include "support/FileSizeLimit.h"
#include "support/ShownNotices.h"
#include "tests/ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInSiteTest.h"
#include "ui/MainWindow/Title/Intelligent/FaceCheckIn/FaceCheckInSearchManager.h"

namespace Corvane {
namespace face_check_in_export_test {

using corvane::test::ShownToolkitNotices;

QStringList Ranges(CFaceCheckInExportPicture& dialog)
{
    auto* table = dialog.findChild<CorvaGUIToolkit::CTableWidget*>("m_pExportTable");
    QStringList ranges;
    for (int row = 0; row < table->TopLevelItemCount(); ++row)
        ranges << table->GetText(row, 1);
    return ranges;
}

class FaceCheckInExportPictureTest : public FaceCheckInSiteTest
{
protected:
    void SetUp() override
    {
        FaceCheckInSiteTest::SetUp();
    }
    void TearDown() override
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<CorvaGUIToolkit::CInformationDlg*>(widget))
                widget->close();
        }
        FaceCheckInSiteTest::TearDown();
    }

    // A click on the download cell of the row, with folder picked in the folder dialog.
    void Export(CFaceCheckInExportPicture& dialog, int row, const QString& folder)
    {
        QTimer::singleShot(0, [&] {
            auto* browser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(browser, nullptr);
            browser->setDirectory(folder);
            browser->selectFile(folder);
            static_cast<QDialog*>(browser)->accept();
        });
        auto* table = dialog.findChild<CorvaGUIToolkit::CTableWidget*>("m_pExportTable");
        emit table->clicked(table->GetIndex(row, 2));
    }

    // The export of the first range of 20 results into folder.
    void ExportFirstRange(const QString& folder)
    {
        CFaceCheckInExportPicture dialog(nullptr, &m_manager);
        dialog.SetParama(m_info, 20, m_door);
        dialog.SetExportUI();
        dialog.show();
        Export(dialog, 0, folder);
    }

    CFaceCheckInSearchManager m_manager;
};

TEST_F(FaceCheckInExportPictureTest, ResultsAreCutIntoRangesOfAThousand)
{
    const struct
    {
        int count;
        QStringList ranges;
    } cases[] = {
        {0, {}},
        {1000, {"1-1000"}},
        {1001, {"1-1000", "1001-1001"}},
        {2500, {"1-1000", "1001-2000", "2001-2500"}},
    };
    for (const auto& c : cases) {
        CFaceCheckInExportPicture dialog(nullptr, &m_manager);
        dialog.SetParama(m_info, c.count, m_door);
        dialog.SetExportUI();
        EXPECT_EQ(Ranges(dialog), c.ranges) << c.count;
    }
    CFaceCheckInExportPicture unset(nullptr, &m_manager);
    unset.SetParama(m_info, 1000, nullptr);
    unset.SetExportUI();
    EXPECT_TRUE(Ranges(unset).isEmpty()) << "no camera changes nothing";
}

TEST_F(FaceCheckInExportPictureTest, ARangesPackageIsSavedAsTheDeviceBuiltIt)
{
    QTemporaryDir folder;
    ExportFirstRange(folder.path());
    EXPECT_TRUE(ShownToolkitNotices().contains("Downloaded.")) << ShownToolkitNotices().join("; ").toStdString();
    const QStringList files = QDir(folder.path()).entryList({"FaceCheckInRecord*.xls"}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    QFile file(folder.filePath(files.front()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray package = file.readAll();
    EXPECT_TRUE(package.contains("Person 1\t1\t1"));
    EXPECT_TRUE(package.contains("Person 20\t1\t20"));
    EXPECT_FALSE(package.contains("Guest")) << "library 2 was not asked";
}

TEST_F(FaceCheckInExportPictureTest, ARefusingDeviceSaysDownloadingFailedAndWritesNothing)
{
    ASSERT_TRUE(Site().SetCapability(m_login, "FaceCheckIn", ""));
    QTemporaryDir folder;
    ExportFirstRange(folder.path());
    ASSERT_EQ(ShownToolkitNotices().size(), 1);
    EXPECT_TRUE(ShownToolkitNotices().front().startsWith("Downloading failed."));
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

// Cancel pressed while the device hands the package out: the folder stays
// as it was, and the export says so.
TEST_F(FaceCheckInExportPictureTest, ACancelDuringTheDownloadWritesNothing)
{
    QSemaphore cancelled;
    simsite::SetPictureHook([&cancelled](const std::string& target) {
        if (target.find("/files/") == std::string::npos)
            return;
        QMetaObject::invokeMethod(
            qApp,
            [&cancelled] {
                // The wait dialog's close button.
                if (auto* wait = qobject_cast<CorvaGUIToolkit::CChaseDialog*>(QApplication::activeModalWidget()))
                    wait->reject();
                cancelled.release();
            },
            Qt::QueuedConnection);
        cancelled.acquire();
    });
    const auto unhook = qScopeGuard([] { simsite::SetPictureHook(nullptr); });
    QTemporaryDir folder;
    ExportFirstRange(folder.path());
    EXPECT_EQ(ShownToolkitNotices(), QStringList{"Cancelled."});
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

// The disk fills up while the records are written: no cut file is left as
// an export, and the export says it failed.
TEST_F(FaceCheckInExportPictureTest, ADiskThatFillsUpLeavesNoFile)
{
    QTemporaryDir folder;
    {
        const corvane::test::FileSizeLimit full(64);
        ExportFirstRange(folder.path());
    }
    EXPECT_EQ(ShownToolkitNotices(), QStringList{"Exporting failed.No right to write data into the path."});
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST(FaceCheckInExportPictureName, ASecondExportInTheSameSecondGetsANumber)
{
    QTemporaryDir folder;
    const QDateTime now(QDate(2026, 12, 19), QTime(20, 5, 7));
    const QString first = CFaceCheckInExportPicture::TargetPath(folder.path(), now);
    EXPECT_EQ(QFileInfo(first).fileName(), QStringLiteral("FaceCheckInRecord2026_12_19_20_05_07.xls"));
    QFile(first).open(QIODevice::WriteOnly);
    EXPECT_EQ(QFileInfo(CFaceCheckInExportPicture::TargetPath(folder.path(), now)).fileName(),
              QStringLiteral("FaceCheckInRecord2026_12_19_20_05_070.xls"));
}

}  // namespace face_check_in_export_test
}  // namespace Corvane
