// The camera page cycle's save and copy: the records written to the camera
// and the copy targets on the pool, failures kept by login, channel and sub
// ID, one report of the result, and the copy dialog's choices.

#include "ui/EventManagement/CameraEventConfigBase.h"

#include <QCheckBox>
#include <QRegExp>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/SortFilterModel.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/InformationMgr.h"
#include "ui/EventManagement/ArmScheduleCombo.h"
#include "ui/EventManagement/CameraEventConfigShared.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/EventParamCopy.h"
#include "ui/Public/PublicWidget/CheckedEncodeGroupModel.h"
#include "ui_EventManagement.h"

// ---------------------------------------------------------------- save

void CCameraEventConfigBase::OnBtnSave()
{
    if (!IsShown() || !MayConfigure())
        return;
    const BusyScope busy(this);
    const bool enabled = m_widgets.pEnable && m_widgets.pEnable->isChecked();
    const bool monitorRow =
        m_widgets.pOther && m_widgets.pOther->TopLevelItemCount() == camera_event_cycle::kClientActionMonitorRows;
    // What a failed login or read left on show is no device state to write.
    if (HasCamera() && !m_bRecordsRead) {
        m_listFailedName.clear();
        m_listFailedKey.clear();
        AddFailure(ParameterStruct{m_iCurLoginID, m_iChannel, -1, m_strCurName});
        ReportSaveResult();
        return;
    }
    if (!HasCamera() || !IsChanged()) {
        if (enabled && !IsLinkageCamera(m_struLinkage, monitorRow))
            return;
        camera_event_cycle::Information()->ShowInformationAtScreenRightBottom(tr("Save successful."), m_pParent, false,
                                                                              false, false);
        return;
    }
    if (enabled && !IsLinkageCamera(m_struLinkage, monitorRow))
        return;
    m_listFailedName.clear();
    m_listFailedKey.clear();
    Save();
    ReportSaveResult();
    if (!IsFailed(m_struCurTarget)) {
        CommitEventRecords();
        m_struLinkageBackup = m_struLinkage;
        WriteConfigLog(m_uCameraID);
    }
    for (int i = 0; i < m_listCopyTarget.size(); ++i) {
        TargetInfo info;
        if (!IsFailed(m_listCopyTarget[i]) && FindTarget(m_vecCopyTargetIDs[i], info))
            WriteConfigLog(m_vecCopyTargetIDs[i]);
    }
    AfterSave();
    m_vecCopyTargetIDs.clear();
}

void CCameraEventConfigBase::ReportSaveResult()
{
    if (m_listFailedName.isEmpty()) {
        camera_event_cycle::Information()->ShowInformationAtScreenRightBottom(tr("Save successful."), m_pParent, false,
                                                                              false, false);
        return;
    }
    QString text = ConfigTitle() + QStringLiteral(" ") + tr("Save failed! Error item:");
    for (const QString& name : m_listFailedName)
        text += QStringLiteral("\n") + name;
    camera_event_cycle::Information()->ShowInfoAtRightBottomANDAddEvent(text, m_pParent);
}

bool CCameraEventConfigBase::Save()
{
    const BusyScope busy(this);
    TargetInfo info;
    if (m_uCameraID == static_cast<unsigned int>(-1) || !FindTarget(m_uCameraID, info))
        return false;
    m_iCurLoginID = info.iLoginID;
    if (m_iCurLoginID == -1)
        StartLogin(info.strDeviceGUID);
    m_struCurTarget = ParameterStruct{m_iCurLoginID, m_iChannel, info.iSubID, m_strCurName};
    m_listCopyTarget.clear();
    std::vector<unsigned int> found;
    for (unsigned int id : m_vecCopyTargetIDs) {
        TargetInfo target;
        if (!FindTarget(id, target))
            continue;
        found.push_back(id);
        m_listCopyTarget.append(ParameterStruct{target.iLoginID, target.iChannel, target.iSubID, target.strName});
    }
    m_vecCopyTargetIDs = found;

    RunWorker(&CCameraEventConfigBase::SaveRemoteParameters);

    if (!IsFailed(m_struCurTarget) && FindTarget(m_uCameraID, info) && !WriteLinkage(m_uCameraID, m_struLinkage))
        AddFailure(m_struCurTarget, true);
    if (m_struCopyItems.bClientAction || m_struCopyItems.bLinkedCamera)
        CopyLocalParameters();
    return true;
}

