// What the operator sees of the live-view page besides the pictures: the
// camera tree's icons on a selected row, and the state bars of the page's
// video windows.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QLabel>

#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayStateBar.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayWindow.h"
#include "LiveViewApp/CameraTreeModel.h"
#include "LiveViewApp/LiveViewView.h"
#include "LiveViewAppSite.h"

namespace live_view_looks_test {

using LiveViewApp::CLiveViewView;
using liveviewapp_site::kConnectDelayMs;

constexpr int kIconSide = 16;

QImage IconImage(const QIcon& icon, QIcon::Mode mode)
{
    return icon.pixmap(kIconSide, mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Pixels of the selected form that are not white with the normal form's alpha.
int NotWhiteSilhouette(const QImage& normal, const QImage& selected)
{
    int wrong = 0;
    for (int y = 0; y < normal.height(); ++y) {
        for (int x = 0; x < normal.width(); ++x) {
            const QRgb shown = selected.pixel(x, y);
            const bool white =
                qAlpha(shown) == 0 || (qRed(shown) == 255 && qGreen(shown) == 255 && qBlue(shown) == 255);
            wrong += white && qAlpha(shown) == qAlpha(normal.pixel(x, y)) ? 0 : 1;
        }
    }
    return wrong;
}

class LiveViewLooksTest : public liveviewapp_site::LiveViewAppSiteTest
{
protected:
    void SetUp() override
    {
        LiveViewAppSiteTest::SetUp();
        m_view = static_cast<CLiveViewView*>(Plugin().GetLiveViewPage()->GetOperatorView());
        ASSERT_NE(m_view, nullptr);
        m_view->resize(1000, 700);
        m_view->show();
        Advance(0);
    }

    CLiveViewView* m_view = nullptr;
};

// The style would tint a selected row's icon with the highlight, into which
// the blue camera vanishes.
TEST_F(LiveViewLooksTest, SelectedTreeRowsShowTheirIconsInWhite)
{
    const LiveViewApp::CCameraTreeModel& model = *m_view->CameraModel();
    for (const QModelIndex& row : {model.index(0, 0), CameraRow(model, "Door_Lobby Recorder")}) {
        SCOPED_TRACE(row.data().toString().toStdString());
        const QIcon icon = row.data(Qt::DecorationRole).value<QIcon>();
        const QImage normal = IconImage(icon, QIcon::Normal);
        const QImage selected = IconImage(icon, QIcon::Selected);
        ASSERT_FALSE(normal.isNull());
        ASSERT_EQ(selected.size(), normal.size());
        EXPECT_NE(selected, normal) << "the normal icon keeps its colours";
        EXPECT_EQ(NotWhiteSilhouette(normal, selected), 0);
    }
}

TEST_F(LiveViewLooksTest, APageWindowShowsItsStateBarOnceThereIsAStateToShow)
{
    ASSERT_TRUE(m_view->StartLiveView(CameraID("Door_Lobby Recorder"), 0));
    Advance(kConnectDelayMs);
    CStreamPlayWindow* window = m_view->Window(0);
    const auto* stateBar = window->findChild<CStreamPlayStateBar*>(QStringLiteral("Windows_m_pStateBar"));
    ASSERT_NE(stateBar, nullptr);
    EXPECT_FALSE(stateBar->isVisible()) << "nothing to show yet";

    window->OnLiveViewActionTriggered(CLiveViewMenuMgr::ActionRecord, -1, 1);
    Advance(kConnectDelayMs);
    EXPECT_TRUE(stateBar->isVisible());
    EXPECT_FALSE(stateBar->findChild<QLabel*>(QStringLiteral("m_pLabRecordState"))->isHidden())
        << "the recording shows";
}

}  // namespace live_view_looks_test
