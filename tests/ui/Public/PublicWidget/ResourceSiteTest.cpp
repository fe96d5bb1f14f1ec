#include "ResourceSiteTest.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "Dataloom/EncodeLogicModel.h"
#include "SimulatedSite/ChannelMedia.h"
#include "SimulatedSite/Site.h"
#include "SimulatedSite/SiteFile.h"
#include "controller/Plugin/PluginManager.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/CustomConfig.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Common/LocalDBConn.h"
#include "logical/Common/SystemDBConn.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/GroupManager.h"
#include "logical/PublicInterface/CameraStruct.h"
#include "logical/PublicInterface/IGroupManager.h"
#include "support/BuildPaths.h"

namespace corvane::test {

namespace {

simsite::ElementInfo Element(const std::string& name, int number, int type = 0)
{
    simsite::ElementInfo element;
    element.number = number;
    element.name = name;
    element.type = type;
    return element;
}

simsite::DeviceInfo MarbDevice(const std::string& guid, const std::string& name, int category = -1)
{
    simsite::DeviceInfo device;
    device.guid = guid;
    device.name = name;
    device.category = category;
    return device;
}

}  // namespace

void ResourceSiteTest::SetUp()
{
    DataDirTest::SetUp();
    Foundry::CSingleton<CEntityDBConn>::Instance()->Reopen();
    Foundry::CSingleton<CSystemDBConn>::Instance()->Reopen();
    Foundry::CSingleton<CLocalDBConn>::Instance()->Reopen();
    Site().Reset();
    LoadNoSiteFile();
    DescribeSite();
    StartHost();
    ASSERT_NE(Host().GetIGroupManager(), nullptr);
    ASSERT_TRUE(ImportMarb("REC-1"));
    ASSERT_TRUE(ImportMarb("REC-2"));
    ASSERT_TRUE(Tree().ImportDevice2Group(kPanelID, "", kPanelPlugin, Device::IntrusionAlarmPanel, false));
    CRunningLoops::Flush();
}

void ResourceSiteTest::TearDown()
{
    Host().Uninit();
    Host().SetProgramDirectory("");
    CRunningLoops::Flush();
    Tree().UninitManager();
    CRunningLoops::Flush();
    Site().Reset();
    SetCameraLimitOfGroup(CCustomConfig().GetMaxCameraCountOfGroup());
    DataDirTest::TearDown();
}

// The device plug-ins describe the site from a site file the first time one
// starts in the process, which would replace the site described here; that
// one load is made now, of a file without devices.
void ResourceSiteTest::LoadNoSiteFile()
{
    ASSERT_TRUE(m_programDir.isValid());
    QFile empty(m_programDir.filePath(QStringLiteral("EmptySite.json")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.write("{}");
    empty.close();
    simsite::CSiteFile::LoadOnce(empty.fileName().toStdString());
}

void ResourceSiteTest::DescribeSite()
{
    simsite::DeviceInfo lobby = MarbDevice("REC-1", "Lobby Recorder");
    lobby.channels = {Element("Door", 1), Element("Desk", 2), Element("Yard", 3)};
    lobby.alarmInputs = {Element("Contact", 1, 0), Element("Smoke", 2, 2)};
    ASSERT_TRUE(Site().AddDevice(lobby));

    simsite::DeviceInfo yard = MarbDevice("REC-2", "Yard Recorder");
    yard.channels = {Element("Gate", 1)};
    yard.alarmInputs = {Element("Fence", 1, 4)};
    yard.zones = {Element("Perimeter", 1)};
    ASSERT_TRUE(Site().AddDevice(yard));

    simsite::DeviceInfo entrance = MarbDevice("ACS-1", "Entrance Controller", Device::AccessControlDevice);
    entrance.doors = {Element("Front", 1), Element("Back", 2)};
    entrance.zones = {Element("Hall", 1)};
    entrance.alarmInputs = {Element("Button", 1)};
    ASSERT_TRUE(Site().AddDevice(entrance));

    ASSERT_TRUE(Site().AddDevice(MarbDevice("DEC-1", "Wall Decoder", Device::DecodeDevice)));

    simsite::DeviceInfo thirdParty;
    thirdParty.family = simsite::DeviceFamily::ThirdParty;
    thirdParty.id = kThirdPartyID;
    thirdParty.name = "Bay Camera";
    thirdParty.channels = {Element("Bay", 1)};
    ASSERT_TRUE(Site().AddDevice(thirdParty));

    ASSERT_TRUE(Site().AddCloudAccount({2, "Office", "office.user", 9000000001}));
    simsite::DeviceInfo cloud;
    cloud.family = simsite::DeviceFamily::Cloud;
    cloud.id = kCloudDeviceID;
    cloud.accountID = 2;
    cloud.name = "Cloud 41";
    cloud.channels = {Element("Front", 1)};
    ASSERT_TRUE(Site().AddDevice(cloud));

    simsite::DeviceInfo panel;
    panel.family = simsite::DeviceFamily::AlarmPanel;
    panel.id = kPanelID;
    panel.name = "Warehouse Panel";
    panel.zones = {Element("Dock", 1), Element("Door", 2)};
    panel.zones[1].id = 12;
    ASSERT_TRUE(Site().AddDevice(panel));
}

// The host reads its plug-in list from a program directory of the test's
// own, whose plug-ins are the ones built beside the client.
void ResourceSiteTest::StartHost()
{
    ASSERT_TRUE(m_programDir.isValid());
    ASSERT_TRUE(QFile::link(DevicePluginDir(), m_programDir.filePath(QStringLiteral("plugins"))));
    QFile list(m_programDir.filePath(QStringLiteral("Plugin.xml")));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write(
        "<PluginList>\n"
        "  <Plugin id=\"x\" type=\"manager\">plugins/MarbDevicePlugin.so</Plugin>\n"
        "  <Plugin id=\"x\" type=\"manager\">plugins/TransportDevicePlugin.so</Plugin>\n"
        "  <Plugin id=\"x\" type=\"manager\">plugins/SkyletDevicePlugin.so</Plugin>\n"
        "  <Plugin id=\"x\" type=\"manager\">plugins/FerrantDevicePlugin.so</Plugin>\n"
        "</PluginList>\n");
    list.close();
    Host().SetProgramDirectory(m_programDir.path().toStdString());
    Host().Init();
}

simsite::CSite& ResourceSiteTest::Site()
{
    return *simsite::CSite::Instance();
}

CPluginManager& ResourceSiteTest::Host()
{
    return *Foundry::CSingleton<CPluginManager>::Instance();
}

CGroupManager& ResourceSiteTest::Tree()
{
    return *Foundry::CSingleton<CGroupManager>::Instance();
}

std::unique_ptr<Dataloom::CEncodeLogicModel> ResourceSiteTest::CameraTreeModel()
{
    Dataloom::LogicNodeParam cameras;
    cameras.nodeKinds[Dataloom::LogicNodeParam::CameraSlot] = 1;
    return std::make_unique<Dataloom::CEncodeLogicModel>(Host().GetIGroupManager(), nullptr, cameras);
}

void ResourceSiteTest::Deliver()
{
    CRunningLoops::Flush();
    QCoreApplication::processEvents();
}

bool ResourceSiteTest::ImportMarb(const std::string& guid)
{
    return Tree().ImportDevice2Group(IGroupManagerObserver::kNoID, guid, kMarbPlugin, Device::EncodeDevice, false);
}

void ResourceSiteTest::SetCameraLimitOfGroup(std::uint64_t cameras)
{
    const std::uint64_t same = CCustomConfig::kUnchanged;
    Foundry::CSingleton<CCustomConfig>::Instance()->Init(same, same, cameras, same, same, same, nullptr);
}

bool ResourceSiteTest::AddRoofRecorder(int loginID, const std::string& address)
{
    simsite::DeviceInfo roof;
    roof.guid = "REC-9";
    roof.name = "Roof Recorder";
    roof.loginID = loginID;
    roof.address = address;
    roof.channels = {{"", 2, "Roof"}, {"", 3, "Attic"}, {"", 4, "Stairs"}, {"", 5, "Lift"}};
    if (!Site().AddDevice(roof) || !ImportMarb(roof.guid))
        return false;
    Deliver();
    return true;
}

simsite::ChannelMedia ResourceSiteTest::LiveMedia(int connectDelayMs)
{
    simsite::ChannelMedia media;
    media.mainStream = {25, 320, 180, 512};
    media.subStream = {10, 160, 90, 128};
    media.connectDelayMs = connectDelayMs;
    return media;
}

std::uint32_t ResourceSiteTest::GroupID(const std::string& name)
{
    CGroupManager::GroupList groups;
    Tree().GetAllGroups(groups);
    for (const CGroupManager::GroupPtr& group : groups) {
        if (group->GetName() == name)
            return group->GetID();
    }
    ADD_FAILURE() << "no group " << name;
    return IGroupManagerObserver::kNoID;
}

bool ResourceSiteTest::WaitForCameraState(const std::string& name, bool online, bool enabled)
{
    const std::uint32_t id = CameraID(name);
    const bool reached = QTest::qWaitFor(
        [&] {
            CameraStruct camera;
            return Host().GetIGroupManager()->GetCameraStructByID(camera, id) && camera.Online == online &&
                   camera.Enable == enabled;
        },
        5000);
    Deliver();
    return reached;
}

std::uint32_t ResourceSiteTest::CameraID(const std::string& name)
{
    CGroupManager::GroupList groups;
    Tree().GetAllGroups(groups);
    for (const CGroupManager::GroupPtr& group : groups) {
        CCameraGroup::CameraList cameras;
        group->GetAllCameras(cameras);
        for (const auto& camera : cameras) {
            if (camera->GetCameraName() == name)
                return camera->GetID();
        }
    }
    ADD_FAILURE() << "no camera " << name;
    return IGroupManagerObserver::kNoID;
}

std::uint32_t ResourceSiteTest::AlarmInputID(const std::string& name)
{
    CGroupManager::GroupList groups;
    Tree().GetAllGroups(groups);
    for (const CGroupManager::GroupPtr& group : groups) {
        CAlarmInputGroup::AlarmInputList inputs;
        group->GetAllAlarmInputs(inputs, true);
        for (const auto& input : inputs) {
            if (input->GetAlarmInputName() == name)
                return input->GetID();
        }
    }
    ADD_FAILURE() << "no alarm input " << name;
    return IGroupManagerObserver::kNoID;
}

}  // namespace corvane::test
