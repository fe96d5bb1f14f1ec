#include "logical/System/SystemConfig.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "DatabaseTest.h"
#include "RunningLoops.h"
#include "System/ConfigTables.h"
#include "libFoundry/FileUtil.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/SystemDBConn.h"
#include "support/FaultyDisk.h"

namespace corvane::test {
namespace system_config_test {

using Config = CSystemConfig;
using WatchedOption = ISystemConfigObserver::WatchedOption;

template <class T>
std::string Text(const T& value)
{
    if constexpr (std::is_same_v<T, std::string>)
        return value;
    else if constexpr (std::is_same_v<T, bool>)
        return value ? "true" : "false";
    else
        return std::to_string(static_cast<long long>(value));
}

// One stored option: how a test changes it, how it reads it back, and what
// a fresh object gives.
struct Option
{
    const char* name;
    std::function<void(Config&)> set;
    std::function<std::string(const Config&)> get;
    std::string defaultText;
};

#define OPTION(getter, setCall, defaultValue)                                                                  \
    Option                                                                                                     \
    {                                                                                                          \
#getter, [](Config & c) { c.setCall; }, [](const Config& c) { return Text(c.getter()); }, defaultValue \
    }

const std::string kFiles = Foundry::FileUtil::GetCurExeDir() + "File/";

// Every option table System stores, each set to a value of its own.
const std::vector<Option>& StoredOptions()
{
    static const std::vector<Option> options = {
        OPTION(GetLogRetentionTime, SetLogRetentionTime(7), "30"),
        OPTION(GetDisplayScale, SetDisplayScale(ISystemConfig::kDisplayScaleOriginal), "0"),
        OPTION(GetInstantPlaybackTime, SetInstantPlaybackTime(301), "180"),
        OPTION(GetNetworkPerfor, SetNetworkPerfor(ISystemConfig::kNetworkPerformanceNormal), "0"),
        OPTION(GetPlayPerfor, SetPlayPerfor(ISystemConfig::kPlayPerformanceFluent), "1"),
        OPTION(IsEnableToolBar, SetEnableToolBar(false), "true"),
        OPTION(IsEnableAutoLogin, SetEnableAutoLogin(true), "false"),
        OPTION(GetPlaybackPriority, SetPlaybackPriority(ISystemConfig::PlaybackPriority(5)), "1"),
        OPTION(IsResumePreview, SetResumePreview(false), "true"),
        OPTION(IsAutoChangeStreamType, SetAutoChangeStreamType(false), "true"),
        OPTION(IsAutoSyncTime, SetAutoSyncTime(true), "false"),
        OPTION(GetSyncTime, SetSyncTime("12:34:56"), "00:00:00"),
        OPTION(GetCOMJoystick, SetCOMJoystick(ISystemConfig::kCOMJoystickCOM4), "0"),
        OPTION(GetSnapshotPicType, SetSnapshotPicType(ISystemConfig::kSnapshotBMP), "0"),
        OPTION(IsEnableHighlightShow, SetEnableHighlightShow(true), "false"),
        OPTION(IsEnableATMOSD, SetEnableATMOSD(false), "true"),
        OPTION(IsEnableRuleShow, SetEnableRuleShow(false), "true"),
        OPTION(IsEnableFlipAlarmPic, SetEnableFlipAlarmPic(true), "false"),
        OPTION(IsEnableDisconnectMultiStreams, SetEnableDisconnectMultiStreams(true), "false"),
        OPTION(IsEnablePasswordSafeTip, SetEnablePasswordSafeTip(false), "true"),
        OPTION(GetPlaybackDefaultStreamType, SetPlaybackDefaultStreamType(ISystemConfig::PlaybackDefaultStreamType(6)),
               "0"),
        OPTION(IsEnableWheelControlZoom, SetEnableWheelControlZoom(true), "false"),
        OPTION(IsEnableWebService, SetEnableWebService(true), "false"),
        OPTION(GetApplicationMaximizationType, SetApplicationMaximizationType(ISystemConfig::kApplicationFullScreen),
               "0"),
        OPTION(IsOnlyPlayVCAInVCAPlayBack, SetOnlyPlayVCAInVCAPlayBack(true), "false"),
        OPTION(IsEnablePreviewAfterWindowMinimized, SetEnablePreviewAfterMinimized(true), "false"),
        OPTION(IsEnablePlayBackFrameExtraction, SetEnablePlayBackFrameExtraction(false), "true"),
        OPTION(GetTethraCMSPort, SetTethraCMSPort(17660), "7660"),
        OPTION(GetTethraAMSPort, SetTethraAMSPort(17300), "7300"),
        OPTION(GetRemoteConfigurationNginxPort, SetRemoteConfigurationNginxPort(65535), "80"),
        OPTION(IsEnableDeviceAutoUpgrade, SetEnableDeviceAutoUpgrade(false), "true"),
        OPTION(GetUpgradeServerPort, SetUpgradeServerPort(15111), "15100"),
        OPTION(GetInitiativePromptClientUpdate, SetInitiativePromptClientUpdate(false), "true"),
        OPTION(GetVideoSavedPath, SetVideoSavedPath("/data/it's video/"), kFiles + "video/"),
        OPTION(GetCaptureSavedPath, SetCaptureSavedPath("/data/capture/"), kFiles + "capture/"),
        OPTION(GetProfileSavedPath, SetProfileSavedPath("/data/config/"), kFiles + "config/"),
        OPTION(GetMotionSoundFile, SetMotionSoundFile("m.wav"), "motion.wav"),
        OPTION(GetVideoAbnormalSoundFile, SetVideoAbnormalSoundFile("va.wav"), "video_abnormal.wav"),
        OPTION(GetAlarmInputSoundFile, SetAlarmInputSoundFile("ai.wav"), "alarm_input.wav"),
        OPTION(GetDeviceAbnormalSoundFile, SetDeviceAbnormalSoundFile("da.wav"), "device_abnormal.wav"),
        OPTION(GetOtherAlarmSoundFile, SetOtherAlarmSoundFile("o.wav"), "other_alarm.wav"),
        OPTION(GetIntelAlarmSoundFile, SetIntelAlarmSoundFile("i.wav"), "intel_alarm.wav"),
        OPTION(GetCIDAlarmSoundFile, SetCIDAlarmSoundFile("cid.wav"), "cid_alarm.wav"),
        OPTION(GetACSAlarmSoundFile, SetACSAlarmSoundFile("acs.wav"), "acs_input.wav"),
        OPTION(GetVideoIntercomCallRingFile, SetVideoIntercomCallRingFile("ring.wav"), "call_ringtone1.wav"),
        OPTION(GetVideoIntercomRingOutTime, SetVideoIntercomRingOutTime(33), "40"),
        OPTION(GetVideoIntercomMaxCallTimeWithIndoor, SetVideoIntercomMaxCallTimeWithIndoor(333), "120"),
        OPTION(GetVideoIntercomMaxCallTimeWithOutdoor, SetVideoIntercomMaxCallTimeWithOutdoor(111), "90"),
        OPTION(GetCardReaderType, SetCardReaderType(ISystemConfig::CardReaderType(1)), "0"),
        OPTION(GetDownloadFileMode, SetDowmloadFileMode(ISystemConfig::kDownloadFourG), "0"),
        OPTION(IsEnableHardDecode, SetEnableHardDecode(true), "false"),
        OPTION(IsEnableAlarmVoice, SetEnableAlarmVoice(true), "false"),
        OPTION(GetStreamOffset, SetStreamOffset(ISystemConfig::StreamOffset(4)), "0"),
        OPTION(IsEmailEmptyPromateError, SetEmailEmptyPromateError(true), "false"),
        OPTION(GetSearchFileCameraMode, SetSearchFileCameraMode(ISystemConfig::kSearchLocalFile), "0"),
        OPTION(IsEnableTemperatureInfor, SetEnableTemperatureInfor(false), "true"),
        OPTION(IsAutoSyncEvent, SetAutoSyncEvent(true), "false"),
        OPTION(GetSyncEventTime, SetSyncEventTime("23:59:59"), "00:00:00"),
    };
    return options;
}

#undef OPTION

class CRecordingObserver : public ISystemConfigObserver, public CNotifiedValues
{
public:
    void UpdateSystemConfigState(const Param& param) override { Record(param.option); }
};

using Notified = std::vector<std::int32_t>;

class SystemConfigTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        m_config.InitConfig();
        m_config.RegisterObserver(&m_observer);
    }

