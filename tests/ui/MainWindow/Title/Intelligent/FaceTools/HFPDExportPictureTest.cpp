// The export-range dialog of frequent-person results over the resource site
// with the Roof Recorder logged in: its rows, the slice each row exports and
// the right an export needs. The save itself is the export thread's.
#include "ui/MainWindow/Title/Intelligent/FaceTools/HFPDExportPicture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QTimer>

#include "CorvaGUIToolkit/TableWidget.h"
#include "support/ShownNotices.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FaceContrastAlarmPageFixture.h"

namespace hfpd_export_picture_test {

class HFPDExportPictureTest : public face_contrast_page_test::CFaceContrastPageFixture
{
protected:
    CorvaGUIToolkit::CTableWidget& Table(CHFPDExportPicture& dialog)
    {
        return *dialog.findChild<CorvaGUIToolkit::CTableWidget*>("m_pExportTable");
    }

    // Clicks a cell; a folder chooser that opens is cancelled. Whether one opened.
    bool ClickOpensFolderChooser(CHFPDExportPicture& dialog, int row, int column)
    {
        bool opened = false;
        QTimer::singleShot(0, [&opened] {
            if (auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                opened = true;
                chooser->reject();
            }
        });
        emit Table(dialog).clicked(Table(dialog).model()->index(row, column));
        QApplication::processEvents();
        return opened;
    }
};

TEST_F(HFPDExportPictureTest, ResultsAreCutIntoRangesOf1000WithAShortLastOne)
{
    const struct
    {
        const char* shows;
        int total;
        QStringList ranges;
        int lastStart;
        int lastCount;
    } cases[] = {
        {"no results", 0, {}, 0, 0},
        {"exactly one range", 1000, {"1-1000"}, 0, 1000},
        {"a short third range", 2500, {"1-1000", "1001-2000", "2001-2500"}, 2000, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        CHFPDExportPicture dialog(nullptr);
        dialog.SetParama("hfpd-1", c.total, m_client->GetICameraByID(Cam("Roof")), nullptr);
        dialog.SetExportUI();
        QStringList ranges;
        for (int row = 0; row < Table(dialog).GetRowCount(); ++row)
            ranges << Table(dialog).GetText(row, 1);
        EXPECT_EQ(ranges, c.ranges);
        if (c.ranges.isEmpty())
            continue;
        const Rewindcore::HFPDSearchTask last = dialog.SliceOfRow(int(c.ranges.size()) - 1);
        EXPECT_EQ(last.strTaskID, "hfpd-1");
        EXPECT_EQ(last.iStart, c.lastStart);
        EXPECT_EQ(last.iCount, c.lastCount);
    }
}

TEST_F(HFPDExportPictureTest, OnlyTheDownloadCellOfAnOperatorWithTheRightAsksForAFolder)
{
    CHFPDExportPicture dialog(nullptr);
    dialog.SetParama("hfpd-1", 2500, m_client->GetICameraByID(Cam("Roof")), nullptr);
    dialog.SetExportUI();
    EXPECT_FALSE(ClickOpensFolderChooser(dialog, 0, 0)) << "the number";
    EXPECT_FALSE(ClickOpensFolderChooser(dialog, 0, 1)) << "the range";
    EXPECT_TRUE(ClickOpensFolderChooser(dialog, 0, 2)) << "the download cell";
    EXPECT_FALSE(dialog.DownloadThread().isRunning()) << "no folder, no export";

    m_users.everyRight = false;
    EXPECT_FALSE(ClickOpensFolderChooser(dialog, 0, 2)) << "without the device configuration right";
    EXPECT_FALSE(dialog.DownloadThread().isRunning());
}

}  // namespace hfpd_export_picture_test
