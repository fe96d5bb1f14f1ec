#include "logical/Remote/SDKException.h"

#include <gtest/gtest.h>

#include "RecordingNetworkDataHub.h"

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QSignalSpy>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/PublicClientController.h"
#include "Portico/Portico.h"
#include "RunningLoops.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "logical/PublicInterface/INetworkDataHub.h"
#include "support/LogCapture.h"

namespace sdk_exception_test {

using corvane::AbstractMarbDeviceStruct;
using ControllerHolder = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>;

constexpr int kKnownLoginID = 21;
constexpr int kUnknownLoginID = 22;

// The maker-device plug-in's manager, as far as the log-out needs it: it knows
// the devices logged in on the simulated site.
class CSiteDeviceManager : public corvane::IAbstractMarbDeviceManager
{
public:
    int GetManagerType() const override { return corvane::DeviceManager::MarbDevice; }
    std::string GetPluginID() const override { return "MarbPlugin"; }

    bool GetAbstractDeviceStruct(AbstractMarbDeviceStruct& device, int userID) override
    {
        const auto found = simsite::CSite::Instance()->FindDevice(userID);
        if (!found)
            return false;
        device.UserID = userID;
        device.DeviceGUID = found->guid;
        device.DeviceName = found->name;
        return true;
    }

    bool CreateAbstractChannelCopys(std::vector<corvane::IAbstractChannel*>&, const std::string&) override
    {
        return false;
    }
    bool CreateAbstractChannelCopysEx(std::vector<corvane::IAbstractChannel*>&, const std::string&) override
    {
        return false;
    }
    bool CreateAbstractAlarmInputCopys(std::vector<corvane::IAbstractAlarmInput*>&, const std::string&) override
    {
        return false;
    }
    bool CreateAbstractACSDoorCopys(std::vector<corvane::IAbstractACSDoor*>&, const std::string&, int) override
    {
        return false;
    }
    bool CreateAbstractControllerCopys(std::vector<corvane::IAbstractController*>&, const std::string&) override
    {
        return false;
    }
    bool CreateAbstractRegionCopys(std::vector<corvane::IAbstractRegion*>&, const std::string&) override
    {
        return false;
    }
    bool CreateAbstractAlarmOutputCopys(std::vector<corvane::IAbstractAlarmOutput*>&, const std::string&, int) override
    {
        return false;
    }
    bool GetAbstractDeviceStructByDeviceGUID(AbstractMarbDeviceStruct&, const std::string&) override { return false; }
    bool GetAbstractChannelStruct(corvane::AbstractChannelStruct&, unsigned int, int) override { return false; }
    bool GetAbstractChannelStructs(std::vector<corvane::AbstractChannelStruct>&, int) override { return false; }
    bool GetAbstractChannelStructs(std::vector<corvane::AbstractChannelStruct>&, const std::string&) override
    {
        return false;
    }
    corvane::IAbstractMarbDevice* CreateAbstractMarbDeviceCopy(const std::string&) override { return nullptr; }
    void DestroyAbstractMarbDeviceCopy(corvane::IAbstractMarbDevice*) override {}
    corvane::IAbstractChannel* CreateAbstractChannelCopy(const std::string&) override { return nullptr; }
    bool DestroyAbstractChannelCopy(const corvane::IAbstractChannel*) override { return false; }
    bool DestroyAbstractAlarmInputCopy(const corvane::IAbstractAlarmInput*) override { return false; }
    bool DestroyAbstractDecodeOutputCopy(const corvane::IAbstractDecodeOutput*) override { return false; }
    bool DestroyAbstractRegionCopy(corvane::IAbstractRegion*) override { return false; }
    bool GetAbstractAlarmInputStruct(corvane::AbstractAlarmInputStruct&, unsigned int, int) override { return false; }
    bool GetAllAbstractAlarmInputStructs(std::vector<corvane::AbstractAlarmInputStruct>&, int) override
    {
        return false;
    }
    bool GetAbstractWirelessAlarmInputStructs(std::vector<corvane::AbstractAlarmInputStruct>&, int) override
    {
        return false;
    }
    bool GetAbstractHelpAlarmInputStruct(corvane::AbstractAlarmInputStruct&, int) override { return false; }
    bool GetAbstractDecodeOutputStruct(corvane::AbstractDecodeOutputStruct&, unsigned int, int) override
    {
        return false;
    }
    bool GetAbstractDecodeOutputStructs(std::vector<corvane::AbstractDecodeOutputStruct>&, int) override
    {
        return false;
    }
    bool GetAbstractRegionStruct(corvane::AbstractRegionStruct&, unsigned int, int) override { return false; }
};

using CRecordingHub = corvane::test::CRecordingNetworkDataHub;

class SDKExceptionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Site()->Reset();
        Site()->AddDevice(kKnownLoginID, simsite::DeviceInfo{"GUID-21", "Gate recorder", "10.0.0.21", 8000, 4});
        m_handler.InitException();
    }

    void TearDown() override
    {
        m_handler.UninitException();
        Registry()->SetIAbstractMarbDeviceManager(nullptr);
        Registry()->SetINetworkDataHub(nullptr);
        ControllerHolder::ReleaseInstance();
        Site()->Reset();
    }

    static simsite::CSite* Site() { return simsite::CSite::Instance(); }
    static corvane::CInterfaceSet* Registry() { return Foundry::CSingleton<corvane::CInterfaceSet>::Instance(); }

    // Raises the notification on the site and waits until its handling,
    // including the log-out task it may post, is over.
    static void RaiseAndWait(int source, std::uint32_t type, long loginID, long handle)
    {
        Site()->RaiseException({source, type, loginID, handle});
        Portico::Portico_WaitExceptionsDelivered();
        corvane::test::WaitForLoop(*corvane::test::CRunningLoops::NetSDK());
    }

    corvane::test::CRunningLoops m_loops;
    corvane::CSDKException m_handler;
    CSiteDeviceManager m_deviceManager;
    CRecordingHub m_hub;
};

