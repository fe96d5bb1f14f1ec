// The face-comparison alarm page's descriptor as the page host drives it:
// no page before InitUi, one page after it, alarm display on while the tab
// is open, and the tab held open while the page shows live video.
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlarmFaceContrastInterface.h"

#include <gtest/gtest.h>

#include <QSortFilterProxyModel>

#include "FaceContrastAlarmPageFixture.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FCtrastTreeView.h"

namespace face_contrast_page_test {

class AlarmFaceContrastInterfaceTest : public CFaceContrastPageFixture
{
protected:
    void TearDown() override
    {
        m_descriptor.reset();
        CFaceContrastPageFixture::TearDown();
    }

    CAlameForFaceContrastDlg* View() const
    {
        return qobject_cast<CAlameForFaceContrastDlg*>(m_descriptor->GetOperatorView());
    }

    void StartLiveView(const std::string& channel)
    {
        auto* tree = View()->findChild<CFCtrastTreeView*>(QStringLiteral("pCameraTreeViewWidget"));
        auto* proxy = qobject_cast<QSortFilterProxyModel*>(tree->GetModel());
        emit tree->SignalItemDoubleClicked(proxy->mapFromSource(CameraRow(Cam(channel))));
        Settle(kConnectDelayMs);
    }

    std::unique_ptr<Corvane::CAlarmFaceContrastInterface> m_descriptor =
        std::make_unique<Corvane::CAlarmFaceContrastInterface>();
};

TEST_F(AlarmFaceContrastInterfaceTest, BeforeInitUiThereIsNoPageAndNothingToDo)
{
    EXPECT_EQ(m_descriptor->GetOperatorView(), nullptr) << "the host opens no tab";
    EXPECT_TRUE(m_descriptor->ShowView());
    EXPECT_FALSE(m_descriptor->IsWorking());
    m_descriptor->HideView();
    m_descriptor->StopWorking();
    m_descriptor->Close();
    EXPECT_EQ(m_descriptor->GetOperatorView(), nullptr);
}

TEST_F(AlarmFaceContrastInterfaceTest, NamesItsFrameAndEntries)
{
    EXPECT_EQ(m_descriptor->GetFrameID(), QStringLiteral("AlarmFaceContrast"));
    EXPECT_EQ(m_descriptor->GetPanelName(), QStringLiteral("Face Picture Comparison Alarm"));
    EXPECT_EQ(m_descriptor->GetTabName(), m_descriptor->GetPanelName());
    EXPECT_EQ(m_descriptor->GetMenuName(), m_descriptor->GetPanelName());
    EXPECT_EQ(m_descriptor->GetPanelDescription(), QStringLiteral("Display Face Picture Comparison Alarm Info."));
    EXPECT_EQ(m_descriptor->GetWorkInfomation(), QStringLiteral("The live view is in process."));
    for (const QPixmap& icon : {m_descriptor->GetPanelIcon(), m_descriptor->GetTabIcon(), m_descriptor->GetMenuIcon()})
        EXPECT_FALSE(icon.isNull());
}

TEST_F(AlarmFaceContrastInterfaceTest, InitUiMakesOnePageThatTheTabShowsAndHides)
{
    m_descriptor->InitUi();
    CAlameForFaceContrastDlg* page = View();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->parent(), nullptr);
    page->SetAlarmInterval(kTimerNeverFiresMs);
    m_descriptor->InitUi();
    EXPECT_EQ(View(), page) << "a second InitUi keeps the page";
    page->show();

    ASSERT_TRUE(m_descriptor->ShowView());
    Emit(Pulse(kFaceComparison, Cam("Roof"), 2));
    EXPECT_EQ(page->ContrastQueueSize(), 1) << "the open tab shows alarms";

    StartLiveView("Roof");
    EXPECT_TRUE(m_descriptor->IsWorking()) << "the host asks before closing the tab";
    m_descriptor->StopWorking();
    EXPECT_FALSE(m_descriptor->IsWorking());

    StartLiveView("Roof");
    m_descriptor->HideView();
    EXPECT_FALSE(m_descriptor->IsWorking()) << "a closed tab stops its live views";
    Emit(Pulse(kFaceComparison, Cam("Roof"), 2));
    EXPECT_EQ(page->ContrastQueueSize(), 1) << "a closed tab drops new alarms";

    ASSERT_TRUE(m_descriptor->ShowView());
    EXPECT_FALSE(m_descriptor->IsWorking()) << "opening again starts no live view";
}

}  // namespace face_contrast_page_test