void CCameraEventConfigBase::SaveRemoteParameters()
{
    m_iCurLoginID = WaitLogin(m_iCurLoginID);
    m_struCurTarget.iLoginID = m_iCurLoginID;
    if (m_iCurLoginID == -1) {
        AddFailure(m_struCurTarget);
        return;
    }
    if (!SaveDVRRemoteParameters(m_struCurTarget))
        AddFailure(m_struCurTarget);
    if (!m_listCopyTarget.isEmpty() && m_struCopyItems.AnyDevicePart())
        CopyRemoteParameters();
}

bool CCameraEventConfigBase::SaveDVRRemoteParameters(const ParameterStruct& target)
{
    return WriteEventRecords(target);
}

void CCameraEventConfigBase::CopyRemoteParameters()
{
    for (const ParameterStruct& target : m_listCopyTarget) {
        if (target.iLoginID == -1 || !CopyEventRecords(target))
            AddFailure(target);
    }
}

void CCameraEventConfigBase::CopyLocalParameters()
{
    CopyLinkageToTargets([this](corvane::TriggerActionStruct& linkage) {
        if (m_struCopyItems.bLinkedCamera)
            linkage.LinkCameraID = m_struLinkage.LinkCameraID;
        if (m_struCopyItems.bClientAction) {
            linkage.AudioWarning = m_struLinkage.AudioWarning;
            linkage.AlarmSoundID = m_struLinkage.AlarmSoundID;
            linkage.EmailLinkage = m_struLinkage.EmailLinkage;
            linkage.MapAlarm = m_struLinkage.MapAlarm;
            linkage.AlarmAutoPreview = m_struLinkage.AlarmAutoPreview;
            linkage.MonitorWarning = m_struLinkage.MonitorWarning;
        }
    });
}

void CCameraEventConfigBase::CopyLinkageToTargets(const std::function<void(corvane::TriggerActionStruct&)>& overlay)
{
    for (int i = 0; i < m_listCopyTarget.size(); ++i) {
        const ParameterStruct& target = m_listCopyTarget[i];
        const unsigned int id = m_vecCopyTargetIDs[i];
        TargetInfo info;
        if (IsFailed(target) || !FindTarget(id, info))
            continue;
        // A target that never kept a linkage for the event takes it over a
        // fresh one; one that cannot keep any fails at the write.
        corvane::TriggerActionStruct linkage = FreshLinkage();
        if (!ReadLinkage(id, linkage))
            linkage = FreshLinkage();
        overlay(linkage);
        if (!WriteLinkage(id, linkage))
            AddFailure(target);
    }
}

void CCameraEventConfigBase::AddFailure(const ParameterStruct& target, bool first)
{
    const auto key = std::make_tuple(target.iLoginID, target.iChannel, target.iSubID);
    if (first) {
        m_listFailedKey.prepend(key);
        m_listFailedName.prepend(target.strName);
    } else {
        m_listFailedKey.append(key);
        m_listFailedName.append(target.strName);
    }
}

bool CCameraEventConfigBase::IsFailed(const ParameterStruct& target) const
{
    return m_listFailedKey.contains(std::make_tuple(target.iLoginID, target.iChannel, target.iSubID));
}

// ---------------------------------------------------------------- copy

void CCameraEventConfigBase::OnCopyto()
{
    if (!IsShown() || !MayConfigure())
        return;
    CCheckedEncodeGroupModel tree(nullptr);
    CorvaGUIToolkit::CSecondarySortFilterModel filter(this);
    filter.setDynamicSortFilter(true);
    filter.setFilterRole(Dataloom::GroupThirdPartyRole);
    filter.setFilterRegExp(m_traits.bThirdPartyCopyTargets ? QRegExp() : QRegExp(QString::number(0)));
    filter.SetSecondaryFilterRole(719);
    filter.SetSecondaryFilterRegExp(QRegExp(QString::number(0) + QStringLiteral("|") + QString::number(1)));
    filter.setSourceModel(&tree);
    CEventParamCopy dialog(static_cast<CEventParamCopy::Event_Type>(m_traits.iCopyEventType), m_strCurName, m_pParent,
                           CopyShowsSchedule());
    if (m_traits.bCopiesClientPartsOnly)
        dialog.OfferClientPartsOnly();
    dialog.SetCopyTreeModel(&filter, CorvaGUIToolkit::CameraIDRole,
                            QRegExp(QStringLiteral("^") + QString::number(m_uCameraID) + QStringLiteral("$"),
                                    Qt::CaseSensitive, QRegExp::RegExp));
    if (dialog.exec() != 1)
        return;
    const CopyItemStruct items = dialog.GetCopyItems();
    m_struCopyItems = CopyItems{items.bEnable,      items.bArmSchedule,  items.bArmRegions,
                                items.bSensitivity, items.bLocalLinkage, items.bLinkCamera};
    m_vecCopyTargetIDs = tree.GetCheckedCameras();
}