    void TearDown() override
    {
        m_config.SyncUnregisterObserver(&m_observer);
        DatabaseTest::TearDown();
    }

    // What the next start would find.
    static std::unique_ptr<Config> Reloaded()
    {
        auto reloaded = std::make_unique<Config>();
        reloaded->InitConfig();
        return reloaded;
    }

    CRunningLoops m_loops;
    Config m_config;
    CRecordingObserver m_observer;
};

TEST_F(SystemConfigTest, AFreshDatabaseGivesTheDefaultsAndSaveWritesNothing)
{
    for (const Option& option : StoredOptions())
        EXPECT_EQ(option.get(m_config), option.defaultText) << option.name;
    EXPECT_EQ(m_config.GetAlarmPicSavePath(), kFiles + "capture/AlarmPic/");
    EXPECT_EQ(m_config.GetDecodeType(), 0);

    EXPECT_TRUE(m_config.Save());
    EXPECT_EQ(StoredCount("System"), 0);
    EXPECT_EQ(StoredCount("AlarmSound"), 0);
    EXPECT_EQ(m_observer.Take(), Notified{});
}

// Each option alone, so that two options sharing a column, or read from
// each other's, show up.
TEST_F(SystemConfigTest, EachOptionSurvivesASaveAndAReloadOnItsOwn)
{
    for (const Option& changed : StoredOptions()) {
        SCOPED_TRACE(changed.name);
        ASSERT_TRUE(m_config.Default());
        changed.set(m_config);
        ASSERT_TRUE(m_config.Save());
        EXPECT_EQ(StoredCount("System"), 1);

        const auto reloaded = Reloaded();
        for (const Option& option : StoredOptions()) {
            const std::string expected = &option == &changed ? option.get(m_config) : option.defaultText;
            EXPECT_EQ(option.get(*reloaded), expected) << option.name;
        }
        EXPECT_NE(changed.get(*reloaded), changed.defaultText);
    }
}

