// The tag editing dialog over a tag search of the simulated recorder: its
// title follows the search's camera, and its icons rename, delete and play
// from a tag.
#include "CorvaPlayWindow/ui/Playback/PlaybackEditTag.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QAbstractItemView>

#include <string>
#include <vector>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/TagEditDialog.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaPlayWindow/controller/Playback/SearchFileController.h"
#include "CorvaPlayWindow/ui/Playback/BaseTagFileModel.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/InformationNotice.h"
#include "platform/Rewindcore/RewindcoreSite.h"
#include "support/Screenshot.h"

namespace playback_edit_tag_test {

using namespace rewindcore_site;
using CorvaGUIToolkit::CDialogScript;
using CorvaPlayWindow::CEditTagFileModel;
using CorvaPlayWindow::CPlaybackEditTag;
using CorvaPlayWindow::CSearchCameraFileController;
using CorvaPlayWindow::CSearchLabelFileController;

constexpr int kEditColumn = 3;
constexpr int kDeleteColumn = 4;
constexpr int kLocatingColumn = 5;

// The tags "a1" to "a3" of the channel, found by the tag search.
class PlaybackEditTagTest : public CRewindcoreSiteTest
{
protected:
    void SetUp() override
    {
        CRewindcoreSiteTest::SetUp();
        CDialogScript::Clear();
        for (int i = 1; i <= 3; ++i)
            simsite::CSite::Instance()->Media().AddTag(kChannelGUID, kT0 + 100 * i, "a" + std::to_string(i));
        ASSERT_TRUE(m_records.SearchRecordFiles(&m_camera, kT0, kT0 + 3600));
        Settle();
        ASSERT_TRUE(m_records.GetFiles(m_files));
        ASSERT_TRUE(m_labels.SearchLabelFiles(&m_camera, m_files, std::string()));
        Settle();
    }

    void TearDown() override
    {
        EXPECT_EQ(CDialogScript::PendingCount(), 0);
        CDialogScript::Clear();
        Information().CloseAllNotices();
        CRewindcoreSiteTest::TearDown();
    }

    static void Settle()
    {
        ASSERT_TRUE(Advance(kConnectDelayMs));
        QApplication::processEvents();
    }

    static Dataloom::CInformationMgr& Information()
    {
        return *CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance();
    }

    static QStringList Notices()
    {
        QStringList texts;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (const auto* notice = qobject_cast<Dataloom::CInformationNotice*>(widget))
                texts << notice->GetText();
        }
        return texts;
    }

    // What the table's click on a cell delivers.
    static void Click(CPlaybackEditTag& dialog, int row, int column)
    {
        const QModelIndex cell = dialog.GetModel()->index(row, column);
        ASSERT_TRUE(QMetaObject::invokeMethod(&dialog, "OnClickAction", Q_ARG(QModelIndex, cell)));
    }

    CSearchCameraFileController m_records;
    CSearchLabelFileController m_labels;
    std::vector<Rewindcore::CPlaybackFile*> m_files;
};

TEST_F(PlaybackEditTagTest, TheTitleNamesTheSearchedCamera)
{
    CPlaybackEditTag dialog(&m_labels);
    EXPECT_EQ(dialog.GetTitle(), "Edit Tag(Gate)");
    corvane::test::Screenshot("playback-edit-tag", &dialog);
    CSearchLabelFileController idle;
    CPlaybackEditTag without(&idle);
    EXPECT_EQ(without.GetTitle(), "Edit Tag");
}

TEST_F(PlaybackEditTagTest, TheLocatingIconPlaysFromTheTagsTimeAndOtherCellsDoNothing)
{
    CPlaybackEditTag dialog(&m_labels);
    std::vector<time_t> times;
    QObject::connect(&dialog, &CPlaybackEditTag::SignalSetPlaybackTime,
                     [&times](time_t time) { times.push_back(time); });
    Click(dialog, 1, kLocatingColumn);
    for (int column = 0; column < 3; ++column)
        Click(dialog, 1, column);
    EXPECT_EQ(times, (std::vector<time_t>{kT0 + 200}));
    EXPECT_EQ(dialog.GetModel()->rowCount(), 3);
}

TEST_F(PlaybackEditTagTest, TheDeleteIconDeletesAtOnceAndTheRowsAreRenumbered)
{
    CPlaybackEditTag dialog(&m_labels);
    Click(dialog, 0, kDeleteColumn);
    QApplication::processEvents();
    ASSERT_EQ(dialog.GetModel()->rowCount(), 2);
    EXPECT_EQ(dialog.GetModel()->index(0, 1).data().toString(), "a2");
    EXPECT_EQ(dialog.GetModel()->index(0, 0).data().toString(), "1");
    EXPECT_TRUE(Notices().contains("Gate delete label successful.")) << Notices().join('|').toStdString();
}

TEST_F(PlaybackEditTagTest, TheEditIconRenamesTheTagOfTheCurrentRow)
{
    CPlaybackEditTag dialog(&m_labels);
    CEditTagFileModel& model = *dialog.GetModel();
    auto* table = dialog.findChild<QAbstractItemView*>("m_pViewLog");
    ASSERT_NE(table, nullptr);
    table->setCurrentIndex(model.index(2, kEditColumn));
    QString shownName;
    CDialogScript::Push({"CTagEditDialog", std::nullopt, [&shownName](CorvaGUIToolkit::CBaseDialog& shown) {
                             auto& input = static_cast<CorvaGUIToolkit::CTagEditDialog&>(shown);
                             shownName = input.GetInputText();
                             input.SetInputText("gate opened");
                             input.GetConfirmBtn()->click();
                         }});
    Click(dialog, 2, kEditColumn);
    EXPECT_EQ(shownName, "a3");
    EXPECT_EQ(model.index(2, 1).data().toString(), "gate opened");
    EXPECT_TRUE(Notices().contains("Gate modify label successful.")) << Notices().join('|').toStdString();
}

TEST_F(PlaybackEditTagTest, AnEmptyTagNameIsRefused)
{
    CorvaGUIToolkit::CTagEditDialog input;
    std::vector<QString> saved;
    QObject::connect(&input, &CorvaGUIToolkit::CTagEditDialog::SignalSaveInput,
                     [&saved](const QString&, const QString& name) { saved.push_back(name); });
    input.SetTitle("Add Custom Tag");
    input.SetTagTime("2023-11-14 22:15:00");
    input.SetInputText("gate opened");
    corvane::test::Screenshot("playback-add-custom-tag", &input);
    input.SetInputText("  ");
    input.GetConfirmBtn()->click();
    EXPECT_TRUE(saved.empty());
    input.SetInputText(" car ");
    input.GetConfirmBtn()->click();
    EXPECT_EQ(saved, (std::vector<QString>{"car"}));
}

}  // namespace playback_edit_tag_test
