#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "DatabaseTest.h"
#include "Entity/GroupTreeTest.h"
#include "Entity/TestNode.h"
#include "RecordingNetworkDataHub.h"
#include "RunningLoops.h"
#include "libFoundry/Error.h"
#include "libFoundry/ScopedRefptr.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/DatabaseSession/CameraSession.h"
#include "logical/Entity/DestroyEntityTask.h"
#include "logical/Entity/GroupManager.h"
#include "logical/PublicInterface/IAbstractChannelObserver.h"
#include "logical/PublicInterface/IAbstractTransportThirdPartyDeviceManager.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace camera_test {

constexpr std::uint32_t kGroupID = 3;
constexpr std::uint32_t kCameraID = 5;
constexpr std::int32_t kNoError = 0;

// A plug-in channel that reports its state from a thread of its own, as a
// plug-in does. Settings are changed by the test before the camera reads them.
class CScriptedChannel : public CTestChannel
{
public:
    explicit CScriptedChannel(std::string guid = "chan-guid-1") : m_strGUID(std::move(guid)) {}

    Device::DeviceCategory GetDeviceCategoty() const override { return m_category; }
    std::uint32_t GetChannelID() const override { return 77; }
    std::string GetChannelGUID() const override { return m_strGUID; }
    std::string GetChannelName() const override { return m_strChannelName; }
    std::int32_t GetChannelType() const override { return 2; }
    std::int32_t GetChannelNo() const override { return 6; }
    std::string GetStorageServerGUID() const override { return "storage-1"; }
    bool IsEnable() const override { return true; }
    bool IsOnline() const override { return m_bOnline; }
    bool CanRefreshName() const override { return true; }
    std::int32_t GetStartDChanNo() const override { return 33; }
    std::int32_t GetTalkStartDChanNo() const override { return 34; }
    std::string GetStreamKey() const override { return m_strStreamKey; }
    bool SetStreamKey(const std::string& key) override
    {
        ++m_nKeyWrites;
        if (m_bRefuseKey)
            return false;
        m_strStreamKey = key;
        return true;
    }
    SkyletChannelCapability GetSkyletChannelCapability() const override { return m_capability; }

    void RegisterObserver(IAbstractChannelObserver* observer) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pObserver = observer;
    }
    void UnregisterObserver(IAbstractChannelObserver* observer) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_pObserver == observer)
            m_pObserver = nullptr;
    }
    IAbstractChannelObserver* Observer()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_pObserver;
    }

    // Reports the kinds in order on the plug-in's thread, which it returns.
    std::thread FireAsync(std::vector<IAbstractChannelObserver::State> kinds)
    {
        return std::thread([this, kinds] {
            for (IAbstractChannelObserver::State kind : kinds) {
                // Held while calling, so no call follows UnregisterObserver.
                std::lock_guard<std::mutex> lock(m_mutex);
                if (m_pObserver)
                    m_pObserver->UpdateChannelState({kind});
            }
        });
    }
    void Fire(std::vector<IAbstractChannelObserver::State> kinds) { FireAsync(std::move(kinds)).join(); }

    Device::DeviceCategory m_category = Device::EncodeDevice;
    bool m_bOnline = true;
    std::string m_strChannelName = "Lobby";
    std::string m_strStreamKey = "key-1";
    bool m_bRefuseKey = false;
    int m_nKeyWrites = 0;
    SkyletChannelCapability m_capability;

private:
    std::string m_strGUID;
    std::mutex m_mutex;
    IAbstractChannelObserver* m_pObserver = nullptr;
};

// Takes channel copies back and counts them.
class CCountingManager : public IAbstractTransportThirdPartyDeviceManager
{
public:
    int GetManagerType() const override { return DeviceManager::TransportThirdPartyDevice; }
    std::string GetPluginID() const override { return "plugin.test"; }
    bool CreateAbstractChannelCopys(std::vector<IAbstractChannel*>&, unsigned int) override { return false; }
    bool DestroyAbstractChannelCopy(const IAbstractChannel* /*channel*/) override
    {
        ++m_nGivenBack;
        return true;
    }
    int GivenBack() const { return m_nGivenBack.load(); }

private:
    std::atomic<int> m_nGivenBack{0};
};

struct Notice
{
    std::uint32_t cameraID;
    ICameraObserver::State kind;
    std::string text;
    std::thread::id thread;
};

class CRecordingCameraObserver : public ICameraObserver
{
public:
    void UpdateCameraState(const Param& param) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_notices.push_back({param.cameraID, param.kind, param.text, std::this_thread::get_id()});
    }
    std::vector<Notice> Take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::exchange(m_notices, {});
    }
    std::vector<ICameraObserver::State> TakeKinds()
    {
        std::vector<ICameraObserver::State> kinds;
        for (const Notice& notice : Take())
            kinds.push_back(notice.kind);
        return kinds;
    }