TEST_F(SystemConfigTest, PreviewAfterMinimizingIsStoredInColumnEnablePopAlarmImages)
{
    m_config.SetEnablePreviewAfterMinimized(true);
    ASSERT_TRUE(m_config.Save());
    EXPECT_EQ(StoredValue("SELECT EnablePopAlarmImages FROM System"), "1");
}

TEST_F(SystemConfigTest, StoredFlagsOtherThanZeroReadAsTrue)
{
    m_config.SetEnableAutoLogin(true);
    ASSERT_TRUE(m_config.Save());
    ConfigDB().Execute("UPDATE System SET EnableAutoLogin = 2, EnableToolBar = 0");
    const auto reloaded = Reloaded();
    EXPECT_TRUE(reloaded->IsEnableAutoLogin());
    EXPECT_FALSE(reloaded->IsEnableToolBar());
}

TEST_F(SystemConfigTest, SettersRefuseValuesOutOfTheirLimits)
{
    const std::string path260(260, 'p');
    const std::string path261(261, 'p');
    struct Case
    {
        const char* what;
        std::function<bool(Config&)> set;
        bool accepted;
    };
    const Case cases[] = {
        {"ring-out 14 s", [](Config& c) { return c.SetVideoIntercomRingOutTime(14); }, false},
        {"ring-out 15 s", [](Config& c) { return c.SetVideoIntercomRingOutTime(15); }, true},
        {"ring-out 60 s", [](Config& c) { return c.SetVideoIntercomRingOutTime(60); }, true},
        {"ring-out 61 s", [](Config& c) { return c.SetVideoIntercomRingOutTime(61); }, false},
        {"indoor call 119 s", [](Config& c) { return c.SetVideoIntercomMaxCallTimeWithIndoor(119); }, false},
        {"indoor call 600 s", [](Config& c) { return c.SetVideoIntercomMaxCallTimeWithIndoor(600); }, true},
        {"indoor call 601 s", [](Config& c) { return c.SetVideoIntercomMaxCallTimeWithIndoor(601); }, false},
        {"outdoor call 89 s", [](Config& c) { return c.SetVideoIntercomMaxCallTimeWithOutdoor(89); }, false},
        {"outdoor call 90 s", [](Config& c) { return c.SetVideoIntercomMaxCallTimeWithOutdoor(90); }, true},
        {"outdoor call 121 s", [](Config& c) { return c.SetVideoIntercomMaxCallTimeWithOutdoor(121); }, false},
        {"sync time of 7 characters", [](Config& c) { return c.SetSyncTime("1:00:00"); }, false},
        {"sync time of 8 characters", [](Config& c) { return c.SetSyncTime("01:00:00"); }, true},
        {"sync time of 8 characters that is no time", [](Config& c) { return c.SetSyncTime("abcdefgh"); }, true},
        {"event sync time of 9 characters", [](Config& c) { return c.SetSyncEventTime("01:00:000"); }, false},
        {"event sync time of 8 characters", [](Config& c) { return c.SetSyncEventTime("01:00:00"); }, true},
    };
    for (const Case& c : cases) {
        Config config;
        EXPECT_EQ(c.set(config), c.accepted) << c.what;
        if (!c.accepted) {
            for (const Option& option : StoredOptions())
                EXPECT_EQ(option.get(config), option.defaultText) << c.what << ": " << option.name;
        }
    }

    using PathSetter = bool (Config::*)(const std::string&);
    using PathGetter = std::string (Config::*)() const;
    const std::pair<PathSetter, PathGetter> paths[] = {
        {&Config::SetVideoSavedPath, &Config::GetVideoSavedPath},
        {&Config::SetCaptureSavedPath, &Config::GetCaptureSavedPath},
        {&Config::SetProfileSavedPath, &Config::GetProfileSavedPath},
        {&Config::SetMotionSoundFile, &Config::GetMotionSoundFile},
        {&Config::SetVideoAbnormalSoundFile, &Config::GetVideoAbnormalSoundFile},
        {&Config::SetAlarmInputSoundFile, &Config::GetAlarmInputSoundFile},
        {&Config::SetDeviceAbnormalSoundFile, &Config::GetDeviceAbnormalSoundFile},
        {&Config::SetOtherAlarmSoundFile, &Config::GetOtherAlarmSoundFile},
        {&Config::SetAlarmPicSavePath, &Config::GetAlarmPicSavePath},
        {&Config::SetIntelAlarmSoundFile, &Config::GetIntelAlarmSoundFile},
        {&Config::SetCIDAlarmSoundFile, &Config::GetCIDAlarmSoundFile},
        {&Config::SetACSAlarmSoundFile, &Config::GetACSAlarmSoundFile},
        {&Config::SetVideoIntercomCallRingFile, &Config::GetVideoIntercomCallRingFile},
    };
    for (std::size_t i = 0; i < std::size(paths); ++i) {
        SCOPED_TRACE(i);
        Config config;
        const auto [set, get] = paths[i];
        EXPECT_FALSE((config.*set)(path261));
        EXPECT_NE((config.*get)(), path261);
        EXPECT_TRUE((config.*set)(path260));
        EXPECT_EQ((config.*get)(), path260);
    }
}

