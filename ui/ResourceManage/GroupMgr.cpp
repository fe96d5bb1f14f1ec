#include "ui/ResourceManage/GroupMgr.h"

#include <QVector>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/EncodeLogicModel.h"
#include "Dataloom/NodeKind.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Singleton.h"
#include "logical/PublicInterface/ICamera.h"
#include "logical/System/SystemManager.h"
#include "logical/System/UserConfig.h"
#include "ui/Public/ClientObjects.h"

namespace group_model_singleton {

corvane::CUserConfig* Accounts()
{
    return Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetUserConfig();
}

unsigned int NodeKindOf(const QModelIndex& index)
{
    return index.data(CorvaGUIToolkit::NodeKindRole).toUInt();
}

}  // namespace group_model_singleton

namespace gms = group_model_singleton;

CGroupMgr::CGroupMgr()
{
    if (CPublicClientController* controller = Corvane::PublicController())
        m_pEncodeGroupModel = controller->GetEncodeGroupMgrModel();
    if (!m_pEncodeGroupModel)
        return;
    connect(m_pEncodeGroupModel, &QAbstractItemModel::rowsInserted, this, &CGroupMgr::OnGroupInsert);
    connect(m_pEncodeGroupModel, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CGroupMgr::OnGroupRemove);
}

Dataloom::CEncodeLogicModel* CGroupMgr::GetEncodeGroupMgrModel() const
{
    return m_pEncodeGroupModel;
}

void CGroupMgr::GetAllCamera(std::vector<corvane::ICamera*>& cameras) const
{
    cameras.clear();
    if (!m_pEncodeGroupModel)
        return;
    QVector<unsigned int> areaIDs;
    m_pEncodeGroupModel->GetAllAreaIDs(areaIDs);
    for (unsigned int areaID : areaIDs) {
        QVector<corvane::ICamera*> areaCameras;
        m_pEncodeGroupModel->GetAllCamerasByAreaID(areaCameras, areaID);
        cameras.insert(cameras.end(), areaCameras.begin(), areaCameras.end());
    }
}

void CGroupMgr::GetAllCameraID(std::vector<unsigned int>& cameraIDs) const
{
    cameraIDs.clear();
    std::vector<corvane::ICamera*> cameras;
    GetAllCamera(cameras);
    for (const corvane::ICamera* camera : cameras) {
        if (camera)
            cameraIDs.push_back(camera->GetCameraID());
    }
}

// Every row of the notification is looked at: a group arrives with its
// cameras when it is moved in the tree.
void CGroupMgr::OnGroupInsert(const QModelIndex& parent, int first, int last)
{
    UpdateCameraRights(parent, first, last,
                       [](CPublicClientController& controller, corvane::CUserConfig& accounts, unsigned int cameraID) {
                           if (controller.GetICameraByID(cameraID))
                               accounts.AddCameraID(cameraID);
                       });
}

// A row leaves the tree when its group is deleted, and also when the group
// only moves: the rights go with the cameras that the resources no longer
// hold, those of every camera of a deleted group among them.
void CGroupMgr::OnGroupRemove(const QModelIndex& parent, int first, int last)
{
    UpdateCameraRights(parent, first, last,
                       [](CPublicClientController& controller, corvane::CUserConfig& accounts, unsigned int cameraID) {
                           if (!controller.GetICameraByID(cameraID))
                               accounts.RemoveCameraID(cameraID);
                       });
}

void CGroupMgr::UpdateCameraRights(const QModelIndex& parent, int first, int last, CameraRightsStep step) const
{
    CPublicClientController* controller = Corvane::PublicController();
    corvane::CUserConfig* accounts = gms::Accounts();
    if (!m_pEncodeGroupModel || !controller || !accounts)
        return;
    for (int row = first; row <= last; ++row) {
        for (unsigned int cameraID : RowCameraIDs(m_pEncodeGroupModel->index(row, 0, parent)))
            step(*controller, *accounts, cameraID);
    }
}

std::vector<unsigned int> CGroupMgr::RowCameraIDs(const QModelIndex& index) const
{
    std::vector<unsigned int> ids;
    if (!index.isValid())
        return ids;
    const unsigned int kind = gms::NodeKindOf(index);
    if (kind == Dataloom::CameraNode) {
        ids.push_back(index.data(CorvaGUIToolkit::CameraIDRole).toUInt());
    } else if (kind == Dataloom::GroupNode) {
        for (int row = 0; row < m_pEncodeGroupModel->rowCount(index); ++row) {
            const QModelIndex child = m_pEncodeGroupModel->index(row, 0, index);
            if (gms::NodeKindOf(child) == Dataloom::CameraNode)
                ids.push_back(child.data(CorvaGUIToolkit::CameraIDRole).toUInt());
        }
    }
    return ids;
}