private:
    std::mutex m_mutex;
    std::vector<Notice> m_notices;
};

using Camera = Foundry::CScopedRefptr<CCamera>;

CameraInfo StoredRow()
{
    CameraInfo row;
    row.ID = kCameraID;
    row.GroupID = kGroupID;
    row.Name = "Hall";
    row.ChannelID = 77;
    row.PID = "plugin.test";
    row.StreamType = Stream::StreamType(2);
    row.RotateType = Stream::RotateType(1);
    row.ProtocolType = Stream::ProtocolType(5);
    row.PreviewMode = Stream::PreviewMode(1);
    row.StreamProtocolType = Stream::StreamProtocolType(1);
    row.SMSID = 9;
    row.TranscoderStreamIDInfoID = 12;
    row.Sequence = 4;
    row.ChannelGUID = "chan-guid-1";
    row.PlaybackStreamType = Stream::StreamType(1);
    row.VideoLevel = Stream::Balance;
    row.DoorID = 21;
    row.StreamTypeDisplay = 5;
    return row;
}

// As the group's collection builds a camera from its row.
Camera FromRow(const CameraInfo& row, IHostGroup* group)
{
    return Camera(new CCamera(row.ID, row.Name, group, row.ChannelID, row.PID, row.StreamType, row.PlaybackStreamType,
                              row.ProtocolType, row.PreviewMode, row.RotateType, row.SMSID,
                              row.TranscoderStreamIDInfoID, static_cast<std::uint64_t>(row.Sequence), row.ChannelGUID,
                              row.VideoLevel, row.DoorID, row.StreamProtocolType, row.StreamTypeDisplay));
}

CameraInfo ReadRow()
{
    std::vector<CameraInfo> rows;
    CameraSession::Query(rows, kGroupID);
    for (const CameraInfo& row : rows) {
        if (row.ID == kCameraID)
            return row;
    }
    ADD_FAILURE() << "no Camera row " << kCameraID;
    return {};
}

std::int32_t LastErrorCode()
{
    return Foundry::Error::GetLastError().code;
}

void ClearLastError()
{
    Foundry::Error::SetLastError({Foundry::Error::kSourceClient, kNoError});
}

class CameraTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        Registry().SetIAbstractTransportThirdPartyDeviceManager(&m_manager);
        Registry().SetINetworkDataHub(&m_hub);
        CameraSession::Insert(StoredRow());
        ClearLastError();
    }
    void TearDown() override
    {
        Registry().SetINetworkDataHub(nullptr);
        Registry().SetIAbstractTransportThirdPartyDeviceManager(nullptr);
        DatabaseTest::TearDown();
    }

    static CInterfaceSet& Registry() { return *Foundry::CSingleton<CInterfaceSet>::Instance(); }

    // Observer notifications queued so far have run.
    static void DrainNotifications() { WaitForLoop(*CRunningLoops::Notify()); }

    Camera FromChannel(CScriptedChannel& channel)
    {
        return Camera(new CCamera(kCameraID, "Hall", &m_group, &channel, 4));
    }

    CRunningLoops m_loops;
    CTestHostGroup m_group{kGroupID, "Entrance"};
    CCountingManager m_manager;
    CRecordingNetworkDataHub m_hub;
};

TEST_F(CameraTest, FromChannelTakesIdentityAndStateFromTheElementAndRegisters)
{
    CScriptedChannel channel;
    channel.m_bOnline = false;
    Camera camera = FromChannel(channel);

    EXPECT_EQ(camera->GetID(), kCameraID);
    EXPECT_EQ(camera->GetCameraName(), "Hall");
    EXPECT_EQ(camera->GetChannelID(), 77u);
    EXPECT_EQ(camera->GetChannelGUID(), "chan-guid-1");
    EXPECT_EQ(camera->GetPluginID(), "plugin.test");
    EXPECT_TRUE(camera->IsEnable());
    EXPECT_FALSE(camera->IsOnline());
    EXPECT_EQ(camera->GetSequence(), 4u);
    EXPECT_EQ(camera->GetGroupID(), kGroupID);
    EXPECT_EQ(camera->GetStreamType(), 0);
    EXPECT_EQ(camera->GetStreamTypeDisplay(), 7u);
    EXPECT_EQ(camera->GetVideoLevel(), Stream::HighDefinition);
    EXPECT_EQ(camera->GetSMSID(), CCamera::kNone);
    EXPECT_EQ(camera->GetDoorID(), CCamera::kNone);
    EXPECT_EQ(channel.Observer(), camera.get());
    EXPECT_EQ(camera->GetChannelNo(), 6);
    EXPECT_EQ(camera->GetStartAChanNo(), 33);
    camera->Invalid();
}