TEST_F(SystemConfigTest, SaveTellsTheObserversWhichWatchedOptionsChanged)
{
    struct Case
    {
        const char* what;
        std::function<void(Config&)> change;
        Notified notified;
    };
    const Case cases[] = {
        {"display scale and tool bar",
         [](Config& c) {
             c.SetEnableToolBar(false);
             c.SetDisplayScale(ISystemConfig::kDisplayScale16To9);
         },
         {WatchedOption::kDisplayScale, WatchedOption::kToolBarShown}},
        {"automatic upgrade and its server port, once for both",
         [](Config& c) {
             c.SetEnableDeviceAutoUpgrade(false);
             c.SetUpgradeServerPort(15200);
         },
         {WatchedOption::kDeviceAutoUpgrade}},
        {"upgrade-server port alone",
         [](Config& c) { c.SetUpgradeServerPort(15300); },
         {WatchedOption::kDeviceAutoUpgrade}},
        {"joystick and alarm-picture flip",
         [](Config& c) {
             c.SetEnableFlipAlarmPic(true);
             c.SetCOMJoystick(ISystemConfig::kCOMJoystickCOM2);
         },
         {WatchedOption::kCOMJoystick, WatchedOption::kFlipAlarmPic}},
        {"an option nobody watches", [](Config& c) { c.SetLogRetentionTime(90); }, {}},
    };
    for (const Case& c : cases) {
        c.change(m_config);
        EXPECT_TRUE(m_config.Save()) << c.what;
        EXPECT_EQ(m_observer.Take(), c.notified) << c.what;
    }
    EXPECT_TRUE(m_config.Save());
    EXPECT_EQ(m_observer.Take(), Notified{}) << "nothing changed since";
}

