#include <gtest/gtest.h>

#include <map>
#include <string>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaPlayWindow/controller/Playback/PlaybackAbility.h"
#include "CorvaPlayWindow/controller/Playback/PlaybackAbilityManager.h"
#include "CorvaPlayWindow/controller/Playback/PlaybackPermission.h"
#include "CorvaPlayWindow/controller/Playback/TransactionTypeDef.h"
#include "Dataloom/PublicClientController.h"
#include "Featrix/PlaybackCapability.h"
#include "Rewindcore/PlaybackCamera.h"
#include "logical/PublicInterface/CameraStruct.h"
#include "platform/Dataloom/ClientControllerSite.h"

namespace playback_ability_test {

using CorvaPlayWindow::CPlaybackAbility;
using CorvaPlayWindow::CPlaybackAbilityManager;
using CorvaPlayWindow::CTransactionTypeDef;

constexpr int kDeviceLogin = 7;

corvane::CameraStruct Camera()
{
    corvane::CameraStruct camera;
    camera.CameraID = 11;
    camera.CameraName = "Gate";
    camera.ChannelNo = 1;
    camera.UserID = kDeviceLogin;
    camera.DeviceCategory = corvane::Device::EncodeDevice;
    return camera;
}

// The capability documents of logged-in devices, by login and kind.
class PlaybackAbilityTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Featrix::SetCapabilitySource([this](int login, int, const std::string& kind, std::string& document) {
            const auto found = m_documents.find({login, kind});
            if (found == m_documents.end())
                return false;
            document = found->second;
            return true;
        });
    }
    void TearDown() override { Featrix::SetCapabilitySource(nullptr); }

    std::map<std::pair<int, std::string>, std::string> m_documents;
    CPlaybackAbility m_ability;
};

TEST_F(PlaybackAbilityTest, ADeviceTellsItsRecordAbilities)
{
    m_documents[{kDeviceLogin, "BasicCapability"}] =
        "<BasicCapability><isSupportDynamicAnalysisPlayback>true</isSupportDynamicAnalysisPlayback></BasicCapability>";
    m_documents[{kDeviceLogin, "RecordAbility"}] =
        "<RecordAbility><isSupportLabel>true</isSupportLabel><isSupportPlayConvert>true</isSupportPlayConvert>"
        "<PlayConvert><Resolution><value>3</value><bitRates>256,512</bitRates><frameRates>12,25</frameRates>"
        "</Resolution></PlayConvert>"
        "<TraversePlane><isSupport>true</isSupport><Human>gender</Human><Object>colour</Object></TraversePlane>"
        "</RecordAbility>";

    m_ability.InitCameraAbility(Camera(), nullptr);

    EXPECT_TRUE(m_ability.IsSupportReversePlayback());
    EXPECT_TRUE(m_ability.IsSupportDynamic());
    EXPECT_TRUE(m_ability.IsSupportLabel());
    EXPECT_TRUE(m_ability.IsSupportPlayConvert());
    EXPECT_TRUE(m_ability.IsSupportTraversePlane());
    EXPECT_FALSE(m_ability.IsSupportIntrusion());
    EXPECT_TRUE(m_ability.IsSupportVCAPlayback());
    EXPECT_FALSE(m_ability.IsSupportATMCond());
    ASSERT_EQ(1, m_ability.GetConvertAbility().size());
    EXPECT_EQ(3, m_ability.GetConvertAbility()[0].iResolution);
    EXPECT_EQ(std::vector<int>({256, 512}), m_ability.GetConvertAbility()[0].vecBitRates);
    EXPECT_EQ(std::vector<std::string>({"gender"}), m_ability.GetTraversePlaneHuman().vecFeatures);
    EXPECT_FALSE(m_ability.IsSkylet());
    EXPECT_EQ(-1, m_ability.GetPlaceType()) << "no fish-eye channel";
}

TEST_F(PlaybackAbilityTest, CamerasThatCannotBeAskedKeepTheDefaults)
{
    m_documents[{kDeviceLogin, "RecordAbility"}] =
        "<RecordAbility><isSupportLabel>true</isSupportLabel></RecordAbility>";
    const struct
    {
        const char* what;
        corvane::CameraStruct camera;
        bool reverse;
        bool cloud;
    } cases[] = {
        {"no camera",
         [] {
             auto c = Camera();
             c.CameraID = 0xFFFFFFFF;
             return c;
         }(),
         false, false},
        {"cloud camera",
         [] {
             auto c = Camera();
             c.DeviceCategory = corvane::Device::CloudDevice;
             return c;
         }(),
         false, true},
        {"company without reverse",
         [] {
             auto c = Camera();
             c.CompanyType = 2;
             c.UserID = -1;
             return c;
         }(),
         false, false},
        {"device not logged in",
         [] {
             auto c = Camera();
             c.UserID = -1;
             return c;
         }(),
         true, false},
    };
    for (const auto& c : cases) {
        m_ability.InitCameraAbility(c.camera, nullptr);
        EXPECT_EQ(c.reverse, m_ability.IsSupportReversePlayback()) << c.what;
        EXPECT_EQ(c.cloud, m_ability.IsSkylet()) << c.what;
        EXPECT_FALSE(m_ability.IsSupportLabel()) << c.what;
        EXPECT_EQ(-1, m_ability.GetPlaceType()) << c.what;
    }
}