TEST_F(CameraTest, FromRowKeepsEveryStoredValueAndHasNoElement)
{
    const CameraInfo row = StoredRow();
    Camera camera = FromRow(row, &m_group);

    EXPECT_EQ(camera->GetCameraName(), "Hall");
    EXPECT_EQ(camera->GetChannelID(), 77u);
    EXPECT_EQ(camera->GetChannelGUID(), "chan-guid-1");
    EXPECT_EQ(camera->GetPluginID(), "plugin.test");
    EXPECT_EQ(camera->GetStreamType(), 2);
    EXPECT_EQ(camera->GetPlaybackStreamType(), 1);
    EXPECT_EQ(camera->GetProtocolType(), 5);
    EXPECT_EQ(camera->GetPreviewMode(), 1);
    EXPECT_EQ(camera->GetRotateType(), 1);
    EXPECT_EQ(camera->GetStreamProtocolType(), 1);
    EXPECT_EQ(camera->GetSMSID(), 9u);
    EXPECT_EQ(camera->GetTranscoderStreamIDInfoID(), 12u);
    EXPECT_EQ(camera->GetSequence(), 4u);
    EXPECT_EQ(camera->GetVideoLevel(), Stream::Balance);
    EXPECT_EQ(camera->GetDoorID(), 21u);
    EXPECT_EQ(camera->GetStreamTypeDisplay(), 5u);
    EXPECT_FALSE(camera->IsEnable());
    EXPECT_FALSE(camera->IsOnline());

    // Element questions give their fixed answers.
    EXPECT_EQ(camera->GetChannelNo(), -1);
    EXPECT_EQ(camera->GetChannelType(), 0);
    EXPECT_EQ(camera->GetStartAChanNo(), -1);
    EXPECT_EQ(camera->GetStartDChanNo(), -1);
    EXPECT_EQ(camera->GetFECPlaceType(), IAbstractChannel::kNoFECPlace);
    EXPECT_EQ(camera->GetVantixPlayBackParam().Expanded, 0);
    const IAbstractChannel::SkyletChannelCapability capability = camera->GetSkyletChannelCapability();
    for (bool level : capability.Clarity)
        EXPECT_FALSE(level);
    for (bool flag : capability.PluginFlags)
        EXPECT_TRUE(flag);
    EXPECT_FALSE(camera->SetStorageServerGUID("storage-2"));
    EXPECT_FALSE(camera->AsynCapture());
    EXPECT_TRUE(camera->SetFECPlaceType(IAbstractChannel::FECPlaceType(2)));
    EXPECT_FALSE(camera->SetStreamKey("key-2"));
    EXPECT_FALSE(camera->RefreshName());
    EXPECT_EQ(LastErrorCode(), kNoError);
}

struct SetterCase
{
    const char* what;
    std::function<bool(CCamera&)> set;
    std::function<std::int64_t(const CameraInfo&)> column;
    std::int64_t value;
    bool accepted;
};