TEST_F(SystemConfigTest, TheAlarmPictureFolderIsKeptInMemoryOnly)
{
    ASSERT_TRUE(m_config.SetAlarmPicSavePath("/pictures/"));
    EXPECT_TRUE(m_config.Save());
    EXPECT_EQ(StoredCount("System"), 0);
    EXPECT_EQ(m_observer.Take(), Notified{});
    EXPECT_EQ(m_config.GetAlarmPicSavePath(), "/pictures/");
}

TEST_F(SystemConfigTest, AFailedSaveStaysUnsavedAndIsWrittenByTheNextSave)
{
    m_config.SetDisplayScale(ISystemConfig::kDisplayScale4To3);
    ASSERT_TRUE(m_config.Save());
    m_observer.Take();
    {
        CRefusedWrites refused("System");
        m_config.SetDisplayScale(ISystemConfig::kDisplayScaleOriginal);
        EXPECT_FALSE(m_config.Save());
        EXPECT_EQ(m_observer.Take(), Notified{}) << "nothing was saved to announce";
        EXPECT_EQ(Reloaded()->GetDisplayScale(), ISystemConfig::kDisplayScale4To3) << "the stored row stays whole";
        EXPECT_EQ(StoredCount("System"), 1);
    }
    EXPECT_TRUE(m_config.Save()) << "the change is still pending";
    EXPECT_EQ(m_observer.Take(), Notified{WatchedOption::kDisplayScale});
    EXPECT_EQ(Reloaded()->GetDisplayScale(), ISystemConfig::kDisplayScaleOriginal);
    EXPECT_EQ(StoredCount("System"), 1);
}

TEST_F(SystemConfigTest, ASaveThatDoesNotCommitStaysUnsaved)
{
    FaultyDisk disk;
    Foundry::CSingleton<CSystemDBConn>::Instance()->Reopen();
    m_config.SetDisplayScale(ISystemConfig::kDisplayScale4To3);
    ASSERT_TRUE(m_config.Save());
    m_observer.Take();

    m_config.SetDisplayScale(ISystemConfig::kDisplayScaleOriginal);
    disk.Set(FaultyDisk::Fault::FullAtCommit);
    EXPECT_FALSE(m_config.Save());
    disk.Set(FaultyDisk::Fault::None);

    EXPECT_EQ(m_observer.Take(), Notified{}) << "nothing was saved to announce";
    EXPECT_EQ(Reloaded()->GetDisplayScale(), ISystemConfig::kDisplayScale4To3);
    EXPECT_TRUE(m_config.Save()) << "the change is still pending";
    EXPECT_EQ(Reloaded()->GetDisplayScale(), ISystemConfig::kDisplayScaleOriginal);
}

