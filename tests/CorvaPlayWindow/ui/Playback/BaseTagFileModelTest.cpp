// The file list models over a tag search of the simulated recorder: headers,
// the running row numbers and the tag rows following the search.
#include "CorvaPlayWindow/ui/Playback/BaseTagFileModel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>

#include <string>
#include <vector>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaPlayWindow/controller/Playback/SearchFileController.h"
#include "Rewindcore/PlaybackCamera.h"
#include "Rewindcore/PlaybackParam.h"
#include "platform/Rewindcore/RewindcoreSite.h"

namespace base_tag_file_model_test {

using namespace rewindcore_site;
using CorvaPlayWindow::CBaseFileModel;
using CorvaPlayWindow::CEditTagFileModel;
using CorvaPlayWindow::CSearchCameraFileController;
using CorvaPlayWindow::CSearchLabelFileController;

TEST(BaseFileModelTest, ColumnsCarryTheirTitleWidthAndAlignment)
{
    CBaseFileModel model({CBaseFileModel::Index, CBaseFileModel::TagName});
    ASSERT_EQ(model.columnCount(), 2);
    const struct
    {
        const char* title;
        int width;
    } expected[] = {{"Index", 70}, {"Tag Name", 160}};
    for (int column = 0; column < 2; ++column) {
        SCOPED_TRACE(column);
        EXPECT_EQ(model.headerData(column, Qt::Horizontal, Qt::EditRole).toString(), expected[column].title);
        EXPECT_EQ(model.headerData(column, Qt::Horizontal, CorvaGUIToolkit::ColumnWidthRole).toInt(),
                  expected[column].width);
        EXPECT_EQ(model.headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 129);
    }
    EXPECT_EQ(model.GetColumnByColumnType(CBaseFileModel::TagName), 1);
    EXPECT_EQ(model.GetColumnByColumnType(CBaseFileModel::IndexWithCheckBox), -1);
    model.SetCheckBoxEnable(true);
    EXPECT_FALSE(model.GetFirstCheckStateIndex().isValid());
}

TEST(BaseFileModelTest, RowsAreRenumberedOnceTheEventLoopRuns)
{
    CBaseFileModel model({CBaseFileModel::Index});
    for (int i = 0; i < 3; ++i)
        model.appendRow(new QStandardItem("x"));
    QApplication::processEvents();
    model.removeRow(1);
    QApplication::processEvents();
    ASSERT_EQ(model.rowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(model.index(row, 0).data(Qt::EditRole).toString(), QString::number(row + 1));
        EXPECT_EQ(model.index(row, 0).data(CorvaGUIToolkit::RowNumberRole).toInt(), row + 1);
    }
}

// The tags "a1" to "a3" of the channel's recordings.
class BaseTagFileModelTest : public CRewindcoreSiteTest
{
protected:
    void SetUp() override
    {
        CRewindcoreSiteTest::SetUp();
        for (int i = 1; i <= 3; ++i)
            simsite::CSite::Instance()->Media().AddTag(kChannelGUID, kT0 + 100 * i, "a" + std::to_string(i));
        ASSERT_TRUE(m_records.SearchRecordFiles(&m_camera, kT0, kT0 + 3600));
        Settle();
        ASSERT_TRUE(m_records.GetFiles(m_files));
    }

    static void Settle()
    {
        ASSERT_TRUE(Advance(kConnectDelayMs));
        QApplication::processEvents();
    }

    void Search()
    {
        ASSERT_TRUE(m_labels.SearchLabelFiles(&m_camera, m_files, std::string()));
        Settle();
    }

    static std::vector<std::string> Names(const QAbstractItemModel& model)
    {
        std::vector<std::string> names;
        for (int row = 0; row < model.rowCount(); ++row)
            names.push_back(model.index(row, 1).data().toString().toStdString());
        return names;
    }

    CSearchCameraFileController m_records;
    CSearchLabelFileController m_labels;
    std::vector<Rewindcore::CPlaybackFile*> m_files;
};

TEST_F(BaseTagFileModelTest, AModelMadeAfterASearchShowsItsTagsAndFollowsTheNext)
{
    Search();
    CEditTagFileModel model(&m_labels);
    EXPECT_EQ(Names(model), (std::vector<std::string>{"a1", "a2", "a3"}));
    EXPECT_EQ(model.index(0, 2).data().toString(),
              QDateTime::fromSecsSinceEpoch(kT0 + 100).toString("yyyy-MM-dd hh:mm:ss"));
    EXPECT_EQ(model.index(0, 5).data(CorvaGUIToolkit::LocatingTimeRole).toLongLong(), kT0 + 100);
    ASSERT_TRUE(m_labels.SearchLabelFiles(&m_camera, m_files, "a2"));
    ASSERT_TRUE(Advance(0));
    QApplication::processEvents();
    EXPECT_EQ(model.rowCount(), 0) << "a running search shows nothing";
    Settle();
    EXPECT_EQ(Names(model), (std::vector<std::string>{"a2"}));
}

TEST_F(BaseTagFileModelTest, RowsFollowInsertionsRenamesAndDeletionsOneByOne)
{
    Search();
    CEditTagFileModel model(&m_labels);
    // A playback of the channel gives the stream the tag is set on.
    Rewindcore::CPlaybackCamera playback;
    ASSERT_TRUE(playback.SetParams(nullptr, &m_camera, m_files));
    Rewindcore::PlaybackParam from;
    from.tmStart = kT0 + 100;
    ASSERT_TRUE(playback.StartSequencePlayback(from));
    const unsigned int added = m_labels.InsertLabelFile(kT0 + 150, playback.GetStreamHandle(), "b");
    ASSERT_NE(added, CSearchLabelFileController::kNoLabel);
    QApplication::processEvents();
    std::vector<Rewindcore::CPlaybackFile*> tags;
    ASSERT_TRUE(m_labels.GetFiles(tags));
    ASSERT_EQ(static_cast<std::size_t>(model.rowCount()), tags.size());
    for (std::size_t row = 0; row < tags.size(); ++row)
        EXPECT_EQ(Names(model)[row], tags[row]->GetFileName()) << row;
    EXPECT_EQ(model.index(model.rowCount() - 1, 0).data().toString(), QString::number(model.rowCount()));

    ASSERT_TRUE(model.ModifyLabelName(0, "renamed"));
    EXPECT_EQ(Names(model).front(), "renamed");
    ASSERT_TRUE(model.DeleteLabel(0));
    QApplication::processEvents();
    ASSERT_TRUE(m_labels.GetFiles(tags));
    EXPECT_EQ(static_cast<std::size_t>(model.rowCount()), tags.size());
    EXPECT_EQ(model.index(0, 0).data().toString(), "1");
}

TEST_F(BaseTagFileModelTest, AGoneSearchLeavesTheRowsAndRefusesEdits)
{
    auto labels = std::make_unique<CSearchLabelFileController>();
    ASSERT_TRUE(labels->SearchLabelFiles(&m_camera, m_files, std::string()));
    Settle();
    CEditTagFileModel model(labels.get());
    labels.reset();
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_FALSE(model.DeleteLabel(0));
    EXPECT_FALSE(model.ModifyLabelName(0, "x"));
}

}  // namespace base_tag_file_model_test
