#include "ui/AlarmEvent/MultiAuthRemoteController.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "platform/Dataloom/ClientControllerSite.h"
#include "logical/ACCEventManage/MultiAuthEventFixture.h"

namespace corvane::test {
namespace multi_auth_remote_controller_test {

using CorvaGUIToolkit::CDialogScript;
using Corvane::CMultiAuthRemoteController;
using Corvane::EventProcessEnum;

const char kGreen[] = "color: rgb(0, 170, 0);";
const char kRed[] = "color: rgb(255, 0, 0);";

// The door window over the multi-authentication site, shown, with the
// manager's notices carried to it as the GUI thread's event loop does.
class MultiAuthRemoteControllerTest : public MultiAuthEventFixture
{
protected:
    void SetUp() override
    {
        MultiAuthEventFixture::SetUp();
        CDialogScript::Clear();
        Dataloom::CInformationMgr().ClearEventList();
        m_operator.granted = {client_controller_site::Right::AccessControllerConfig};
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance()->InitController(&m_system, nullptr,
                                                                                               nullptr, nullptr);
        m_window = std::make_unique<CMultiAuthRemoteController>(nullptr);
        m_window->show();
    }
    void TearDown() override
    {
        m_window.reset();
        Dataloom::CInformationMgr().CloseAllNotices();
        CDialogScript::Clear();
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
        MultiAuthEventFixture::TearDown();
    }

    // Runs the notices posted so far in the window.
    static void Deliver()
    {
        Flush();
        QCoreApplication::processEvents();
    }
    EventPtr Request(int doorNo, std::time_t age = 0)
    {
        EventPtr event = Events().CreateMultiAuthEvent(DoorGuid(doorNo), static_cast<long>(kNow - age));
        Deliver();
        return event;
    }

    QString Text(const char* label) const { return m_window->findChild<QLabel*>(label)->text(); }
    QString Style(const char* label) const { return m_window->findChild<QLabel*>(label)->styleSheet(); }
    QPushButton* Button(const char* name) const { return m_window->findChild<QPushButton*>(name); }
    QPushButton* OpenDoor() const { return m_window->GetConfirmBtn(); }
    QPushButton* Ignore() const { return m_window->GetCancelBtn(); }
    void Click(QPushButton* button)
    {
        button->click();
        Deliver();
    }
    void Tick()
    {
        ASSERT_TRUE(QMetaObject::invokeMethod(m_window.get(), "OnTimeOut"));
        Deliver();
    }