std::vector<SetterCase> SetterCases()
{
    auto streamType = [](std::int32_t v) { return [v](CCamera& c) { return c.SetStreamType(Stream::StreamType(v)); }; };
    auto playback = [](std::int32_t v) {
        return [v](CCamera& c) { return c.SetPlaybackStreamType(Stream::StreamType(v)); };
    };
    auto rotate = [](std::int32_t v) { return [v](CCamera& c) { return c.SetRotateType(Stream::RotateType(v)); }; };
    auto protocol = [](std::int32_t v) {
        return [v](CCamera& c) { return c.SetProtocolType(Stream::ProtocolType(v)); };
    };
    auto streamProtocol = [](std::int32_t v) {
        return [v](CCamera& c) { return c.SetStreamProtocolType(Stream::StreamProtocolType(v)); };
    };
    auto preview = [](std::int32_t v) { return [v](CCamera& c) { return c.SetPreviewMode(Stream::PreviewMode(v)); }; };
    auto level = [](std::int32_t v) {
        return [v](CCamera& c) { return c.SetVideoLevel(Stream::SkyletVideoClarity(v)); };
    };
    auto sms = [](std::uint32_t v) { return [v](CCamera& c) { return c.SetSMSID(v); }; };
    auto door = [](std::uint32_t v) { return [v](CCamera& c) { return c.SetDoorID(v); }; };
    auto transcoder = [](std::uint32_t v) { return [v](CCamera& c) { return c.SetTranscoderStreamIDInfoID(v); }; };
    auto display = [](std::uint32_t v) { return [v](CCamera& c) { return c.SetStreamTypeDisplay(v); }; };

    auto colStream = [](const CameraInfo& r) { return std::int64_t(r.StreamType); };
    auto colPlayback = [](const CameraInfo& r) { return std::int64_t(r.PlaybackStreamType); };
    auto colRotate = [](const CameraInfo& r) { return std::int64_t(r.RotateType); };
    auto colProtocol = [](const CameraInfo& r) { return std::int64_t(r.ProtocolType); };
    auto colStreamProtocol = [](const CameraInfo& r) { return std::int64_t(r.StreamProtocolType); };
    auto colPreview = [](const CameraInfo& r) { return std::int64_t(r.PreviewMode); };
    auto colLevel = [](const CameraInfo& r) { return std::int64_t(r.VideoLevel); };
    auto colSMS = [](const CameraInfo& r) { return std::int64_t(r.SMSID); };
    auto colDoor = [](const CameraInfo& r) { return std::int64_t(r.DoorID); };
    auto colTranscoder = [](const CameraInfo& r) { return std::int64_t(r.TranscoderStreamIDInfoID); };
    auto colDisplay = [](const CameraInfo& r) { return std::int64_t(r.StreamTypeDisplay); };

    return {
        {"stream type 0", streamType(0), colStream, 0, true},
        {"stream type 5", streamType(5), colStream, 5, true},
        {"stream type 6 is no stream", streamType(6), colStream, 6, false},
        {"stream type 7", streamType(7), colStream, 7, true},
        {"stream type 10", streamType(10), colStream, 10, true},
        {"stream type 11", streamType(11), colStream, 11, false},
        {"stream type -1", streamType(-1), colStream, -1, false},
        {"playback stream type 0", playback(0), colPlayback, 0, true},
        {"playback stream type 2", playback(2), colPlayback, 2, false},
        {"rotate type 3", rotate(3), colRotate, 3, true},
        {"rotate type 4", rotate(4), colRotate, 4, false},
        {"rotate type -1", rotate(-1), colRotate, -1, false},
        {"protocol type 0", protocol(0), colProtocol, 0, true},
        {"protocol type 1", protocol(1), colProtocol, 1, true},
        {"protocol type 2", protocol(2), colProtocol, 2, true},
        {"protocol type 3", protocol(3), colProtocol, 3, false},
        {"protocol type 4", protocol(4), colProtocol, 4, false},
        {"protocol type 6", protocol(6), colProtocol, 6, true},
        {"protocol type 7", protocol(7), colProtocol, 7, false},
        {"stream protocol type 0", streamProtocol(0), colStreamProtocol, 0, true},
        {"stream protocol type 2", streamProtocol(2), colStreamProtocol, 2, false},
        {"preview mode 0", preview(0), colPreview, 0, true},
        {"preview mode 2", preview(2), colPreview, 2, false},
        // The channel offers levels 0, 1 and 3.
        {"video level 3", level(3), colLevel, 3, true},
        {"video level 0", level(0), colLevel, 0, true},
        {"video level 2 not offered", level(2), colLevel, 2, false},
        {"video level 4", level(4), colLevel, 4, false},
        {"video level -1", level(-1), colLevel, -1, false},
        {"SMS ID", sms(44), colSMS, 44, true},
        {"door ID none", door(CCamera::kNone), colDoor, CCamera::kNone, true},
        {"transcoder stream info ID", transcoder(31), colTranscoder, 31, true},
        {"stream-type display", display(3), colDisplay, 3, true},
    };
}

TEST_F(CameraTest, SettersStoreValuesInRangeAndRefuseOthersWithCode3)
{
    CScriptedChannel channel;
    channel.m_capability.Clarity[0] = true;
    channel.m_capability.Clarity[1] = true;
    channel.m_capability.Clarity[3] = true;
    const CameraInfo stored = StoredRow();

    for (const SetterCase& test : SetterCases()) {
        SCOPED_TRACE(test.what);
        CameraSession::Remove(kCameraID);
        CameraSession::Insert(stored);
        Camera camera = FromRow(stored, &m_group);
        ASSERT_TRUE(camera->AttachChannel(&channel));
        CRecordingCameraObserver observer;
        camera->RegisterObserver(&observer);
        ClearLastError();

        EXPECT_EQ(test.set(*camera), test.accepted);
        const std::int64_t column = test.column(ReadRow());
        if (test.accepted) {
            EXPECT_EQ(column, test.value);
            EXPECT_EQ(LastErrorCode(), kNoError);
        } else {
            EXPECT_EQ(column, test.column(stored));
            EXPECT_EQ(LastErrorCode(), 3);
            // Nothing changed in memory either: the row's neighbours stay.
            EXPECT_EQ(camera->GetTranscoderStreamIDInfoID(), stored.TranscoderStreamIDInfoID);
        }
        camera->Invalid();
        DrainNotifications();
        // Stored settings are announced by whoever changed them, not by the camera.
        EXPECT_TRUE(observer.Take().empty());
    }
}

