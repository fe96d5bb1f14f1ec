#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <QCoreApplication>

#include "Entity/SiteTreeTest.h"
#include "libFoundry/Encrypt.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/SMSManager.h"
#include "logical/PublicInterface/CreateCameraInterrupted.h"
#include "logical/PublicInterface/CreateGroupInterrupted.h"
#include "logical/PublicInterface/CreateSMSInterrupted.h"
#include "logical/PublicInterface/CreateUserInterrupted.h"
#include "logical/PublicInterface/DeleteCameraInterrupted.h"
#include "logical/PublicInterface/DeleteCameraListInterrupted.h"
#include "logical/PublicInterface/DeleteGroupInterrupted.h"
#include "logical/PublicInterface/DeleteSMSInterrupted.h"
#include "logical/PublicInterface/DeleteUserInterrupted.h"
#include "logical/PublicInterface/ModifyCameraIndexInterrupted.h"
#include "logical/PublicInterface/ModifyCameraInterrupted.h"
#include "logical/PublicInterface/ModifyGroupIndexInterrupted.h"
#include "logical/PublicInterface/ModifyGroupInterrupted.h"
#include "logical/PublicInterface/ModifySMSInterrupted.h"
#include "logical/PublicInterface/ModifyUserInterrupted.h"
#include "logical/PublicInterface/NetworkDataHub.h"
#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "support/FewPasswordRounds.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace network_data_hub_test {

using Foundry::CScopedRefptr;

// What the asking side reads back: whether the request succeeded (flag set
// or an identifier given) and the error pair.
struct Outcome
{
    bool succeeded = false;
    std::int32_t source = 0;
    std::int32_t code = 0;
};

class NetworkDataHubTest : public SiteTreeTest
{
protected:
    void SetUp() override
    {
        SiteTreeTest::SetUp();
        m_previousAES = Foundry::Encrypt::SetAESParams({"0123456789abcdef", "fedcba9876543210"});
        Servers().InitManager();
        Users().InitConfig();
    }

    void TearDown() override
    {
        Users().UninitConfig();
        Servers().UninitManager();
        Foundry::Encrypt::SetAESParams(m_previousAES);
        SiteTreeTest::TearDown();
    }

    static CSMSManager& Servers() { return *Foundry::CSingleton<CSMSManager>::Instance(); }
    static CUserConfig& Users() { return *Foundry::CSingleton<CSystemManager>::Instance()->GetUserConfig(); }

    // Asks from a plug-in thread while this thread, the GUI thread, handles
    // its events until the asker has its answer.
    template <class Record, class Result>
    Outcome Ask(Record* raw, void (CNetworkDataHub::*send)(const CScopedRefptr<Record>&),
                Result (Record::*result)() const)
    {
        const CScopedRefptr<Record> request(raw);
        std::atomic<bool> answered{false};
        bool woken = false;
        std::thread plugin([&] {
            (m_realHub.*send)(request);
            woken = request->WaitForOutcome();
            answered = true;
        });
        while (!answered)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        plugin.join();
        EXPECT_TRUE(woken);
        return Read(*request, result);
    }

    template <class Record, class Result>
    static Outcome Read(const Record& request, Result (Record::*result)() const)
    {
        Outcome outcome;
        if constexpr (std::is_same_v<Result, bool>)
            outcome.succeeded = (request.*result)();
        else
            outcome.succeeded = (request.*result)() != Record::kNoID;
        request.GetErrorCode(outcome.source, outcome.code);
        return outcome;
    }

    CUser* CreateAccount(const std::string& name, UserRole::Type role)
    {
        CUser* user = Users().CreateUser(name, CUserConfig::PasswordDigest(name + "-pw"), role);
        EXPECT_NE(user, nullptr) << name;
        return user;
    }

    bool Login(const std::string& name) { return Users().UserLogin(name, CUserConfig::PasswordDigest(name + "-pw")); }