    client_controller_site::COperator m_operator;
    client_controller_site::COperatorSystem m_system{m_operator};
    std::unique_ptr<CMultiAuthRemoteController> m_window;
};

TEST_F(MultiAuthRemoteControllerTest, ARequestIsShownWithItsDoorDeviceTimeAndCountdown)
{
    EXPECT_EQ(m_window->GetTitle(), "Multiple Authentication Remote Controller");
    EXPECT_EQ(OpenDoor()->text(), "Open Door");
    EXPECT_EQ(Ignore()->text(), "Ignore");
    EXPECT_EQ(Text("m_pLabelDoor"), "Door Name:");
    EXPECT_FALSE(m_window->findChild<QTimer*>()->isActive());

    Request(2, 4);

    EXPECT_EQ(Text("m_pLabelDoorName"), "Door 2");
    EXPECT_EQ(Text("m_pLabelDevName"), kDeviceName);
    EXPECT_EQ(Text("m_pLabelArriveTime"),
              QDateTime::fromSecsSinceEpoch(kNow - 4).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    EXPECT_EQ(Text("m_pLabelExpireTime"), "Please process this request in 6 second");
    EXPECT_EQ(Style("m_pLabelExpireTime"), kGreen);
    EXPECT_EQ(Text("m_pLabelPage"), "1/1");
    EXPECT_TRUE(OpenDoor()->isEnabled());
    EXPECT_TRUE(Ignore()->isEnabled());
    EXPECT_FALSE(Button("pPreviousBtn")->isEnabled());
    EXPECT_FALSE(Button("pNextBtn")->isEnabled());
    EXPECT_TRUE(m_window->findChild<QTimer*>()->isActive());

    Request(3);
    EXPECT_EQ(Text("m_pLabelDoorName"), "Door 2") << "a new request does not take over an open one";
    EXPECT_EQ(Text("m_pLabelPage"), "1/2");
    EXPECT_TRUE(Button("pNextBtn")->isEnabled());
}

TEST_F(MultiAuthRemoteControllerTest, ThePagerStepsThroughEveryRequestWithoutWrapping)
{
    Request(1);
    Request(2);
    Request(3);
    const struct
    {
        const char* button;
        const char* page;
        const char* door;
        bool previous;
        bool next;
    } steps[] = {
        {"pPreviousBtn", "1/3", "Door 1", false, true},  // nothing before the first
        {"pNextBtn", "2/3", "Door 2", true, true},      {"pNextBtn", "3/3", "Door 3", true, false},
        {"pNextBtn", "3/3", "Door 3", true, false},  // nothing after the last
        {"pPreviousBtn", "2/3", "Door 2", true, true},
    };
    for (const auto& step : steps) {
        Click(Button(step.button));
        EXPECT_EQ(Text("m_pLabelPage"), step.page) << step.button;
        EXPECT_EQ(Text("m_pLabelDoorName"), step.door) << step.button;
        EXPECT_EQ(Button("pPreviousBtn")->isEnabled(), step.previous) << step.page;
        EXPECT_EQ(Button("pNextBtn")->isEnabled(), step.next) << step.page;
    }
}

TEST_F(MultiAuthRemoteControllerTest, TheCountdownTimesARequestOutAndTheWindowStaysOnIt)
{
    Request(1, kDoorTimeout - 2);
    Request(2);

    Tick();
    EXPECT_EQ(Text("m_pLabelExpireTime"), "Please process this request in 1 second");
    Tick();

    EXPECT_EQ(Text("m_pLabelDoorName"), "Door 1");
    EXPECT_EQ(Text("m_pLabelExpireTime"), "Timeout");
    EXPECT_EQ(Style("m_pLabelExpireTime"), kRed);
    EXPECT_FALSE(OpenDoor()->isEnabled());
    EXPECT_FALSE(Ignore()->isEnabled());
    int pos = 0;
    EXPECT_EQ(Events().GetNextValidMultiAuthEvent("", pos)->GetInterval(), kDoorTimeout - 2);
}

TEST_F(MultiAuthRemoteControllerTest, IgnoringMovesOnToTheNextOpenRequestAndWrapsToTheStart)
{
    Request(1);
    Request(2);
    Request(3);
    Click(Button("pNextBtn"));
    Click(Button("pNextBtn"));

    Click(Ignore());
    EXPECT_EQ(Text("m_pLabelDoorName"), "Door 1") << "wrapped to the start";
    EXPECT_EQ(Text("m_pLabelPage"), "1/3");
    Click(Ignore());
    EXPECT_EQ(Text("m_pLabelDoorName"), "Door 2");
    Click(Ignore());

    EXPECT_EQ(Text("m_pLabelDoorName"), "Door 2") << "no open request left: the ignored one stays";
    EXPECT_EQ(Text("m_pLabelExpireTime"), "Ignored");
    EXPECT_EQ(Style("m_pLabelExpireTime"), kRed);
    EXPECT_FALSE(OpenDoor()->isEnabled());
    EXPECT_FALSE(Ignore()->isEnabled());
    EXPECT_EQ(Events().GetValidEventCount(), 0);
}

TEST_F(MultiAuthRemoteControllerTest, OpeningTheDoorSwitchesItOnTheDeviceOrLeavesTheRequestOpen)
{
    const EventPtr request = Request(2);
    m_site.AccessHosts().SetObjectFailure(kDeviceGuid, simsite::ElementKind::Door, 2, Portico::kPorticoErrTimeout);

    Click(OpenDoor());
    EXPECT_EQ(m_site.AccessHosts().GetDoorState(kDeviceGuid, 2), simsite::DoorState::Closed);
    EXPECT_TRUE(request->EventEnable());
    EXPECT_TRUE(OpenDoor()->isEnabled());
    EXPECT_TRUE(Ignore()->isEnabled());
    const QStringList told = Dataloom::CInformationMgr().GetEventList();
    EXPECT_TRUE(!told.isEmpty() && told.back().contains("Failed to open the door")) << told.join('|').toStdString();

    m_site.AccessHosts().SetObjectFailure(kDeviceGuid, simsite::ElementKind::Door, 2, 0);
    Click(OpenDoor());
    EXPECT_EQ(m_site.AccessHosts().GetDoorState(kDeviceGuid, 2), simsite::DoorState::Open);
    EXPECT_EQ(request->GetEventProcessResult(), EventProcessEnum::Processed);
    EXPECT_EQ(Text("m_pLabelExpireTime"), "Processed");
    EXPECT_EQ(Style("m_pLabelExpireTime"), kGreen);
}

// Opening a door is a door operation: without that right the door stays shut,
// the request stays open and the operator is told.
TEST_F(MultiAuthRemoteControllerTest, OpeningTheDoorNeedsTheDoorOperationRight)
{
    const EventPtr request = Request(2);
    m_operator.granted.clear();
    Click(OpenDoor());
    EXPECT_EQ(m_site.AccessHosts().GetDoorState(kDeviceGuid, 2), simsite::DoorState::Closed);
    EXPECT_TRUE(request->EventEnable());
    ASSERT_FALSE(m_operator.asked.empty());
    EXPECT_EQ(m_operator.asked.back().right, client_controller_site::Right::AccessControllerConfig);
    EXPECT_EQ(m_operator.asked.back().iParam, corvane::Permission::DoorOperation);
    const QStringList told = Dataloom::CInformationMgr().GetEventList();
    EXPECT_TRUE(told.isEmpty() || !told.back().contains("Failed to open the door"));
}

TEST_F(MultiAuthRemoteControllerTest, WithNoRequestShownTheButtonsDoNothing)
{
    for (QPushButton* button : {OpenDoor(), Ignore(), Button("pPreviousBtn"), Button("pNextBtn")})
        Click(button);
    EXPECT_EQ(Events().GetEventCount(), 0);
    EXPECT_EQ(Text("m_pLabelDoorName"), "");
    EXPECT_TRUE(Notices().empty());
}

TEST_F(MultiAuthRemoteControllerTest, ClosingAsksOnlyForOpenRequestsAndThenEmptiesTheList)
{
    Request(1);
    const EventPtr handled = Request(2);
    Click(Button("pNextBtn"));
    Click(OpenDoor());
    Request(3);
    Notices();

    CDialogScript::Push(0);
    Click(m_window->GetCloseBtn());
    EXPECT_TRUE(m_window->isVisible()) << "declined: nothing changes";
    EXPECT_EQ(Events().GetEventCount(), 3);

    CDialogScript::Push(1);
    Click(m_window->GetCloseBtn());
    EXPECT_FALSE(m_window->isVisible());
    EXPECT_EQ(Events().GetEventCount(), 0);
    EXPECT_EQ(handled->GetEventProcessResult(), EventProcessEnum::Processed);
    EXPECT_EQ(Notices().size(), 2u) << "the two open requests were ignored";
    EXPECT_EQ(Text("m_pLabelPage"), "0/0");
    EXPECT_FALSE(Button("pPreviousBtn")->isEnabled());
    EXPECT_FALSE(Button("pNextBtn")->isEnabled());
    EXPECT_FALSE(m_window->findChild<QTimer*>()->isActive());

    m_window->show();
    Click(m_window->GetCloseBtn());
    EXPECT_FALSE(m_window->isVisible());
    EXPECT_EQ(CDialogScript::Journal().size(), 2u) << "no question without open requests";
}

}  // namespace multi_auth_remote_controller_test
}  // namespace corvane::test
