// The alarm-input page's save and copy: an input that left the tree saves
// nothing, the client linkage of the copy targets, the reboot offered once per
// device that took a changed alarm status, and the copy dialog of inputs of
// the loaded input's kind.

#include "ui/EventManagement/AlarmInEventConfig.h"

#include <QRegExp>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/SortFilterModel.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/InformationMgr.h"
#include "Featrix/EventCapability.h"
#include "NuvexSDK/AlarmInputRecords.h"
#include "logical/PublicInterface/IAlarmInput.h"
#include "ui/EventManagement/AlarmInEventShared.h"
#include "ui/EventManagement/EventParamCopy.h"
#include "ui/Public/PublicWidget/CheckedAlarmInModel.h"
#include "ui/RecordSchedule/DeviceCfgBusiness.h"

// ---------------------------------------------------------------- save

void CAlarmInEventConfig::OnBtnSave()
{
    TargetInfo info;
    const bool loaded = CurrentAlarmInputID() != static_cast<unsigned int>(-1);
    if (m_bRemoved || (loaded && !FindTarget(CurrentAlarmInputID(), info))) {
        ReportRemovedInput();
        return;
    }
    CCameraEventConfigBase::OnBtnSave();
}

// An input gone from the client saves nothing: the operator is told so
// rather than told of a success.
void CAlarmInEventConfig::ReportRemovedInput()
{
    aip::Information()->ShowInfoAtRightBottomANDAddEvent(
        ConfigTitle() + QStringLiteral(" ") + tr("Save failed! Error item:") + QStringLiteral("\n") + m_strCurName,
        m_pParent);
}

bool CAlarmInEventConfig::Save()
{
    m_listReboot.clear();
    const Records& r = *m_pRecords;
    m_bStatusChanged = IsDeviceInput() && r.input[aip::kCurrent].byAlarmType != r.input[aip::kBaseline].byAlarmType;
    return CCameraEventConfigBase::Save();
}

// The target keeps its own sound and linked camera.
void CAlarmInEventConfig::CopyLocalParameters()
{
    if (!m_struCopyItems.bClientAction)
        return;
    const bool decoder = IsTransDevice();
    CopyLinkageToTargets([this, decoder](corvane::TriggerActionStruct& linkage) {
        linkage.AudioWarning = m_struLinkage.AudioWarning;
        linkage.EmailLinkage = m_struLinkage.EmailLinkage;
        linkage.MapAlarm = m_struLinkage.MapAlarm;
        if (!decoder) {
            linkage.AlarmAutoPreview = m_struLinkage.AlarmAutoPreview;
            linkage.MonitorWarning = m_struLinkage.MonitorWarning;
        }
        linkage.EventEnabled = 0;
    });
}

void CAlarmInEventConfig::AfterSave()
{
    if (!IsFailed(m_struCurTarget) && m_bStatusChanged && m_pBasicCapability->AlarmStatusNeedsReboot())
        m_listReboot.prepend(m_struCurTarget);
    // A device is rebooted for a status it took, and once.
    QList<ParameterStruct> reboot;
    QList<int> logins;
    for (const ParameterStruct& entry : m_listReboot) {
        if (!IsFailed(entry) && entry.iLoginID != -1 && !logins.contains(entry.iLoginID)) {
            logins.append(entry.iLoginID);
            reboot.append(entry);
        }
    }
    m_listReboot = reboot;
    if (m_listReboot.isEmpty())
        return;
    if (CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(
            tr("Information"),
            tr("Modify the parameter of Alarm Status will take effect after rebooting device, do you want to reboot?"),
            m_pParent) != 1)
        return;
    m_listRebootFailed.clear();
    RunWorker(static_cast<void (CCameraEventConfigBase::*)()>(&CAlarmInEventConfig::RebootDevices));
    ReportReboot();
}

void CAlarmInEventConfig::RebootDevices()
{
    for (const ParameterStruct& entry : m_listReboot) {
        if (m_pDeviceCfg->RebootDevice(entry.iLoginID) < 0)
            m_listRebootFailed.append(entry.strName);
    }
}

void CAlarmInEventConfig::ReportReboot()
{
    if (m_listRebootFailed.isEmpty()) {
        aip::Information()->ShowInformationAtScreenRightBottom(tr("Reboot successful."), m_pParent, false, false,
                                                               false);
        return;
    }
    QString text = tr("Reboot failed!") + QStringLiteral(" ") + tr("Failed list:");
    for (const QString& name : m_listRebootFailed)
        text += QStringLiteral("\n") + name;
    aip::Information()->ShowInfoAtRightBottomANDAddEvent(text, m_pParent);
}

// ---------------------------------------------------------------- copy

void CAlarmInEventConfig::OnCopyto()
{
    TargetInfo info;
    const unsigned int id = CurrentAlarmInputID();
    if (id == static_cast<unsigned int>(-1) || !FindTarget(id, info) || !HasPermission())
        return;
    // Only inputs of the loaded input's kind are offered, the input itself not.
    CEventParamCopy::Event_Type type = CEventParamCopy::SwitchAlarmInputEvent;
    QString hidden = QStringLiteral("2|3|4");
    if (aip::KindOf(m_iAlarmInType) == WirelessAlarm) {
        type = CEventParamCopy::WirelessAlarmInputEvent;
        hidden = QStringLiteral("0|1|3|4");
    } else if (aip::KindOf(m_iAlarmInType) == CallHelpAlarm) {
        type = CEventParamCopy::HelpCallAlarmInputEvent;
        hidden = QStringLiteral("0|1|2|4");
    }
    CCheckedAlarmInModel tree(nullptr);
    CorvaGUIToolkit::CSecondarySortFilterModel groups;
    groups.setDynamicSortFilter(true);
    groups.setFilterRole(Dataloom::GroupThirdPartyRole);
    groups.setFilterRegExp(QRegExp(QStringLiteral("0")));
    groups.setSourceModel(&tree);
    CorvaGUIToolkit::CSortFilterModel types;
    types.setDynamicSortFilter(true);
    types.SetFilterMode(CorvaGUIToolkit::CSortFilterModel::FilterOutMatching);
    types.setFilterRole(CorvaGUIToolkit::AlarmInputTypeRole);
    types.setFilterRegExp(QRegExp(QStringLiteral("^(") + hidden + QStringLiteral(")$")));
    types.setSourceModel(&groups);
    CorvaGUIToolkit::CSortFilterModel others;
    others.setDynamicSortFilter(true);
    others.SetFilterMode(CorvaGUIToolkit::CSortFilterModel::FilterOutMatching);
    others.setFilterRole(CorvaGUIToolkit::AlarmInputIDRole);
    others.setFilterRegExp(QRegExp(QStringLiteral("^") + QString::number(id) + QStringLiteral("$")));
    others.setSourceModel(&types);
    CEventParamCopy dialog(type, m_strCurName, m_pParent, true);
    dialog.SetModel(&others);
    if (dialog.exec() != 1)
        return;
    const CopyItemStruct items = dialog.GetCopyItems();
    m_struCopyItems = CopyItems{items.bEnable,      items.bArmSchedule,  items.bArmRegions,
                                items.bSensitivity, items.bLocalLinkage, items.bLinkCamera};
    m_vecCopyTargetIDs = tree.GetCheckedAlarmIns();
}