TEST_F(CameraTest, StreamChoiceDropsTheTranscoderStreamEvenWhenUnchangedButWritesNoRow)
{
    Camera camera = FromRow(StoredRow(), &m_group);
    CameraSession::UpdateStreamType(Stream::StreamType(8), kCameraID);  // behind the camera's back

    EXPECT_TRUE(camera->SetStreamType(Stream::StreamType(2)));  // the stored value
    EXPECT_EQ(camera->GetTranscoderStreamIDInfoID(), CCamera::kNone);
    EXPECT_EQ(ReadRow().StreamType, 8);
    EXPECT_EQ(ReadRow().TranscoderStreamIDInfoID, 12u);
}

TEST_F(CameraTest, StreamTypeDisplayIsWrittenEvenWhenUnchanged)
{
    Camera camera = FromRow(StoredRow(), &m_group);
    CameraSession::UpdateStreamTypeDisplay(9, kCameraID);

    EXPECT_TRUE(camera->SetStreamTypeDisplay(5));
    EXPECT_EQ(ReadRow().StreamTypeDisplay, 5u);
}

TEST_F(CameraTest, VideoLevelWithoutElementIsAlwaysRefused)
{
    Camera camera = FromRow(StoredRow(), &m_group);
    for (std::int32_t level = 0; level < 4; ++level) {
        ClearLastError();
        EXPECT_FALSE(camera->SetVideoLevel(Stream::SkyletVideoClarity(level))) << level;
        EXPECT_EQ(LastErrorCode(), 3) << level;
    }
    EXPECT_EQ(ReadRow().VideoLevel, Stream::Balance);
}

TEST_F(CameraTest, RenameWritesTheRowAndAnnouncesOnceOnTheNotifyLoop)
{
    Camera camera = FromRow(StoredRow(), &m_group);
    CRecordingCameraObserver observer;
    camera->RegisterObserver(&observer);

    EXPECT_TRUE(camera->SetNickName("Hall"));  // unchanged: nothing happens
    EXPECT_TRUE(camera->SetNickName("Back door"));
    DrainNotifications();

    EXPECT_EQ(ReadRow().Name, "Back door");
    const std::vector<Notice> notices = observer.Take();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].cameraID, kCameraID);
    EXPECT_EQ(notices[0].kind, ICameraObserver::kNameChanged);
    EXPECT_EQ(notices[0].text, "Back door");
    EXPECT_NE(notices[0].thread, std::this_thread::get_id());  // delivered by the notify loop
}

TEST_F(CameraTest, RefreshNameFollowsTheDeviceWithoutForbiddenCharacters)
{
    CScriptedChannel channel;
    channel.m_strChannelName = "Lo:bby?";
    Camera camera = FromChannel(channel);

    EXPECT_TRUE(camera->RefreshName());
    EXPECT_EQ(camera->GetCameraName(), "Lobby_Gate NVR");
    EXPECT_EQ(ReadRow().Name, "Lobby_Gate NVR");
    camera->Invalid();
}

TEST_F(CameraTest, DeletedCameraRefusesWithoutCodeAndStillAnswersIDAndName)
{
    CScriptedChannel channel;
    Camera camera = FromChannel(channel);
    CRecordingCameraObserver observer;
    camera->RegisterObserver(&observer);
    CTestHostGroup other(8, "Yard");

    DestroyNodeLater(camera.get());
    ClearLastError();

    EXPECT_FALSE(camera->SetNickName("Renamed"));
    EXPECT_FALSE(camera->SetStreamKey("key-2"));
    EXPECT_FALSE(camera->AsynCapture());
    EXPECT_FALSE(camera->SetGroup(&other));
    EXPECT_FALSE(camera->SetSequence(1));
    EXPECT_EQ(LastErrorCode(), kNoError);

    EXPECT_EQ(camera->GetID(), kCameraID);
    EXPECT_EQ(camera->GetCameraName(), "Hall");
    EXPECT_EQ(camera->GetSMSID(), CCamera::kNone);
    EXPECT_EQ(camera->GetTranscoderStreamIDInfoID(), CCamera::kNone);
    EXPECT_EQ(camera->GetSequence(), CCamera::kNoSequence);
    EXPECT_EQ(camera->GetGroupID(), CGroupElement::kNoGroupID);

    const CameraInfo row = ReadRow();
    EXPECT_EQ(row.Name, "Hall");
    EXPECT_EQ(row.GroupID, kGroupID);
    DrainNotifications();
    EXPECT_TRUE(observer.Take().empty());
    EXPECT_EQ(m_manager.GivenBack(), 1);
}

