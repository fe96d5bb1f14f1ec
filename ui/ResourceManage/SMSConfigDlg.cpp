#include "ui/ResourceManage/SMSConfigDlg.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/LocationViewWidget.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/SortFilterModel.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/EncodeLogicModel.h"
#include "Dataloom/ExpandTreeView.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Singleton.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/GroupManager.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/Public/PublicWidget/CheckedEncodeGroupModel.h"
#include "ui/ResourceManage/GroupMgr.h"

namespace sms_config_dlg {

constexpr std::uint32_t kNoServer = 0xFFFFFFFFu;
constexpr int kServerFilterRole = 719;

corvane::CGroupManager* Groups()
{
    return Foundry::CSingleton<corvane::CGroupManager>::Instance();
}

Dataloom::CEncodeLogicModel* EncodeGroups()
{
    return CorvaGUIToolkit::CUiSingleton<CGroupMgr>::Instance()->GetEncodeGroupMgrModel();
}

}  // namespace sms_config_dlg

using namespace sms_config_dlg;

CSMSConfigDlg::CSMSConfigDlg(unsigned int serverId, QWidget* parent)
    : CBaseDialogWithBottom(parent), m_uServerID(serverId)
{
    BuildForm();
    setFixedSize(400, 500);
    SetTitle(tr("Stream Media Server Config"));
    SetCloseBtnVisible(true);
    m_pTreeModel = new CCheckedEncodeGroupModel(this);
    m_pFilter = new CorvaGUIToolkit::CSecondarySortFilterModel(this);
    m_pFilter->setDynamicSortFilter(true);
    m_pFilter->setFilterRole(Dataloom::GroupThirdPartyRole);
    m_pFilter->setFilterRegExp(QRegExp(QStringLiteral("0")));
    m_pFilter->SetSecondaryFilterRole(kServerFilterRole);
    m_pFilter->SetSecondaryFilterRegExp(QRegExp(QStringLiteral("0|1|2")));
    m_pFilter->setSourceModel(m_pTreeModel);
    m_pCopyTree->setModel(m_pFilter);
    m_pCopyTree->expandAll();
    SetCamerasSelectStatu();
    GetGroupChannel();
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnSignalClickedOKBtn()));
}

void CSMSConfigDlg::BuildForm()
{
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("SMSConfigUi"));
    content->setStyleSheet(QStringLiteral("background-color: rgb(240, 239, 239);"));
    auto* layout = new QVBoxLayout(content);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    auto* search = new CorvaGUIToolkit::CLocationViewWidget(content);
    search->setObjectName(QStringLiteral("m_pLocationViewWidget"));
    search->setMinimumHeight(23);
    m_pCopyTree = new Dataloom::CExpandTreeView(content);
    m_pCopyTree->setObjectName(QStringLiteral("m_pCopyTree"));
    m_pCopyTree->setMinimumWidth(300);
    layout->addWidget(search);
    layout->addWidget(m_pCopyTree, 1);
    search->SetView(m_pCopyTree);
    SetContentWnd(content);
}

void CSMSConfigDlg::SetCamerasSelectStatu()
{
    Dataloom::CEncodeLogicModel* groups = EncodeGroups();
    CPublicClientController* controller = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    if (!groups || !controller)
        return;
    for (int r = 0; r < groups->rowCount() && r < m_pTreeModel->rowCount(); ++r) {
        const QModelIndex group = m_pTreeModel->index(r, 0);
        const QVariant groupID = group.data(Dataloom::GroupIDRole);
        if (!groupID.isValid())
            continue;
        QVector<corvane::ICamera*> cameras;
        groups->GetAllCamerasByAreaID(cameras, groupID.toUInt());
        bool hasChecked = false;
        bool hasUnchecked = false;
        for (int j = 0; j < cameras.size(); ++j) {
            const corvane::ICamera* camera = cameras[j];
            if (!controller->CheckCameraOperRight(UserPermission::CameraConfig, camera->GetCameraID(),
                                                  camera->GetCameraName(), this, Dataloom::NoPrivilegeSilent)) {
                const QModelIndex shown = m_pFilter->mapFromSource(m_pTreeModel->index(j, 0, group));
                if (shown.isValid())
                    m_pCopyTree->setRowHidden(shown.row(), shown.parent(), true);
                continue;
            }
            m_setAllowed.insert(camera->GetCameraID());
            const bool here = camera->GetSMSID() == m_uServerID;
            if (here)
                m_pTreeModel->setData(m_pTreeModel->index(j, 0, group), Qt::Checked, Qt::CheckStateRole);
            (here ? hasChecked : hasUnchecked) = true;
        }
        const Qt::CheckState state = hasChecked && hasUnchecked ? Qt::PartiallyChecked
                                     : hasChecked                ? Qt::Checked
                                                                 : Qt::Unchecked;
        m_pTreeModel->setData(group, state, Qt::CheckStateRole);
    }
}

void CSMSConfigDlg::GetGroupChannel()
{
    m_listVanishedGroups.clear();
    if (!EncodeGroups())
        return;
    for (int r = 0; r < m_pTreeModel->rowCount(); ++r) {
        const QModelIndex group = m_pTreeModel->index(r, 0);
        const std::uint32_t groupID = group.data(Dataloom::GroupIDRole).toUInt();
        if (groupID == kNoServer)
            continue;
        corvane::CGroupManager::CameraList cameras;
        if (!Groups()->FindCamerasByGroupID(cameras, groupID)) {
            m_listVanishedGroups << group.data().toString();
            continue;
        }
        for (int j = 0; j < int(cameras.size()) && j < m_pTreeModel->rowCount(group); ++j) {
            const QModelIndex row = m_pTreeModel->index(j, 0, group);
            const std::uint32_t cameraID = row.data(CorvaGUIToolkit::CameraIDRole).toUInt();
            if (row.data(Qt::CheckStateRole).toInt() != Qt::Unchecked)
                m_mapChoices[cameraID] = true;
            else if (const auto found = m_mapChoices.find(cameraID); found != m_mapChoices.end() && found->second)
                found->second = false;
        }
    }
}

bool CSMSConfigDlg::IsChanged()
{
    const std::map<std::uint32_t, bool> before = m_mapChoices;
    GetGroupChannel();
    return before != m_mapChoices;
}

void CSMSConfigDlg::OnSignalClickedOKBtn()
{
    if (IsChanged() && EncodeGroups()) {
        for (const auto& [cameraID, selected] : m_mapChoices) {
            // A camera the operator may not configure keeps its server.
            if (!m_setAllowed.count(cameraID))
                continue;
            if (const corvane::CGroupManager::CameraPtr camera = Groups()->FindCameraByID(cameraID))
                camera->SetSMSID(selected ? m_uServerID : kNoServer);
        }
    }
    if (!m_listVanishedGroups.isEmpty())
        Dataloom::CInformationMgr().ShowInformationAtScreenRightBottom(
            tr("These groups were deleted meanwhile and are left as they are:") + QLatin1Char('\n') +
                m_listVanishedGroups.join(QLatin1Char('\n')),
            parentWidget(), false, false, false);
    accept();
}