    // A group "Lobby" with one camera of a simulated recorder.
    CGroupManager::CameraPtr ImportOneCamera()
    {
        EXPECT_TRUE(m_site.AddDevice(Recorder("REC-1", "Lobby", 1)));
        EXPECT_TRUE(ImportMarb("REC-1"));
        ImportRecord();
        CGroupManager::CameraList cameras;
        auto group = Manager().FindGroupByName("Lobby");
        if (!group || !Manager().FindCamerasByGroupID(cameras, group->GetID()) || cameras.empty())
            return CGroupManager::CameraPtr();
        return cameras.front();
    }

    Foundry::Encrypt::AESParams m_previousAES;
    CFewPasswordRounds m_passwordRounds;
    CNetworkDataHub m_realHub;
};

// Each request kind carried out from another thread, one after the other over
// the same tree: a group, a stream media server and two accounts.
TEST_F(NetworkDataHubTest, EachRequestKindReportsItsResultAndErrorPairToAnotherThread)
{
    const std::uint32_t group = Manager().CreateGroup("Existing", false, 0)->GetID();
    const std::uint32_t server = Servers().CreateStreamMediaServer("sms", "10.0.0.1", 554)->GetID();
    CreateAccount("admin", UserRole::SuperUser);
    const std::uint32_t op = CreateAccount("op", UserRole::Operator)->GetID();
    ASSERT_TRUE(Login("admin"));
    const std::uint32_t none = 999;
    const auto kStream = static_cast<Stream::StreamType>(0);
    const auto kProtocol = static_cast<Stream::ProtocolType>(0);

    struct Case
    {
        const char* name;
        std::function<Outcome()> ask;
        Outcome expected;
    };
    const std::vector<Case> cases = {
        {"create group",
         [&] {
             return Ask(new CCreateGroupInterrupted("Fresh", 0), &CNetworkDataHub::CreateGroup,
                        &CCreateGroupInterrupted::GetGroupID);
         },
         {true, 0, 0}},
        {"create group, name used",
         [&] {
             return Ask(new CCreateGroupInterrupted("Existing", 0), &CNetworkDataHub::CreateGroup,
                        &CCreateGroupInterrupted::GetGroupID);
         },
         {false, 0, 210}},
        {"modify group",
         [&] {
             return Ask(new CModifyGroupInterrupted(group, "Renamed"), &CNetworkDataHub::ModifyGroup,
                        &CModifyGroupInterrupted::GetModifyRst);
         },
         {true, -1, -1}},
        {"modify group, none",
         [&] {
             return Ask(new CModifyGroupInterrupted(none, "x"), &CNetworkDataHub::ModifyGroup,
                        &CModifyGroupInterrupted::GetModifyRst);
         },
         {false, 0, 211}},
        {"move group",
         [&] {
             return Ask(new CModifyGroupIndexInterrupted(group, 1), &CNetworkDataHub::ModifyGroupIndex,
                        &CModifyGroupIndexInterrupted::GetModifyRst);
         },
         {true, 0, 0}},
        {"delete camera, no group",
         [&] {
             return Ask(new CDeleteCameraInterrupted(none, 1), &CNetworkDataHub::DeleteCamera,
                        &CDeleteCameraInterrupted::GetDeleteRst);
         },
         {false, 0, 211}},
        {"delete camera list",
         [&] {
             return Ask(new CDeleteCameraListInterrupted(group), &CNetworkDataHub::DeleteCameraList,
                        &CDeleteCameraListInterrupted::GetDeleteRst);
         },
         {true, 0, 0}},
        {"delete camera list, no group",
         [&] {
             return Ask(new CDeleteCameraListInterrupted(none), &CNetworkDataHub::DeleteCameraList,
                        &CDeleteCameraListInterrupted::GetDeleteRst);
         },
         {false, 0, 211}},
        {"create camera, no channel copy",
         [&] {
             return Ask(new CCreateCameraInterrupted(group, 5, "nobody", 0), &CNetworkDataHub::CreateCamera,
                        &CCreateCameraInterrupted::GetCameraID);
         },
         {false, 0, 115}},
        {"create camera, no group",
         [&] {
             return Ask(new CCreateCameraInterrupted(none, 5, "nobody", 0), &CNetworkDataHub::CreateCamera,
                        &CCreateCameraInterrupted::GetCameraID);
         },
         {false, 0, 211}},
        {"modify camera, none",
         [&] {
             return Ask(new CModifyCameraInterrupted(group, none, "x", kStream, kProtocol, 0),
                        &CNetworkDataHub::ModifyCamera, &CModifyCameraInterrupted::GetModifyRst);
         },
         {false, 0, 207}},
        {"move camera, no group",
         [&] {
             return Ask(new CModifyCameraIndexInterrupted(none, 1, 0), &CNetworkDataHub::ModifyCameraIndex,
                        &CModifyCameraIndexInterrupted::GetModifyRst);
         },
         {false, 0, 211}},
        {"create server",
         [&] {
             return Ask(new CCreateSMSInterrupted("sms2", "10.0.0.2", 554, kProtocol), &CNetworkDataHub::CreateSMS,
                        &CCreateSMSInterrupted::GetSMSID);
         },
         {true, 0, 0}},
        {"modify server, none",
         [&] {
             return Ask(new CModifySMSInterrupted(none, "x", "10.0.0.3", 554, kProtocol), &CNetworkDataHub::ModifySMS,
                        &CModifySMSInterrupted::GetModifyRst);
         },
         {false, 0, 104}},
        {"modify server",
         [&] {
             return Ask(new CModifySMSInterrupted(server, "moved", "10.0.0.3", 555, kProtocol),
                        &CNetworkDataHub::ModifySMS, &CModifySMSInterrupted::GetModifyRst);
         },
         {true, 0, 0}},
        {"delete server",
         [&] {
             return Ask(new CDeleteSMSInterrupted(server), &CNetworkDataHub::DeleteSMS,
                        &CDeleteSMSInterrupted::GetDeletedRst);
         },
         {true, 0, 0}},
        {"create user",
         [&] {
             return Ask(new CCreateUserInterrupted("newop", "pw", UserRole::Operator, {}), &CNetworkDataHub::CreateUser,
                        &CCreateUserInterrupted::GetUserID);
         },
         {true, 0, 0}},
        {"modify user, none",
         [&] {
             return Ask(new CModifyUserInterrupted(none, "x", "", UserRole::Operator, {}), &CNetworkDataHub::ModifyUser,
                        &CModifyUserInterrupted::GetModifyRst);
         },
         {false, 0, 525}},
        {"modify user, other's name",
         [&] {
             return Ask(new CModifyUserInterrupted(op, "admin", "", UserRole::Operator, {}),
                        &CNetworkDataHub::ModifyUser, &CModifyUserInterrupted::GetModifyRst);
         },
         {false, 0, 528}},
        {"modify user, own name",
         [&] {
             return Ask(new CModifyUserInterrupted(op, "op", "", UserRole::Administrator, {}),
                        &CNetworkDataHub::ModifyUser, &CModifyUserInterrupted::GetModifyRst);
         },
         {true, 0, 0}},
        {"delete user",
         [&] {
             return Ask(new CDeleteUserInterrupted(op), &CNetworkDataHub::DeleteUser,
                        &CDeleteUserInterrupted::GetDeletedRst);
         },
         {true, 0, 0}},
        {"delete user, none",
         [&] {
             return Ask(new CDeleteUserInterrupted(none), &CNetworkDataHub::DeleteUser,
                        &CDeleteUserInterrupted::GetDeletedRst);
         },
         {false, 0, 525}},
        {"delete group",
         [&] {
             return Ask(new CDeleteGroupInterrupted(group), &CNetworkDataHub::DeleteGroup,
                        &CDeleteGroupInterrupted::GetDeleteRst);
         },
         {true, 0, 0}},
        {"delete group, none",
         [&] {
             return Ask(new CDeleteGroupInterrupted(group), &CNetworkDataHub::DeleteGroup,
                        &CDeleteGroupInterrupted::GetDeleteRst);
         },
         {false, 0, 211}},
    };
    for (const Case& c : cases) {
        const Outcome got = c.ask();
        EXPECT_EQ(got.succeeded, c.expected.succeeded) << c.name;
        EXPECT_EQ(got.source, c.expected.source) << c.name;
        EXPECT_EQ(got.code, c.expected.code) << c.name;
    }

    EXPECT_TRUE(Manager().FindGroupByName("Fresh"));
    EXPECT_FALSE(Manager().FindGroupByID(group));
    EXPECT_FALSE(Servers().FindStreamMediaServerByID(server));
    EXPECT_EQ(Users().FindUser(op), nullptr);
    EXPECT_TRUE(Users().UserLogin("newop", CUserConfig::PasswordDigest("pw")))
        << "the plug-in's password is stored as a digest";
}