TEST_F(CameraTest, ChannelStatesReachObserversDirectlyOnThePluginThread)
{
    CScriptedChannel channel;
    channel.m_bOnline = false;
    Camera camera = FromChannel(channel);
    CRecordingCameraObserver observer;
    camera->RegisterObserver(&observer);

    using S = IAbstractChannelObserver;
    std::thread plugin = channel.FireAsync(
        {S::kOnline, S::kCaptureFinished, S::kPluginState, S::State(42), S::kOffline, S::kDisabled, S::kEnabled});
    const std::thread::id pluginThread = plugin.get_id();
    plugin.join();

    // Already delivered: nothing waits on the notify loop.
    const std::vector<Notice> notices = observer.Take();
    std::vector<ICameraObserver::State> kinds;
    for (const Notice& notice : notices) {
        kinds.push_back(notice.kind);
        EXPECT_EQ(notice.thread, pluginThread);
        EXPECT_EQ(notice.cameraID, kCameraID);
        EXPECT_TRUE(notice.text.empty());
    }
    using C = ICameraObserver;
    EXPECT_EQ(kinds, (std::vector<C::State>{C::kOnline, C::kCaptureFinished, C::kPluginState, C::kOffline, C::kDisabled,
                                            C::kEnabled}));
    EXPECT_TRUE(camera->IsEnable());
    EXPECT_FALSE(camera->IsOnline());  // disabled also took it offline

    channel.Fire({S::kOnline});
    EXPECT_TRUE(camera->IsOnline());
    channel.Fire({S::kDisabled});
    EXPECT_FALSE(camera->IsEnable());
    EXPECT_FALSE(camera->IsOnline());
    camera->Invalid();
}

// The camera trees follow the cameras' state through the group manager: each
// change of state, and only that, reaches its observers on the notify loop.
TEST_F(CameraTest, StateChangesAreToldToTheGroupManagersObservers)
{
    CScriptedChannel channel;
    Camera camera = FromChannel(channel);
    CGroupManagerRecorder trees;
    CGroupManager& manager = *Foundry::CSingleton<CGroupManager>::Instance();
    manager.RegisterObserver(&trees);

    using S = IAbstractChannelObserver;
    channel.Fire({S::kOffline, S::kCaptureFinished, S::kPluginState, S::kOnline, S::kDisabled, S::kEnabled});
    DrainNotifications();
    manager.SyncUnregisterObserver(&trees);

    const std::vector<IGroupManagerObserver::Param> reports = trees.Take();
    ASSERT_EQ(reports.size(), 4u) << "offline, online, disabled and enabled";
    for (const IGroupManagerObserver::Param& report : reports) {
        EXPECT_EQ(report.kind, IGroupManagerObserver::kCameraStateChanged);
        EXPECT_EQ(report.cameraIDs, std::vector<std::uint32_t>{kCameraID});
    }
    camera->Invalid();
}

TEST_F(CameraTest, PluginThreadReportsWhileTheGuiThreadChangesTheCamera)
{
    CScriptedChannel channel;
    Camera camera = FromChannel(channel);
    CRecordingCameraObserver observer;
    camera->RegisterObserver(&observer);

    using S = IAbstractChannelObserver;
    std::vector<S::State> kinds;
    for (int i = 0; i < 200; ++i)
        kinds.insert(kinds.end(), {S::kOffline, S::kOnline, S::kDisabled, S::kEnabled});
    std::thread plugin = channel.FireAsync(kinds);
    for (int i = 0; i < 200; ++i) {
        camera->SetStreamType(Stream::StreamType(i % 6));
        camera->SetNickName("Hall " + std::to_string(i % 3));
        const CameraStruct record = camera->ToStruct();
        EXPECT_EQ(record.CameraID, kCameraID);
        camera->IsOnline();
    }
    plugin.join();
    camera->Invalid();
    DrainNotifications();

    const std::vector<ICameraObserver::State> received = observer.TakeKinds();
    EXPECT_EQ(std::count(received.begin(), received.end(), ICameraObserver::kOnline), 200);
    EXPECT_TRUE(camera->IsEnable());
    EXPECT_EQ(ReadRow().Name, "Hall 1");
}

TEST_F(CameraTest, RemovedChannelAsksTheHubToDeleteTheCamera)
{
    CScriptedChannel channel;
    Camera camera = FromChannel(channel);
    CRecordingCameraObserver observer;
    camera->RegisterObserver(&observer);

    channel.Fire({IAbstractChannelObserver::kRemoved});

    EXPECT_EQ(m_hub.DeletedCameras(), (std::vector<CRecordingNetworkDataHub::NodeRequest>{{kGroupID, kCameraID}}));
    EXPECT_FALSE(camera->IsEnable());
    EXPECT_FALSE(camera->IsOnline());
    DrainNotifications();
    EXPECT_TRUE(observer.Take().empty());
    camera->Invalid();
}

TEST_F(CameraTest, RemovedChannelWithoutHubIsLoggedNotFatal)
{
    Registry().SetINetworkDataHub(nullptr);
    CScriptedChannel channel;
    Camera camera = FromChannel(channel);
    LogCapture log;

    channel.Fire({IAbstractChannelObserver::kRemoved});

    EXPECT_TRUE(log.Contains("no network data hub"));
    EXPECT_FALSE(camera->IsEnable());
    camera->Invalid();
}

