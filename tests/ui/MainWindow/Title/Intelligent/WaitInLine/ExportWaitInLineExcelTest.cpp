#include "ui/MainWindow/Title/Intelligent/WaitInLine/ExportWaitInLineExcel.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace Corvane {
namespace export_wait_in_line_test {

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

WaitInLineSearchParam Compare(int type)
{
    WaitInLineSearchParam params;
    params.iCompareType = type;
    return params;
}

// One exporter serves every export of the page: the stored comparison type
// picks the shape, whatever the other shape still holds.
TEST(ExportWaitInLineExcelTest, TheComparisonTypePicksTheShapeWritten)
{
    QTemporaryDir folder;
    CExportWaitInLineExcel exporter(nullptr);
    exporter.SetDataHeader({"Monday", "Tuesday"});
    exporter.SetMultiSheetName({"Gate_Region 1", "Gate_Region 2"});
    exporter.SetMultiRegionMultiRankTitle({{"Gate_Region 1_Level 1"}, {"Gate_Region 2_Level 1"}});
    exporter.SetMultiRegionMultiRankData({{{7, 8}}, {{9, 10}}});
    const QString levels = folder.filePath("levels.xls");
    exporter.SetParam(levels, Compare(1));
    exporter.Export();
    ASSERT_FALSE(exporter.Failed());
    const QByteArray perLevel = Read(levels);
    EXPECT_TRUE(perLevel.contains("ss:Name=\"Gate_Region 2\""));
    EXPECT_TRUE(perLevel.contains("Gate_Region 2_Level 1"));
    EXPECT_TRUE(perLevel.contains("<Data ss:Type=\"Number\">10</Data>"));

    exporter.SetSheetName("Queue Status Analysis");
    exporter.SetMultiRegionTitle({"Hall_Region 3"});
    exporter.SetMultiRegionData({{4294967295u, 1}});
    const QString regions = folder.filePath("regions.xls");
    exporter.SetParam(regions, Compare(0));
    exporter.Export();
    ASSERT_FALSE(exporter.Failed());
    const QByteArray regional = Read(regions);
    EXPECT_TRUE(regional.contains("ss:Name=\"Queue Status Analysis\""));
    EXPECT_TRUE(regional.contains("<Data ss:Type=\"Number\">4294967295</Data>"));
    EXPECT_FALSE(regional.contains("Gate_Region")) << "the earlier multi-level data is not written";
}

TEST(ExportWaitInLineExcelTest, AFailedWriteSetsTheFlagAndTheNextExportClearsIt)
{
    QTemporaryDir folder;
    CExportWaitInLineExcel exporter(nullptr);
    exporter.SetMultiRegionData({{1}});
    exporter.SetParam(folder.filePath("missing/queue.xls"), Compare(0));
    exporter.Export();
    EXPECT_TRUE(exporter.Failed());
    exporter.SetParam(folder.filePath("queue.xls"), Compare(0));
    exporter.Export();
    EXPECT_FALSE(exporter.Failed());
}

}  // namespace export_wait_in_line_test
}  // namespace Corvane