TEST_F(PlaybackAbilityTest, ATMRecordersAreKnownByTheirDeviceType)
{
    const struct
    {
        int type;
        bool atm;
    } cases[] = {{2405, true}, {2409, false}, {2020, true}, {2019, false}, {6302, true}, {6303, false}, {2, true}};
    for (const auto& c : cases)
        EXPECT_EQ(c.atm, m_ability.IsATMDevice(c.type)) << c.type;

    corvane::CameraStruct cloudATM = Camera();
    cloudATM.DeviceCategory = corvane::Device::CloudDevice;
    cloudATM.DeviceType = 2405;
    m_ability.InitCameraAbility(cloudATM, nullptr);
    EXPECT_TRUE(m_ability.IsSupportATMCard()) << "a cloud camera still follows its device type";
    EXPECT_TRUE(m_ability.IsSupportATMplayback());
}

TEST_F(PlaybackAbilityTest, OnlyAnInputNamedExactlyPOSCounts)
{
    const struct
    {
        const char* names;
        bool pos;
    } cases[] = {{"<name>POS</name>", true},
                 {"<name>pos</name>", false},
                 {"<name>POS1</name>", false},
                 {"<name>Door</name><name>POS</name>", true},
                 {"", false}};
    for (const auto& c : cases) {
        m_documents[{kDeviceLogin, "ChannelInputAbility"}] =
            std::string("<ChannelInputAbility><InputList>") + c.names + "</InputList></ChannelInputAbility>";
        m_ability.InitRecordAbility(Camera(), nullptr);
        EXPECT_EQ(c.pos, m_ability.IsSupportPosPlayback()) << c.names;
    }
}

TEST_F(PlaybackAbilityTest, AStoredRecordReplacesTheAbilitiesWhole)
{
    CorvaPlayWindow::PlaybackAbilityParam saved;
    saved.bSupportReversePlayback = true;
    saved.bSupportPlayConvert = true;
    saved.iPlaceType = 2;
    m_ability.SetRecordAbility(saved);
    EXPECT_TRUE(m_ability.IsSupportPlayConvert());
    EXPECT_EQ(2, m_ability.GetPlaceType());

    m_ability.ClearCameraAbility();
    EXPECT_FALSE(m_ability.IsSupportReversePlayback());
    EXPECT_EQ(-1, m_ability.GetPlaceType());
}

TEST(PlaybackTradeTypeTest, TheLibraryKnowsTradeTypesZeroToTen)
{
    EXPECT_EQ(10, CTransactionTypeDef::SwitchTradeType(CTransactionTypeDef::Type(10)));
    EXPECT_EQ(0, CTransactionTypeDef::SwitchTradeType(CTransactionTypeDef::Type(11)));
    EXPECT_EQ(0, CTransactionTypeDef::SwitchTradeType(CTransactionTypeDef::Type(-1)));
    EXPECT_EQ(4, CTransactionTypeDef::SwitchTradeType(CTransactionTypeDef::Payment));
}

TEST(PlaybackAbilityManagerTest, AReversePlaybackIsListedOnce)
{
    CPlaybackAbilityManager* manager = CPlaybackAbilityManager::Instance();
    Rewindcore::CPlaybackCamera first;
    Rewindcore::CPlaybackCamera second;
    EXPECT_FALSE(manager->IsMaxReversePlayback());

    manager->AddReversePlayback(&first);
    manager->AddReversePlayback(&first);
    EXPECT_TRUE(manager->IsMaxReversePlayback());
    manager->RemReversePlayback(&second);
    EXPECT_TRUE(manager->IsMaxReversePlayback()) << "another playback leaves the list as it is";
    manager->RemReversePlayback(&first);
    EXPECT_FALSE(manager->IsMaxReversePlayback()) << "one removal empties it";

    corvane::CameraStruct camera = Camera();
    EXPECT_TRUE(manager->IsSupportSysPlayback(camera));
    camera.CompanyType = 2;
    EXPECT_FALSE(manager->IsSupportSysPlayback(camera));
}

TEST(PlaybackPermissionTest, NoCameraOrNoClientControllerIsRefusedWithoutAsking)
{
    CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
    const CorvaPlayWindow::CPlaybackPermission permission;
    EXPECT_FALSE(permission.CheckPlayback(Camera(), nullptr, false)) << "no client controller";

    client_controller_site::COperator user;
    user.granted = {client_controller_site::Right::RemotePlayback, client_controller_site::Right::Capture};
    client_controller_site::COperatorSystem system(user);
    CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance()->InitController(&system, nullptr, nullptr,
                                                                                           nullptr);
    corvane::CameraStruct none = Camera();
    none.CameraID = 0xFFFFFFFF;
    EXPECT_TRUE(permission.CheckPlayback(Camera(), nullptr, false));
    EXPECT_TRUE(permission.CheckSnapshot(Camera(), nullptr, false));
    EXPECT_FALSE(permission.CheckRecord(Camera(), nullptr, false)) << "not granted";
    EXPECT_FALSE(permission.CheckPlayback(none, nullptr, false));
    EXPECT_FALSE(permission.CheckDownload(nullptr, nullptr, false));
    CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
}

}  // namespace playback_ability_test