TEST_F(CameraTest, InvalidUnregistersAndGivesTheCopyBackExactlyOnce)
{
    CScriptedChannel channel;
    Camera camera = FromChannel(channel);
    ASSERT_EQ(channel.Observer(), camera.get());

    camera->Invalid();
    EXPECT_EQ(channel.Observer(), nullptr);
    EXPECT_EQ(m_manager.GivenBack(), 1);
    EXPECT_EQ(camera->GetGroupID(), CGroupElement::kNoGroupID);
    EXPECT_EQ(camera->GetChannelNo(), -1);  // no element any more

    camera->Invalid();
    camera.reset();
    EXPECT_EQ(m_manager.GivenBack(), 1);
}

TEST_F(CameraTest, CameraDestroyedWithItsElementStillGivesItBack)
{
    CScriptedChannel channel;
    Camera camera = FromChannel(channel);
    LogCapture log;

    camera.reset();
    EXPECT_EQ(channel.Observer(), nullptr);
    EXPECT_EQ(m_manager.GivenBack(), 1);
    EXPECT_TRUE(log.Contains("still attached"));
}

TEST_F(CameraTest, SecondElementIsRefusedWithCode3AndTheFirstStays)
{
    CScriptedChannel first;
    CScriptedChannel second("chan-guid-2");
    Camera camera = FromRow(StoredRow(), &m_group);
    EXPECT_FALSE(camera->AttachChannel(nullptr));
    ASSERT_TRUE(camera->AttachChannel(&first));
    EXPECT_TRUE(camera->IsEnable());

    EXPECT_FALSE(camera->AttachChannel(&second));
    EXPECT_EQ(LastErrorCode(), 3);
    EXPECT_EQ(second.Observer(), nullptr);
    EXPECT_TRUE(camera->MatchChannel(&first));
    EXPECT_FALSE(camera->MatchChannel(&second));
    EXPECT_FALSE(camera->MatchChannel(nullptr));
    camera->Invalid();
    EXPECT_FALSE(camera->MatchChannel(&first));
    EXPECT_EQ(m_manager.GivenBack(), 1);
}

TEST_F(CameraTest, StreamKeyGoesToTheElementOnlyWhenItDiffers)
{
    CScriptedChannel channel;
    Camera camera = FromChannel(channel);
    CRecordingCameraObserver observer;
    camera->RegisterObserver(&observer);

    EXPECT_TRUE(camera->SetStreamKey("key-1"));  // the element's own key
    EXPECT_EQ(channel.m_nKeyWrites, 0);
    EXPECT_TRUE(camera->SetStreamKey("key-2"));
    EXPECT_EQ(channel.m_strStreamKey, "key-2");
    channel.m_bRefuseKey = true;
    EXPECT_FALSE(camera->SetStreamKey("key-3"));
    DrainNotifications();

    EXPECT_EQ(observer.TakeKinds(), (std::vector<ICameraObserver::State>{ICameraObserver::kStreamKeyChanged}));
    camera->Invalid();
}

TEST_F(CameraTest, PropagatedStreamKeyLogsTheCamerasThatRefuseAndGoesOn)
{
    CScriptedChannel channel;
    CameraInfo row = StoredRow();
    row.ID = 7;
    Camera withoutElement = FromRow(row, &m_group);
    Camera withElement = FromChannel(channel);
    LogCapture log;

    CCamera::PropagateStreamKey({withoutElement, withElement}, "key-9");

    EXPECT_TRUE(log.Contains("Failed to SetStreamKey. Camera ID: [7]."));
    EXPECT_EQ(channel.m_strStreamKey, "key-9");
    withElement->Invalid();
}

TEST_F(CameraTest, SetGroupAndSequenceMoveTheCamera)
{
    Camera camera = FromRow(StoredRow(), &m_group);
    CTestHostGroup other(8, "Yard");

    EXPECT_TRUE(camera->SetGroup(&other));
    EXPECT_EQ(camera->GetGroupName(), "Yard");
    EXPECT_TRUE(camera->SetSequence(11));
    EXPECT_EQ(camera->GetSequence(), 11u);

    std::vector<CameraInfo> rows;
    CameraSession::Query(rows, 8);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Sequence, 4);  // memory only until saved
    camera->SaveSequence();
    rows.clear();
    CameraSession::Query(rows, 8);
    EXPECT_EQ(rows[0].Sequence, 11);
}