TEST_F(SDKExceptionTest, EachNotificationTypeHasItsAction)
{
    enum Action
    {
        kNothing,
        kOfflineAlarm,
        kStopVoiceTalk,
        kPlaybackLog,
    };
    struct Case
    {
        int source;
        std::uint32_t type;
        Action action;
    };
    const Case cases[] = {
        {1, 0x8000, kNothing},     {2, 0x8001, kNothing},     {0, 0x8000, kOfflineAlarm}, {0, 0x8001, kStopVoiceTalk},
        {0, 0x8002, kPlaybackLog}, {0, 0x8005, kPlaybackLog}, {0, 0x8008, kPlaybackLog},  {0, 0x8010, kPlaybackLog},
        {0, 0x8009, kNothing},     {0, 0x800F, kNothing},     {0, 0x8011, kNothing},      {0, 0x7FFF, kNothing},
        {1, 0x8002, kNothing},
    };
    Registry()->SetIAbstractMarbDeviceManager(&m_deviceManager);
    Registry()->SetINetworkDataHub(&m_hub);
    CPublicClientController* controller = ControllerHolder::Instance();

    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "source " << c.source << ", type 0x" << std::hex << c.type);
        QSignalSpy offline(controller, &CPublicClientController::SignalSendDevicOfflineAlarm);
        QSignalSpy voiceTalk(controller, &CPublicClientController::SignalStopVoiceTalk);
        const std::size_t logoutsBefore = m_hub.LoggedOut().size();
        corvane::test::LogCapture log;

        RaiseAndWait(c.source, c.type, kKnownLoginID, 33);

        EXPECT_EQ(offline.count(), c.action == kOfflineAlarm ? 1 : 0);
        if (c.action == kOfflineAlarm) {
            EXPECT_EQ(offline.at(0), (QList<QVariant>{kKnownLoginID, 110000}));
        }
        EXPECT_EQ(m_hub.LoggedOut().size() - logoutsBefore, c.action == kOfflineAlarm ? 1u : 0u);
        EXPECT_EQ(voiceTalk.count(), c.action == kStopVoiceTalk ? 1 : 0);
        if (c.action == kStopVoiceTalk) {
            EXPECT_EQ(voiceTalk.at(0), (QList<QVariant>{kKnownLoginID, true}));
        }

        const bool exchangeLogged = log.Contains("INFO Vexl SDKExceptionCallBack EXCEPTION_EXCHANGE, use id: 21");
        const bool playbackLogged = log.Contains("INFO DLQ SDKExceptionCallBack EXCEPTION_PLAYBACK, Handle id: 33");
        EXPECT_EQ(exchangeLogged, c.action == kOfflineAlarm) << log.Text();
        EXPECT_EQ(playbackLogged, c.action == kPlaybackLog) << log.Text();
        if (c.action != kOfflineAlarm && c.action != kPlaybackLog) {
            EXPECT_EQ(log.Text(), "");
        }
    }
}

