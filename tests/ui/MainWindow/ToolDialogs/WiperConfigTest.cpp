#include "ui/MainWindow/ToolDialogs/WiperConfig.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTreeView>

#include "CorvaGUIToolkit/ChaseDialog.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "Dataloom/InformationMgr.h"
#include "SimulatedSite/Site.h"
#include "logical/Entity/GroupManager.h"
#include "logical/PublicInterface/IAbstractPTZ.h"
#include "logical/PublicInterface/ICamera.h"
#include "logical/RunningLoops.h"
#include "support/HeldSiteCall.h"
#include "support/Screenshot.h"
#include "ui/Public/PublicWidget/CheckedEncodeGroupModel.h"
#include "ui/ResourceManage/ResourceOperatorTest.h"

namespace wiper_config_test {

using simsite::SdkCall;

// The resource site's cameras (Door, Desk and Yard of the lobby recorder,
// Gate of the yard recorder); Door, Desk and Gate have a PTZ at the site, so
// the yard camera's wiper command is refused.
class WiperConfigTest : public resource_operator_test::ResourceOperatorTest
{
protected:
    void SetUp() override
    {
        ResourceOperatorTest::SetUp();
        for (const simsite::ChannelRef& channel :
             {simsite::ChannelRef{"REC-1", 1}, simsite::ChannelRef{"REC-1", 2}, simsite::ChannelRef{"REC-2", 1}}) {
            simsite::PTZChannelInfo info;
            info.channel = channel;
            Site().PTZ().SetChannel(info);
        }
        m_pDialog = std::make_unique<CWiperConfig>(&m_window);
        for (const char* camera :
             {"Door_Lobby Recorder", "Desk_Lobby Recorder", "Yard_Lobby Recorder", "Gate_Yard Recorder"})
            Ptz(camera)->SetWiper(false);
        Site().ClearJournal();
    }

    void TearDown() override
    {
        m_pDialog.reset();
        ResourceOperatorTest::TearDown();
    }

    CCheckedEncodeGroupModel& Cameras() const
    {
        return *static_cast<CCheckedEncodeGroupModel*>(
            m_pDialog->findChild<QTreeView*>("m_pTableChannelList")->model());
    }
    corvane::IAbstractPTZ* Ptz(const char* camera) const
    {
        corvane::ICamera* found = Cameras().FindCameraByCameraID(CameraID(camera));
        return found ? found->GetAbstractPTZ() : nullptr;
    }
    void Tick(const std::vector<const char*>& cameras)
    {
        std::vector<unsigned int> ids;
        for (const char* camera : cameras)
            ids.push_back(CameraID(camera));
        Cameras().SetCheckedCameras(ids);
    }
    void Press(const char* button) { m_pDialog->findChild<QPushButton*>(button)->click(); }

    // The wiper commands sent: channel GUID's device and number, stop flag.
    static std::vector<std::string> Commands()
    {
        std::vector<std::string> commands;
        for (const SdkCall& call : Site().GetCalls("Livecore.PTZ.Control")) {
            const std::optional<simsite::ElementView> channel = Site().FindElement(call.arguments[0]);
            commands.push_back(channel->element.name + " " + call.arguments[1] + " " + call.arguments[2] + " " +
                               call.arguments[3]);
        }
        return commands;
    }