TEST_F(NetworkDataHubTest, AccountRequestsNeedTheLoggedInUsersRight)
{
    CreateAccount("admin", UserRole::SuperUser);
    const std::uint32_t op = CreateAccount("op", UserRole::Operator)->GetID();
    struct Case
    {
        const char* loggedIn;  // nobody when null
    };
    for (const Case c : {Case{nullptr}, Case{"op"}}) {
        if (c.loggedIn)
            ASSERT_TRUE(Login(c.loggedIn));
        else
            Users().UserLogout();
        const std::string who = c.loggedIn ? c.loggedIn : "nobody";
        const Outcome created = Ask(new CCreateUserInterrupted("intruder", "pw", UserRole::Administrator, {}),
                                    &CNetworkDataHub::CreateUser, &CCreateUserInterrupted::GetUserID);
        const Outcome modified = Ask(new CModifyUserInterrupted(op, "op", "", UserRole::Administrator, {}),
                                     &CNetworkDataHub::ModifyUser, &CModifyUserInterrupted::GetModifyRst);
        const Outcome deleted =
            Ask(new CDeleteUserInterrupted(op), &CNetworkDataHub::DeleteUser, &CDeleteUserInterrupted::GetDeletedRst);
        for (const Outcome& o : {created, modified, deleted}) {
            EXPECT_FALSE(o.succeeded) << who;
            EXPECT_EQ(o.source, 0) << who;
            EXPECT_EQ(o.code, 529) << who;
        }
        EXPECT_EQ(Users().FindUserByName("intruder"), nullptr) << who;
        ASSERT_NE(Users().FindUser(op), nullptr) << who;
        EXPECT_EQ(Users().FindUser(op)->GetRole(), UserRole::Operator) << who;
    }
}