// The notice comes on the gateway's thread; a receiver on the GUI thread gets
// it queued, with the login ID and the offline alarm type.
TEST_F(SDKExceptionTest, ADroppedDeviceReachesAReceiverOfTheOfflineSignalOnTheGuiThread)
{
    Registry()->SetIAbstractMarbDeviceManager(&m_deviceManager);
    Registry()->SetINetworkDataHub(&m_hub);
    CPublicClientController* controller = ControllerHolder::Instance();
    QObject receiver;
    std::vector<std::pair<int, int>> received;
    QObject::connect(controller, &CPublicClientController::SignalSendDevicOfflineAlarm, &receiver,
                     [&received](corvane::UserID loginID, corvane::Alarm::AlarmType type) {
                         received.emplace_back(loginID, int(type));
                     });

    RaiseAndWait(0, Portico::kExceptionExchange, kKnownLoginID, -1);
    EXPECT_TRUE(received.empty()) << "not on the gateway's thread";
    QCoreApplication::processEvents();

    EXPECT_EQ(received, (std::vector<std::pair<int, int>>{{kKnownLoginID, 110000}}));
}

TEST_F(SDKExceptionTest, TheLogOutNeedsAKnownDeviceAndARegisteredHub)
{
    struct Case
    {
        const char* what;
        bool managerRegistered;
        bool hubRegistered;
        int loginID;
        std::vector<std::string> loggedOut;
    };
    const Case cases[] = {
        {"known device, hub registered", true, true, kKnownLoginID, {"GUID-21"}},
        {"no device under the login ID", true, true, kUnknownLoginID, {}},
        {"before the hub is registered", true, false, kKnownLoginID, {}},
        {"before the device manager is registered", false, true, kKnownLoginID, {}},
    };
    CPublicClientController* controller = ControllerHolder::Instance();
    for (const Case& c : cases) {
        CRecordingHub hub;
        Registry()->SetIAbstractMarbDeviceManager(c.managerRegistered ? &m_deviceManager : nullptr);
        Registry()->SetINetworkDataHub(c.hubRegistered ? &hub : nullptr);
        QSignalSpy offline(controller, &CPublicClientController::SignalSendDevicOfflineAlarm);

        RaiseAndWait(0, Portico::kExceptionExchange, c.loginID, -1);

        EXPECT_EQ(offline.count(), 1) << c.what << ": the alarm is raised in any case";
        EXPECT_EQ(hub.LoggedOut(), c.loggedOut) << c.what;
        Registry()->SetINetworkDataHub(nullptr);
    }
}

TEST_F(SDKExceptionTest, WithoutAControllerTheDeviceIsStillLoggedOut)
{
    Registry()->SetIAbstractMarbDeviceManager(&m_deviceManager);
    Registry()->SetINetworkDataHub(&m_hub);
    ASSERT_EQ(ControllerHolder::ExistingInstance(), nullptr);

    RaiseAndWait(0, Portico::kExceptionExchange, kKnownLoginID, -1);
    RaiseAndWait(0, Portico::kExceptionVoiceTalk, kKnownLoginID, -1);

    EXPECT_EQ(m_hub.LoggedOut(), std::vector<std::string>{"GUID-21"});
    EXPECT_EQ(ControllerHolder::ExistingInstance(), nullptr) << "the handler does not create the controller";
}

TEST_F(SDKExceptionTest, NothingIsHandledAfterUninit)
{
    Registry()->SetIAbstractMarbDeviceManager(&m_deviceManager);
    Registry()->SetINetworkDataHub(&m_hub);
    QSignalSpy offline(ControllerHolder::Instance(), &CPublicClientController::SignalSendDevicOfflineAlarm);
    m_handler.UninitException();

    RaiseAndWait(0, Portico::kExceptionExchange, kKnownLoginID, -1);

    EXPECT_EQ(offline.count(), 0);
    EXPECT_TRUE(m_hub.LoggedOut().empty());
}

}  // namespace sdk_exception_test