    QWidget m_window;
    std::unique_ptr<CWiperConfig> m_pDialog;
};

TEST_F(WiperConfigTest, TheDialogShowsTheGroupTreeAndItsButtons)
{
    EXPECT_EQ(m_pDialog->GetTitle(), "Batch Wiper Control");
    EXPECT_EQ(m_pDialog->size(), QSize(400, 400));
    EXPECT_FALSE(m_pDialog->GetConfirmBtn()->isVisibleTo(m_pDialog.get()));
    EXPECT_EQ(m_pDialog->GetCancelBtn()->text(), "Close");
    EXPECT_EQ(m_pDialog->findChild<QPushButton*>("m_pBtnStartWiper")->text(), "Wiper On");
    EXPECT_EQ(m_pDialog->findChild<QPushButton*>("m_pBtnStopWiper")->text(), "Wiper Off");
    EXPECT_TRUE(Cameras().GetCheckedCameras().empty());
    EXPECT_EQ(Cameras().headerData(0, Qt::Horizontal).toString(), "All");
    Tick({"Door_Lobby Recorder", "Gate_Yard Recorder"});
    m_pDialog->findChild<QTreeView*>("m_pTableChannelList")->expandAll();
    corvane::test::Screenshot(QStringLiteral("batch-wiper"), m_pDialog.get());
}

// Every ticked camera gets the command; the one that refuses is named in the
// one notice and its wiper is recorded off.
TEST_F(WiperConfigTest, WiperOnSwitchesEveryTickedCameraAndNamesTheRefusals)
{
    Tick({"Door_Lobby Recorder", "Yard_Lobby Recorder", "Gate_Yard Recorder"});
    Press("m_pBtnStartWiper");

    EXPECT_EQ(Commands(), (std::vector<std::string>{"Door 3 0 4", "Yard 3 0 4", "Gate 3 0 4"}));
    EXPECT_TRUE(Ptz("Door_Lobby Recorder")->IsWiper());
    EXPECT_FALSE(Ptz("Yard_Lobby Recorder")->IsWiper());
    EXPECT_TRUE(Ptz("Gate_Yard Recorder")->IsWiper());
    EXPECT_TRUE(Site().PTZ().Find({"REC-2", 1})->wiper);
    EXPECT_EQ(Events(), QStringList{"Yard_Lobby Recorder Failed to enable the wiper."});

    Press("m_pBtnStopWiper");
    EXPECT_EQ(Commands().size(), 6u);
    EXPECT_EQ(Commands()[5], "Gate 3 1 4");
    EXPECT_FALSE(Ptz("Door_Lobby Recorder")->IsWiper());
    EXPECT_FALSE(Site().PTZ().Find({"REC-2", 1})->wiper);
    EXPECT_EQ(Events().size(), 1) << "a refused stop is not told";
}

TEST_F(WiperConfigTest, SeveralRefusalsAreNamedInListOrder)
{
    Site().ScriptOutcome("Livecore.PTZ.Control", simsite::Outcome::Failure(7));
    Tick({"Door_Lobby Recorder", "Desk_Lobby Recorder", "Yard_Lobby Recorder"});
    Press("m_pBtnStartWiper");
    EXPECT_EQ(Events(), QStringList{"Door_Lobby Recorder, Yard_Lobby Recorder Failed to enable the wiper."});
    EXPECT_TRUE(Ptz("Desk_Lobby Recorder")->IsWiper());
}

// A camera the operator may not steer is left out (the library tells why);
// one that is gone is skipped and named, and the run goes on.
TEST_F(WiperConfigTest, CamerasWithoutTheRightOrAChannelAreSkipped)
{
    Tick({"Door_Lobby Recorder", "Desk_Lobby Recorder", "Gate_Yard Recorder"});
    m_operator.refused = {corvane::Permission::PTZControl};
    Press("m_pBtnStartWiper");
    EXPECT_TRUE(Commands().empty());
    EXPECT_FALSE(OpenNotices().isEmpty()) << "the refusal is told";
    CloseNotices();

    // Deleted while its row still waits to leave the tree: the camera answers
    // as deleted, without its channel.
    m_operator.refused.clear();
    ASSERT_TRUE(Tree().DeleteCamera(CameraID("Desk_Lobby Recorder")));
    corvane::test::CRunningLoops::Flush();
    ASSERT_EQ(Cameras().GetCheckedCameras().size(), 3u);
    Press("m_pBtnStartWiper");
    EXPECT_EQ(Commands(), (std::vector<std::string>{"Door 3 0 4", "Gate 3 0 4"}));
    EXPECT_EQ(Events(), QStringList{"Desk_Lobby Recorder Failed to enable the wiper."});
}

TEST_F(WiperConfigTest, TheTicksStayBetweenUses)
{
    Tick({"Gate_Yard Recorder"});
    m_pDialog->show();
    m_pDialog->GetCancelBtn()->click();
    EXPECT_FALSE(m_pDialog->isVisible());
    m_pDialog->show();
    EXPECT_EQ(Cameras().GetCheckedCameras(), std::vector<unsigned int>{CameraID("Gate_Yard Recorder")});
    Press("m_pBtnStartWiper");
    EXPECT_EQ(Commands(), std::vector<std::string>{"Gate 3 0 4"});
}

// The commands leave the GUI thread: while a camera keeps the run waiting,
// the wait dialog is up.
TEST_F(WiperConfigTest, ASlowCameraLeavesTheGuiAnswering)
{
    bool waiting = false;
    corvane::test::CHeldSiteCall held(Site(), "Livecore.PTZ.Control", [&] {
        const auto* wait = m_pDialog->findChild<CorvaGUIToolkit::CChaseDialog*>();
        waiting = wait && wait->isVisible() && wait->GetText() == "Loading...";
    });
    Tick({"Door_Lobby Recorder"});
    held.Watch();
    Press("m_pBtnStartWiper");
    EXPECT_TRUE(held.Looked());
    EXPECT_TRUE(waiting);
    EXPECT_TRUE(Ptz("Door_Lobby Recorder")->IsWiper());
}

}  // namespace wiper_config_test