TEST_F(NetworkDataHubTest, ARequestOnTheGuiThreadIsCompleteWhenTheCallReturns)
{
    CScopedRefptr<CCreateGroupInterrupted> request(new CCreateGroupInterrupted("Inline", 0));
    m_realHub.CreateGroup(request);
    EXPECT_TRUE(request->WaitForOutcome(0));
    auto group = Manager().FindGroupByName("Inline");
    ASSERT_TRUE(group);
    EXPECT_EQ(request->GetGroupID(), group->GetID());
}

TEST_F(NetworkDataHubTest, ARequestTheGuiThreadDoesNotTakeUpFailsAfterTheBoundAndIsNeverCarriedOut)
{
    LogCapture log;
    CScopedRefptr<CCreateGroupInterrupted> request(new CCreateGroupInterrupted("Late", 0));
    bool woken = true;
    // This thread handles no events meanwhile, as when it waits on the plug-in.
    std::thread plugin([&] {
        m_realHub.CreateGroup(request);
        woken = request->WaitForOutcome(5);
    });
    plugin.join();
    EXPECT_FALSE(woken);
    const Outcome outcome = Read(*request, &CCreateGroupInterrupted::GetGroupID);
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_EQ(outcome.source, 0);
    EXPECT_EQ(outcome.code, 530);
    EXPECT_TRUE(log.Contains("ERROR Vexl Network data hub request not taken up by the GUI thread within 5 ms"))
        << log.Text();

    QCoreApplication::processEvents();
    EXPECT_FALSE(Manager().FindGroupByName("Late")) << "a request its asker gave up on is dropped";
}

