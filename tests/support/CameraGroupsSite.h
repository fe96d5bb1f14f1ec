#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/EncodeLogicModel.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Entity/DatabaseSession/CameraSession.h"
#include "logical/Entity/DatabaseSession/GroupSession.h"
#include "logical/Entity/GroupManager.h"
#include "logical/PublicInterface/GroupManagerDeletage.h"
#include "ui/ResourceManage/GroupMgr.h"

namespace corvane::test {

// Groups "Group 1" to "Group <groups>" sharing the cameras out in turn
// ("Camera 1" in group 1, "Camera 2" in group 2 ...; IDs from 1), stored and
// loaded into the entity model, with the client controller's camera tree
// over them and the pages' group model made over that tree. The entity
// database is reopened first; the controller is initialised with the group
// manager only, so a fixture that needs more initialises it again.
class CCameraGroupsSite
{
public:
    CCameraGroupsSite(std::uint32_t groups, std::uint32_t cameras)
    {
        Foundry::CSingleton<CEntityDBConn>::Instance()->Reopen();
        GroupSession::Begin();
        for (std::uint32_t id = 1; id <= groups; ++id) {
            GroupInfo group;
            group.ID = id;
            group.Name = "Group " + std::to_string(id);
            GroupSession::Insert(group);
        }
        for (std::uint32_t id = 1; id <= cameras; ++id) {
            CameraInfo camera;
            camera.ID = id;
            camera.GroupID = 1 + (id - 1) % groups;
            camera.Sequence = static_cast<std::int32_t>((id - 1) / groups);
            camera.Name = "Camera " + std::to_string(id);
            camera.ChannelID = id;
            camera.PID = "MarbDevicePlugin";
            camera.ChannelGUID = "CH-" + std::to_string(id);
            CameraSession::Insert(camera);
        }
        GroupSession::Commit();
        Tree()->InitManager();
        Dataloom::LogicNodeParam param;
        param.nodeKinds[Dataloom::LogicNodeParam::CameraSlot] = 1;
        m_pCameraTree = std::make_unique<Dataloom::CEncodeLogicModel>(&m_groups, nullptr, param);
        Controller()->SetEncodeGroupMgrModel(m_pCameraTree.get());
        CGroupMgr::Instance();
    }

    ~CCameraGroupsSite()
    {
        CGroupMgr::ReleaseInstance();
        Controller()->SetEncodeGroupMgrModel(nullptr);
        m_pCameraTree.reset();
        Tree()->UninitManager();
    }

    CCameraGroupsSite(const CCameraGroupsSite&) = delete;
    CCameraGroupsSite& operator=(const CCameraGroupsSite&) = delete;

    IGroupManager* Groups() { return &m_groups; }

private:
    static CGroupManager* Tree() { return Foundry::CSingleton<CGroupManager>::Instance(); }
    static CPublicClientController* Controller()
    {
        return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    }

    CGroupManagerDeletage m_groups;
    std::unique_ptr<Dataloom::CEncodeLogicModel> m_pCameraTree;
};

}  // namespace corvane::test