void ExpectChannelPart(const CameraStruct& record, const CScriptedChannel& channel)
{
    EXPECT_EQ(record.PluginID, "plugin.test");
    EXPECT_EQ(record.UserID, 7);
    EXPECT_EQ(record.DeviceName, "Gate NVR");
    EXPECT_EQ(record.DeviceCategory, channel.m_category);
    EXPECT_EQ(record.CompanyType, 5);
    EXPECT_EQ(record.LoginParam.UserName, "admin");
    EXPECT_EQ(record.DeviceType, 30);
    EXPECT_EQ(record.CharEncodeType, 2);
    EXPECT_EQ(record.ChannelCharEncodeType, 2);
    EXPECT_EQ(record.SN, "SN-0042");
    EXPECT_EQ(record.IPAddress, "10.0.0.9");
    EXPECT_EQ(record.Port, 8000);
    EXPECT_EQ(record.StartAChanNo, 33);
    EXPECT_EQ(record.GroupID, kGroupID);
    EXPECT_EQ(record.GroupName, "Entrance");
    EXPECT_EQ(record.CameraID, kCameraID);
    EXPECT_EQ(record.CameraName, "Hall");
    EXPECT_EQ(record.ChannelType, 2);
    EXPECT_EQ(record.ChannelNo, 6);
    EXPECT_EQ(record.StreamType, 2);
    EXPECT_EQ(record.PlaybackStreamType, 1);
    EXPECT_EQ(record.ProtocolType, 5);
    EXPECT_EQ(record.PreviewMode, 1);
    EXPECT_EQ(record.RotateType, 1);
    EXPECT_EQ(record.StreamProtocolType, 1);
    EXPECT_TRUE(record.Enable);
    EXPECT_EQ(record.StartDChanNo, 33);
    EXPECT_EQ(record.TalkStartDChanNo, 34);
    EXPECT_EQ(record.StreamKey, "key-1");
    EXPECT_EQ(record.StorageServerGUID, "storage-1");
    EXPECT_EQ(record.DoorID, 21u);
}

TEST_F(CameraTest, ToStructOfAMakerChannelCarriesGUIDsAndNoIDs)
{
    CScriptedChannel channel;
    Camera camera = FromRow(StoredRow(), &m_group);
    ASSERT_TRUE(camera->AttachChannel(&channel));

    const CameraStruct record = camera->ToStruct();
    ExpectChannelPart(record, channel);
    EXPECT_EQ(record.DeviceID, -1);
    EXPECT_EQ(record.ChannelID, CCamera::kNone);
    EXPECT_EQ(record.DeviceGUID, "guid-0042");
    EXPECT_EQ(record.ChannelGUID, "chan-guid-1");
    EXPECT_TRUE(record.Online);
    EXPECT_EQ(record.StreamTypeDisplay, 5u);
    camera->Invalid();
}

TEST_F(CameraTest, ToStructOfTransportAndCloudChannelsCarriesIDsAndNoGUIDs)
{
    for (Device::DeviceCategory category : {Device::TransportThirdPartyDevice, Device::CloudDevice}) {
        SCOPED_TRACE(category);
        CScriptedChannel channel;
        channel.m_category = category;
        channel.m_bOnline = false;
        Camera camera = FromRow(StoredRow(), &m_group);
        ASSERT_TRUE(camera->AttachChannel(&channel));

        const CameraStruct record = camera->ToStruct();
        ExpectChannelPart(record, channel);
        EXPECT_EQ(record.DeviceID, 41);
        EXPECT_EQ(record.ChannelID, 77u);
        EXPECT_TRUE(record.DeviceGUID.empty());
        EXPECT_TRUE(record.ChannelGUID.empty());
        EXPECT_EQ(record.StreamTypeDisplay, 7u);
        // A transport device counts as online, but the record keeps the flag.
        EXPECT_FALSE(record.Online);
        EXPECT_EQ(camera->IsOnline(), category == Device::TransportThirdPartyDevice);
        camera->Invalid();
    }
}

TEST_F(CameraTest, ToStructWithoutElementHasOnlyTheCamerasOwnIdentity)
{
    Camera camera = FromRow(StoredRow(), &m_group);

    const CameraStruct record = camera->ToStruct();
    EXPECT_EQ(record.PluginID, "plugin.test");
    EXPECT_EQ(record.CameraID, kCameraID);
    EXPECT_EQ(record.CameraName, "Hall");
    EXPECT_EQ(record.GroupID, kGroupID);
    EXPECT_EQ(record.GroupName, "Entrance");
    EXPECT_EQ(record.DeviceID, -1);
    EXPECT_EQ(record.UserID, -1);
    EXPECT_EQ(record.DeviceCategory, Device::UnknownCategory);
    EXPECT_EQ(record.CompanyType, 1);
    EXPECT_EQ(record.StartAChanNo, 1);
    EXPECT_EQ(record.ChannelID, CCamera::kNone);
    EXPECT_EQ(record.ChannelNo, -1);
    EXPECT_EQ(record.StreamType, 0);
    EXPECT_EQ(record.DoorID, CCamera::kNone);
    EXPECT_EQ(record.StreamTypeDisplay, 7u);
    EXPECT_FALSE(record.Enable);
}

}  // namespace camera_test
}  // namespace corvane::test