TEST_F(NetworkDataHubTest, ModifyingACameraKeepsItsPlaybackStreamTypeUnlessOneIsGiven)
{
    CGroupManager::CameraPtr camera = ImportOneCamera();
    ASSERT_TRUE(camera);
    const auto kSub = static_cast<Stream::StreamType>(1);
    const auto kMain = static_cast<Stream::StreamType>(0);
    ASSERT_TRUE(camera->SetPlaybackStreamType(kSub));
    const std::uint32_t group = Manager().FindGroupByName("Lobby")->GetID();
    const auto protocol = camera->GetProtocolType();

    const Outcome kept =
        Ask(new CModifyCameraInterrupted(group, camera->GetID(), "Door", kSub, protocol, camera->GetSMSID()),
            &CNetworkDataHub::ModifyCamera, &CModifyCameraInterrupted::GetModifyRst);
    EXPECT_TRUE(kept.succeeded);
    EXPECT_EQ(camera->GetCameraName(), "Door");
    EXPECT_EQ(camera->GetPlaybackStreamType(), kSub);

    const Outcome given =
        Ask(new CModifyCameraInterrupted(group, camera->GetID(), "Door", kSub, protocol, camera->GetSMSID(), kMain),
            &CNetworkDataHub::ModifyCamera, &CModifyCameraInterrupted::GetModifyRst);
    EXPECT_TRUE(given.succeeded);
    EXPECT_EQ(camera->GetPlaybackStreamType(), kMain);
}

TEST_F(NetworkDataHubTest, ARefusedCameraFieldFailsTheRequestButTheOtherFieldsAreStillApplied)
{
    CGroupManager::CameraPtr camera = ImportOneCamera();
    ASSERT_TRUE(camera);
    const std::uint32_t server = Servers().CreateStreamMediaServer("sms", "10.0.0.1", 554)->GetID();
    const std::uint32_t group = Manager().FindGroupByName("Lobby")->GetID();
    const auto refused = static_cast<Stream::StreamType>(99);

    const Outcome outcome =
        Ask(new CModifyCameraInterrupted(group, camera->GetID(), "Hall", refused, camera->GetProtocolType(), server),
            &CNetworkDataHub::ModifyCamera, &CModifyCameraInterrupted::GetModifyRst);

    EXPECT_FALSE(outcome.succeeded);
    EXPECT_EQ(camera->GetCameraName(), "Hall");
    EXPECT_EQ(camera->GetSMSID(), server) << "the field after the refused one";
    ASSERT_FALSE(camera->SetStreamType(refused));
    const Foundry::Error::_ErrorCode error = Foundry::Error::GetLastError();
    EXPECT_EQ(outcome.source, error.source);
    EXPECT_EQ(outcome.code, error.code);
}

TEST_F(NetworkDataHubTest, DeletingAStreamMediaServerClearsItFromItsCameras)
{
    CGroupManager::CameraPtr camera = ImportOneCamera();
    ASSERT_TRUE(camera);
    const std::uint32_t server = Servers().CreateStreamMediaServer("sms", "10.0.0.1", 554)->GetID();
    const std::uint32_t noServer = camera->GetSMSID();
    ASSERT_TRUE(camera->SetSMSID(server));

    const Outcome outcome =
        Ask(new CDeleteSMSInterrupted(server), &CNetworkDataHub::DeleteSMS, &CDeleteSMSInterrupted::GetDeletedRst);

    EXPECT_TRUE(outcome.succeeded);
    EXPECT_EQ(camera->GetSMSID(), noServer);
}

TEST_F(NetworkDataHubTest, ACameraAskedForUnderTheWrongGroupIsDeletedWhereItIs)
{
    CGroupManager::CameraPtr camera = ImportOneCamera();
    ASSERT_TRUE(camera);
    const std::uint32_t other = Manager().CreateGroup("Other", false, 0)->GetID();
    const std::uint32_t id = camera->GetID();
    camera.reset();

    std::thread device([&] { m_realHub.DeleteCamera(other, id); });
    device.join();
    QCoreApplication::processEvents();

    EXPECT_FALSE(Manager().FindCameraByID(id));
}

}  // namespace network_data_hub_test
}  // namespace corvane::test
