#include "ui/ResourceManage/GroupMgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/EncodeLogicModel.h"
#include "Dataloom/PublicClientController.h"
#include "SimulatedSite/Site.h"
#include "controller/Plugin/PluginManager.h"
#include "libFoundry/Encrypt.h"
#include "libFoundry/Singleton.h"
#include "logical/PublicInterface/ICamera.h"
#include "logical/PublicInterface/Permission.h"
#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "ui/Public/PublicWidget/ResourceSiteTest.h"
#include "ui/ResourceManage/GroupMgrInterface.h"

namespace group_mgr_test {

using corvane::CUser;
using corvane::Permission;

// The resource site with its camera tree held by the client controller, the
// super user, the accounts "admin" (an administrator) and "viewer" (an operator who may watch
// the lobby's Door camera), and the singleton made over that tree.
class GroupMgrTest : public corvane::test::ResourceSiteTest
{
protected:
    void SetUp() override
    {
        ResourceSiteTest::SetUp();
        m_previousAESParams = Foundry::Encrypt::SetAESParams({"0123456789abcdef", "fedcba9876543210"});
        System()->InitManager();
        ASSERT_TRUE(Accounts().CreateUser("root", corvane::CUserConfig::PasswordDigest("root-pw"),
                                          corvane::UserRole::SuperUser));
        m_admin = Accounts().CreateUser("admin", corvane::CUserConfig::PasswordDigest("admin-pw"),
                                        corvane::UserRole::Administrator);
        m_viewer = Accounts().CreateUser("viewer", corvane::CUserConfig::PasswordDigest("viewer-pw"),
                                         corvane::UserRole::Operator);
        ASSERT_TRUE(m_admin && m_viewer);
        Permission door;
        door.type = Permission::LiveView;
        door.IParam = static_cast<std::int32_t>(CameraID("Door_Lobby Recorder"));
        ASSERT_TRUE(m_viewer->SetAllPermissions({door}));

        Controller()->InitController(nullptr, nullptr, nullptr, Host().GetIGroupManager());
        m_cameraTree = CameraTreeModel();
        Controller()->SetEncodeGroupMgrModel(m_cameraTree.get());
        // A singleton an earlier test made would hold that test's tree.
        CGroupMgr::ReleaseInstance();
        CGroupMgr::Instance();
    }
    void TearDown() override
    {
        CGroupMgr::ReleaseInstance();
        Controller()->SetEncodeGroupMgrModel(nullptr);
        m_cameraTree.reset();
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
        System()->UninitManager();
        Foundry::Encrypt::SetAESParams(m_previousAESParams);
        ResourceSiteTest::TearDown();
    }

    static corvane::CSystemManager* System() { return Foundry::CSingleton<corvane::CSystemManager>::Instance(); }
    static corvane::CUserConfig& Accounts() { return *System()->GetUserConfig(); }
    static CPublicClientController* Controller()
    {
        return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    }

    // How many camera rights the account holds on the camera.
    static std::size_t CameraRights(const CUser& user, unsigned int cameraID)
    {
        std::vector<Permission> rights;
        user.GetAllPermissions(rights);
        std::size_t count = 0;
        for (const Permission& right : rights) {
            count += right.type >= Permission::kFirstCameraRight && right.type <= Permission::kLastCameraRight &&
                     right.IParam == static_cast<std::int32_t>(cameraID);
        }
        return count;
    }

    Foundry::Encrypt::AESParams m_previousAESParams;
    CUser* m_admin = nullptr;
    CUser* m_viewer = nullptr;
    std::unique_ptr<Dataloom::CEncodeLogicModel> m_cameraTree;
    CGroupMgrInterface m_facade;
};

TEST_F(GroupMgrTest, CamerasAreListedGroupByGroupInTheTreesOrder)
{
    const std::vector<unsigned int> expected = {CameraID("Door_Lobby Recorder"), CameraID("Desk_Lobby Recorder"),
                                                CameraID("Yard_Lobby Recorder"), CameraID("Gate_Yard Recorder")};
    std::vector<corvane::ICamera*> cameras{nullptr};
    CGroupMgr::Instance()->GetAllCamera(cameras);
    std::vector<unsigned int> listed;
    for (const corvane::ICamera* camera : cameras)
        listed.push_back(camera->GetCameraID());
    std::vector<unsigned int> ids{7};
    CGroupMgr::Instance()->GetAllCameraID(ids);

    EXPECT_EQ(listed, expected);
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(CGroupMgr::Instance()->GetEncodeGroupMgrModel(), m_cameraTree.get());
}

TEST_F(GroupMgrTest, ImportedCamerasGrantTheAdministratorsTheirRights)
{
    simsite::DeviceInfo roof;
    roof.guid = "REC-9";
    roof.name = "Roof Recorder";
    roof.channels = {{"", 1, "Roof"}, {"", 2, "Attic"}};
    ASSERT_TRUE(Site().AddDevice(roof));
    m_facade.ImportDeviceToGroup(corvane::IGroupManagerObserver::kNoID, "REC-9", kMarbPlugin,
                                 corvane::Device::EncodeDevice, false);
    Deliver();

    for (const char* name : {"Roof_Roof Recorder", "Attic_Roof Recorder"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(CameraRights(*m_admin, CameraID(name)), 12u);
        EXPECT_EQ(CameraRights(*m_viewer, CameraID(name)), 0u);
    }
}

TEST_F(GroupMgrTest, DeletedGroupTakesEveryAccountsRightsOnAllItsCameras)
{
    const std::vector<unsigned int> lobby = {CameraID("Door_Lobby Recorder"), CameraID("Desk_Lobby Recorder"),
                                             CameraID("Yard_Lobby Recorder")};
    const unsigned int gate = CameraID("Gate_Yard Recorder");
    Accounts().AddCameraID(gate);
    for (unsigned int camera : lobby)
        Accounts().AddCameraID(camera);
    ASSERT_EQ(CameraRights(*m_viewer, lobby[0]), 1u);

    ASSERT_TRUE(m_facade.DeleteGroup(GroupID("Lobby Recorder")));
    Deliver();

    for (unsigned int camera : lobby) {
        SCOPED_TRACE(camera);
        EXPECT_EQ(CameraRights(*m_admin, camera), 0u);
        EXPECT_EQ(CameraRights(*m_viewer, camera), 0u);
    }
    EXPECT_EQ(CameraRights(*m_admin, gate), 12u) << "another group's camera keeps its rights";
}

TEST_F(GroupMgrTest, MovingAGroupKeepsItsCamerasRightsAsTheyWere)
{
    const unsigned int door = CameraID("Door_Lobby Recorder");
    Accounts().AddCameraID(door);

    ASSERT_TRUE(m_facade.ChangeGroupOrder(GroupID("Lobby Recorder"), 2));
    Deliver();
    ASSERT_EQ(m_cameraTree->index(2, 0).data(Dataloom::GroupIDRole).toUInt(), GroupID("Lobby Recorder"));

    EXPECT_EQ(CameraRights(*m_viewer, door), 1u);
    EXPECT_EQ(CameraRights(*m_admin, door), 12u) << "granted once";
}

}  // namespace group_mgr_test
