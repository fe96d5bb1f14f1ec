// The record-schedule page's sections on the camera's own device, recording
// and snapshots: shown from the camera's values, enabled by their boxes, their
// templates edited and their advanced settings opened; the schedule a
// section's combo chooses.
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

#include "CorvaGUIToolkit/CheckBox.h"
#include "CorvaGUIToolkit/ComboBox.h"
#include "CorvaGUIToolkit/PushButton.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/RecordSchedule/LocalCaptureCfg.h"
#include "ui/RecordSchedule/LocalRecordCfg.h"
#include "ui/RecordSchedule/RecordSchedule.h"
#include "ui/RecordSchedule/RecordScheduleForm.h"
#include "ui/RecordSchedule/RecordScheduleShared.h"
#include "ui/RecordSchedule/ScheduleTemplate.h"

namespace Corvane {

namespace record_schedule_page {

void FillTemplateNames(QComboBox* combo, const QList<QString>& names, const QString& custom)
{
    if (combo->count() == 0) {
        for (int i = 0; i < names.size(); ++i)
            combo->addItem(names[i], i);
        combo->addItem(custom, CorvaGUIToolkit::kCustomTemplate);
        return;
    }
    for (int i = 0; i < names.size() && i < combo->count(); ++i)
        combo->setItemText(i, names[i]);
    if (names.size() < combo->count())
        combo->setItemText(names.size(), custom);
}

}  // namespace record_schedule_page

using namespace record_schedule_page;

void CRecordSchedule::ShowCfg()
{
    Update();
    SetDVRRecordSchedule();
    SetSnapshotSchedule();
    if (m_bSupportServer)
        SetNVRRecordSchedule();
}

void CRecordSchedule::Update()
{
    // A camera without a login of its device (none, or none to start) is not configured.
    if (!m_pCurCamera || m_iLoginID < 0 || !m_pCurCamera->IsOnline())
        return;
    SetConfigable(m_bHasRight);
    if (!m_bHasRight)
        return;
    m_pUi->m_pChkBoxSnapshot->setEnabled(m_pCaptureCfg->IsSupportScheduleCfg());
    m_pUi->m_pBtnSnapshotAdvance->setEnabled(m_pCaptureCfg->IsSupportParameterCfg());
    EnableServerRows();
}

void CRecordSchedule::ShowSchedule(CScheduleDbMgr::ScheduleType type, const CorvaGUIToolkit::ScheduleMap& schedule,
                                   int slotNum, QComboBox* combo)
{
    CScheduleDbMgr* store = CScheduleDbMgr::Instance();
    const int index = store->GetTemplateType(schedule, slotNum);
    if (index != CorvaGUIToolkit::kCustomTemplate) {
        combo->setCurrentIndex(index);
        return;
    }
    {
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(combo->findData(CorvaGUIToolkit::kCustomTemplate));
    }
    store->SetCustomTemplateData(type, schedule);
}

void CRecordSchedule::SetDVRRecordSchedule()
{
    m_pUi->m_pCheckBoxDVR->setChecked(m_pRecordCfg->IsEnableRecord());
    UpdateRecordTemplateName();
    CScheduleDbMgr::Instance()->SetCustomTemplateData(CScheduleDbMgr::RecordSchedule, {});
    CorvaGUIToolkit::ScheduleMap schedule;
    m_pRecordCfg->GetScheduleTemplateData(schedule);
    ShowSchedule(CScheduleDbMgr::RecordSchedule, schedule, m_pRecordCfg->GetTimeSlotNum(),
                 m_pUi->m_pComboBoxRecordSchedule);
}

void CRecordSchedule::SetSnapshotSchedule()
{
    if (!m_pCaptureCfg->IsSupportScheduleCfg())
        return;
    m_pUi->m_pChkBoxSnapshot->setChecked(m_pCaptureCfg->IsEnableCapture());
    UpdateSnapshotTemplateName();
    CScheduleDbMgr::Instance()->SetCustomTemplateData(CScheduleDbMgr::CaptureSchedule, {});
    CorvaGUIToolkit::ScheduleMap schedule;
    m_pCaptureCfg->GetScheduleTemplateData(schedule);
    ShowSchedule(CScheduleDbMgr::CaptureSchedule, schedule, m_pCaptureCfg->GetTimeSlotNum(), m_pUi->m_pSnapshotScheCmb);
}

void CRecordSchedule::UpdateRecordTemplateName()
{
    FillTemplateNames(m_pUi->m_pComboBoxRecordSchedule,
                      CScheduleDbMgr::Instance()->GetAllTemplateNames(CScheduleDbMgr::RecordSchedule), tr("Custom"));
}

void CRecordSchedule::UpdateSnapshotTemplateName()
{
    FillTemplateNames(m_pUi->m_pSnapshotScheCmb,
                      CScheduleDbMgr::Instance()->GetAllTemplateNames(CScheduleDbMgr::CaptureSchedule), tr("Custom"));
}

void CRecordSchedule::OnEnableUseDVRChecked()
{
    const bool enable = m_pUi->m_pCheckBoxDVR->isChecked() && m_bHasRight;
    for (QWidget* widget :
         {static_cast<QWidget*>(m_pUi->m_pLabelDVRRecord), static_cast<QWidget*>(m_pUi->m_pComboBoxRecordSchedule),
          static_cast<QWidget*>(m_pUi->m_pBtnTemplateDVRRecord), static_cast<QWidget*>(m_pUi->m_pBtnDVRRecordAdvance)})
        widget->setEnabled(enable);
}

void CRecordSchedule::OnEnableSnapshotChecked()
{
    const bool enable = m_pUi->m_pChkBoxSnapshot->isChecked() && m_bHasRight;
    for (QWidget* widget :
         {static_cast<QWidget*>(m_pUi->m_pLabelSnapshot), static_cast<QWidget*>(m_pUi->m_pSnapshotScheCmb),
          static_cast<QWidget*>(m_pUi->m_pBtnTemplateDVRSnapshot)})
        widget->setEnabled(enable);
    m_pUi->m_pBtnSnapshotAdvance->setEnabled(enable && m_pCaptureCfg->IsSupportParameterCfg());
}

// "Templates Edit" opens the stored templates, from the first when the
// custom schedule is chosen; only the combo's "Custom" opens the custom one.
void CRecordSchedule::OnEditRecordTemplate()
{
    int index = m_pUi->m_pComboBoxRecordSchedule->currentData().toInt();
    if (index == CorvaGUIToolkit::kCustomTemplate && sender() == m_pUi->m_pBtnTemplateDVRRecord)
        index = 0;
    m_pScheduleTemplate->ShowScheduleTemplateDlg(CScheduleDbMgr::RecordSchedule, index, m_bHolidayEnable,
                                                 m_pRecordCfg->GetTimeSlotNum());
}

void CRecordSchedule::OnDVRRecordScheduleComboBoxIndexChanged(int iIndex)
{
    if (m_pUi->m_pComboBoxRecordSchedule->itemData(iIndex).toInt() == CorvaGUIToolkit::kCustomTemplate)
        OnEditRecordTemplate();
}

void CRecordSchedule::OnUpdateTempName(CScheduleDbMgr::ScheduleType enumScheduleType)
{
    if (enumScheduleType == CScheduleDbMgr::RecordSchedule)
        UpdateRecordTemplateName();
    else if (enumScheduleType == CScheduleDbMgr::CaptureSchedule)
        UpdateSnapshotTemplateName();
}

void CRecordSchedule::OnDVRRecordAdvance()
{
    m_pRecordCfg->AdvanceParamCfg(this);
}

void CRecordSchedule::OnEditSnapshotTemplate()
{
    int index = m_pUi->m_pSnapshotScheCmb->currentData().toInt();
    if (index == CorvaGUIToolkit::kCustomTemplate && sender() == m_pUi->m_pBtnTemplateDVRSnapshot)
        index = 0;
    m_pScheduleTemplate->ShowScheduleTemplateDlg(CScheduleDbMgr::CaptureSchedule, index, m_bHolidayEnable,
                                                 m_pCaptureCfg->GetTimeSlotNum());
}

void CRecordSchedule::OnSnapshotScheduleComboBoxIndexChanged(int iIndex)
{
    if (m_pUi->m_pSnapshotScheCmb->itemData(iIndex).toInt() == CorvaGUIToolkit::kCustomTemplate)
        OnEditSnapshotTemplate();
}

void CRecordSchedule::OnSnapshotAdvance()
{
    m_pCaptureCfg->AdvanceParamCfg(m_struCameraParam.camera, this);
}

CorvaGUIToolkit::ScheduleMap CRecordSchedule::SelectedSchedule(int comboData, CScheduleDbMgr::ScheduleType type) const
{
    if (comboData == CorvaGUIToolkit::kCustomTemplate)
        return CScheduleDbMgr::Instance()->CustomTemplateData(type);
    // The storage server records by the record-schedule templates, without a holiday.
    if (type == CScheduleDbMgr::StorageServerRecord)
        return CScheduleDbMgr::Instance()->GetTemplateDataByType(CScheduleDbMgr::RecordSchedule, comboData, false);
    return CScheduleDbMgr::Instance()->GetTemplateDataByType(type, comboData, m_bHolidayEnable);
}

}  // namespace Corvane