TEST_F(SystemConfigTest, AFailedSaveOfTheCustomSoundsStaysUnsaved)
{
    unsigned int id = 0;
    m_config.NewAlarmSound(id, "Bell", "bell.wav");
    m_config.SetLogRetentionTime(10);
    {
        CRefusedWrites refused("AlarmSound");
        EXPECT_FALSE(m_config.Save());
        EXPECT_TRUE(m_config.IsAlarmSoundChanged());
    }
    EXPECT_EQ(Reloaded()->GetLogRetentionTime(), 10u) << "the options were written all the same";
    EXPECT_TRUE(m_config.Save());
    EXPECT_FALSE(m_config.IsAlarmSoundChanged());
    SelfAlarmSound sound;
    ASSERT_TRUE(Reloaded()->GetAlarmSound(id, sound));
    EXPECT_EQ(sound.Name, "Bell");
}

TEST_F(SystemConfigTest, DefaultEmptiesTheTablesAndTellsWhatChanged)
{
    m_config.SetDisplayScale(ISystemConfig::kDisplayScale4To3);
    m_config.SetEnableDeviceAutoUpgrade(false);
    m_config.SetLogRetentionTime(5);
    unsigned int id = 0;
    m_config.NewAlarmSound(id, "Bell", "bell.wav");
    ASSERT_TRUE(m_config.Save());
    m_observer.Take();

    EXPECT_TRUE(m_config.Default());
    EXPECT_EQ(m_observer.Take(), (Notified{WatchedOption::kDisplayScale, WatchedOption::kDeviceAutoUpgrade}));
    EXPECT_EQ(StoredCount("System"), 0);
    EXPECT_EQ(StoredCount("AlarmSound"), 0);
    EXPECT_EQ(m_config.GetLogRetentionTime(), 30u);
    EXPECT_EQ(m_config.GetMaxSoundID(), 10u);

    const auto reloaded = Reloaded();
    for (const Option& option : StoredOptions())
        EXPECT_EQ(option.get(*reloaded), option.defaultText) << option.name;
}

TEST_F(SystemConfigTest, AFailedDefaultLeavesTheNextSaveToWriteTheDefaults)
{
    m_config.SetLogRetentionTime(5);
    ASSERT_TRUE(m_config.Save());
    {
        CRefusedWrites refused("System");
        EXPECT_FALSE(m_config.Default());
    }
    EXPECT_EQ(m_config.GetLogRetentionTime(), 30u);
    EXPECT_TRUE(m_config.Save());
    EXPECT_EQ(Reloaded()->GetLogRetentionTime(), 30u);
}

TEST_F(SystemConfigTest, LoadingKeepsWhatTheObjectHoldsWhenNoRowIsStored)
{
    Config config;
    config.SetNetworkPerfor(ISystemConfig::kNetworkPerformanceNormal);
    config.InitConfig();
    EXPECT_EQ(config.GetNetworkPerfor(), ISystemConfig::kNetworkPerformanceNormal);
    EXPECT_TRUE(config.Save()) << "what was loaded counts as saved";
    EXPECT_EQ(StoredCount("System"), 0);
}

TEST_F(SystemConfigTest, ChangesOfTheAlarmClassSoundsAreToldAndUndone)
{
    using Changed = bool (Config::*)() const;
    using SetFile = bool (Config::*)(const std::string&);
    const std::pair<SetFile, Changed> sounds[] = {
        {&Config::SetMotionSoundFile, &Config::IsMotionSoundFileChanged},
        {&Config::SetVideoAbnormalSoundFile, &Config::IsVideoAbnormalSoundChanged},
        {&Config::SetAlarmInputSoundFile, &Config::IsAlarmInputSoundFileChanged},
        {&Config::SetDeviceAbnormalSoundFile, &Config::IsDeviceAbnormalSoundFileChanged},
        {&Config::SetIntelAlarmSoundFile, &Config::IsIntelAlarmSoundFileChanged},
        {&Config::SetCIDAlarmSoundFile, &Config::IsCIDAlarmSoundFileChanged},
        {&Config::SetOtherAlarmSoundFile, &Config::IsOtherAlarmSoundFileChanged},
        {&Config::SetACSAlarmSoundFile, &Config::IsACSAlarmSoundFileChanged},
    };
    for (std::size_t i = 0; i < std::size(sounds); ++i) {
        SCOPED_TRACE(i);
        const auto [setFile, isChanged] = sounds[i];
        EXPECT_FALSE((m_config.*isChanged)());
        (m_config.*setFile)("new.wav");
        EXPECT_TRUE((m_config.*isChanged)());
        for (std::size_t other = 0; other < std::size(sounds); ++other) {
            if (other != i) {
                EXPECT_FALSE((m_config.*sounds[other].second)()) << other;
            }
        }
        m_config.RestoreSoundParam();
        EXPECT_FALSE((m_config.*isChanged)());
    }
}

TEST_F(SystemConfigTest, RestoringTheSoundsDropsUnsavedSoundEditsOnly)
{
    unsigned int kept = 0;
    m_config.NewAlarmSound(kept, "Kept", "kept.wav");
    ASSERT_TRUE(m_config.Save());

    unsigned int added = 0;
    m_config.NewAlarmSound(added, "Added", "added.wav");
    m_config.SetAlarmSoundName(kept, "Renamed");
    m_config.SetMotionSoundFile("other-motion.wav");
    m_config.SetVideoIntercomCallRingFile("other-ring.wav");
    m_config.SetLogRetentionTime(3);

    m_config.RestoreSoundParam();
    std::vector<SelfAlarmSound> sounds;
    m_config.GetAllAlarmSound(sounds);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].Name, "Kept");
    EXPECT_FALSE(m_config.IsAlarmSoundChanged());
    EXPECT_EQ(m_config.GetMotionSoundFile(), "motion.wav");
    EXPECT_EQ(m_config.GetVideoIntercomCallRingFile(), "other-ring.wav") << "the ring tone is no alarm sound";
    EXPECT_EQ(m_config.GetLogRetentionTime(), 3u);
}

TEST_F(SystemConfigTest, ReleasingForgetsTheCustomSoundsAndKeepsTheOptions)
{
    unsigned int id = 0;
    m_config.NewAlarmSound(id, "Bell", "bell.wav");
    m_config.SetLogRetentionTime(3);
    ASSERT_TRUE(m_config.Save());

    m_config.UninitConfig();
    EXPECT_EQ(m_config.GetMaxSoundID(), 10u);
    EXPECT_EQ(m_config.GetLogRetentionTime(), 3u);
    m_config.InitConfig();
    EXPECT_EQ(m_config.GetMaxSoundID(), id);
}

TEST_F(SystemConfigTest, TheRunTimePortsAreSharedAndNeverStored)
{
    Config other;
    m_config.SetRuntimeNginxPort(8081);
    m_config.SetRuntimeTethraCMSPort(7661);
    m_config.SetRuntimeTethraAMSPort(7301);
    EXPECT_EQ(other.GetRuntimeNginxPort(), 8081);
    EXPECT_EQ(other.GetRuntimeTethraCMSPort(), 7661);
    EXPECT_EQ(other.GetRuntimeTethraAMSPort(), 7301);
    EXPECT_TRUE(m_config.Save());
    EXPECT_EQ(StoredCount("System"), 0);

    m_config.SetRuntimeNginxPort(0);
    m_config.SetRuntimeTethraCMSPort(0);
    m_config.SetRuntimeTethraAMSPort(0);
}

TEST_F(SystemConfigTest, TheDecodeTypeFollowsHardwareDecoding)
{
    m_config.SetEnableHardDecode(true);
    EXPECT_EQ(m_config.GetDecodeType(), 1);
    m_config.SetEnableHardDecode(false);
    EXPECT_EQ(m_config.GetDecodeType(), 0);
}

// Without a running notify loop, so that the task is still queued when its
// owner goes.
TEST(SystemConfigLifetimeTest, ANotificationQueuedForADestroyedObjectDoesNothing)
{
    ASSERT_FALSE(CRunningLoops::Notify()->IsRunning());
    CRecordingObserver observer;
    {
        Config config;
        config.RegisterObserver(&observer);
        config.AddToNotifyQueue({WatchedOption::kToolBarShown});
    }
    CRunningLoops loops;
    EXPECT_EQ(observer.Take(), Notified{});
}

}  // namespace system_config_test
}  // namespace corvane::test
