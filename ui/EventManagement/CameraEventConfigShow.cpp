// The camera page cycle's show step and read-back: the record, schedule,
// output, record-channel and client-action widgets filled from the records
// and the linkage, and read back into them.

#include "ui/EventManagement/CameraEventConfigBase.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "CorvaGUIToolkit/Slider.h"
#include "NuvexSDK/EventRecords.h"
#include "ui/EventManagement/ArmScheduleCombo.h"
#include "ui/EventManagement/CameraEventConfigShared.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/LinkedCameraCombo.h"
#include "ui/RecordSchedule/ScheduleSlots.h"
#include "ui_EventManagement.h"

namespace {

constexpr int kHolidayDay = 7;  // the schedule editor's day after Sunday

std::uint32_t HandleType(const CCameraEventConfigBase::RecordFields& fields)
{
    return camera_event_cycle::ReadAt<std::uint32_t>(fields.pHandleType, 0);
}

void SetHandleType(const CCameraEventConfigBase::RecordFields& fields, std::uint32_t value)
{
    camera_event_cycle::WriteAt(fields.pHandleType, 0, value);
}

// The linkage flag a client-action row edits (Linkage: const or not).
template <class Linkage>
auto& ActionFlag(Linkage& linkage, CCameraEventConfigBase::ClientAction action)
{
    using Action = CCameraEventConfigBase::ClientAction;
    switch (action) {
        case Action::Audio:
            return linkage.AudioWarning;
        case Action::Email:
            return linkage.EmailLinkage;
        case Action::AutoPreview:
            return linkage.AlarmAutoPreview;
        case Action::EMap:
            return linkage.MapAlarm;
        case Action::Monitor:
            break;
    }
    return linkage.MonitorWarning;
}

}  // namespace

// ---------------------------------------------------------------- show

void CCameraEventConfigBase::ShowEventCfg()
{
    const RecordFields fields = Fields(false);
    if (m_widgets.pEnable)
        m_widgets.pEnable->setChecked(*fields.pEnable != 0 && (HandleType(fields) & kHandleEnable) != 0);
    ShowPageFields();
    if (m_widgets.pSensitivity) {
        int minimum = 0;
        int maximum = 0;
        const bool present = SensitivityRange(minimum, maximum);
        if (m_widgets.pSensitivityLabel)
            m_widgets.pSensitivityLabel->setVisible(present);
        m_widgets.pSensitivity->setVisible(present);
        m_widgets.pSensitivity->SetToolTipVisible(present);
        if (present) {
            m_widgets.pSensitivity->setRange(minimum, maximum);
            if (fields.pSensitivity)
                m_widgets.pSensitivity->setValue(*fields.pSensitivity);
        }
    }
    const bool schedule = HasArmSchedule();
    for (QWidget* widget : {static_cast<QWidget*>(m_widgets.pScheduleLabel), static_cast<QWidget*>(m_widgets.pSchedule),
                            static_cast<QWidget*>(m_widgets.pTemplateEdit)}) {
        if (widget)
            widget->setVisible(schedule);
    }
    if (schedule)
        SetArmSchedule();
    if (m_widgets.pLinkCamera)
        Corvane::ShowLinkedCamera(*m_widgets.pLinkCamera, m_struLinkage.LinkCameraID);
    SetTriggerAlarmOut();
    SetTriggerChanRecord();
    SetOtherLinkage();
}

void CCameraEventConfigBase::UpdateTemplateName()
{
    if (m_widgets.pSchedule)
        Corvane::FillTemplateNames(*m_widgets.pSchedule, m_traits.eScheduleType);
}

void CCameraEventConfigBase::SetArmSchedule()
{
    if (!m_widgets.pSchedule)
        return;
    const RecordFields fields = Fields(false);
    CorvaGUIToolkit::ScheduleMap schedule;
    for (int day = 0; day < camera_event_cycle::kWeekDays; ++day)
        Corvane::schedule_slots::AddEventDay(schedule, day, fields.pSchedule + day * camera_event_cycle::kDaySlots,
                                             camera_event_cycle::kDaySlots);
    if (IsHolidayEnabled() && fields.pHoliday)
        Corvane::schedule_slots::AddEventDay(schedule, kHolidayDay, fields.pHoliday, camera_event_cycle::kDaySlots);
    Corvane::ShowArmSchedule(*m_widgets.pSchedule, m_traits.eScheduleType, schedule,
                             IsEventSupported() ? SegmentsPerDay() : 8);
}

void CCameraEventConfigBase::AddAlarmOutRow(const QString& text, int output)
{
    CCheckTableWidget* table = m_widgets.pAlarmOut;
    const int row = table->AddBottomLevelItem();
    table->SetText(row, 0, text);
    table->SetData(row, 0, output, Qt::UserRole);
    table->SetCheckState(row, 0, false);
}

void CCameraEventConfigBase::AddAlarmOutRows()
{
    if (m_bAlarmDevice) {
        for (int i = 0; i < m_iAlarmDeviceOutputs; ++i)
            AddAlarmOutRow(QString::asprintf("A->%d", i + 1), i);
        return;
    }
    for (int i = 0; i < camera_event_cycle::kLocalAlarmOuts; ++i) {
        if (LocalAlarmOutRead(i))
            AddAlarmOutRow(QString::asprintf("A->%d", i + 1), i);
    }
    for (int k = 0; k < IPAlarmOutCount(); ++k) {
        if (IPAlarmOutDeviceID(k) > 0)
            AddAlarmOutRow(IPAlarmOutName(k), camera_event_cycle::kLocalAlarmOuts + k);
    }
}

void CCameraEventConfigBase::SetTriggerAlarmOut()
{
    CCheckTableWidget* table = m_widgets.pAlarmOut;
    if (!table)
        return;
    const std::vector<bool> marks = AlarmOutMarks();
    table->Clear();
    AddAlarmOutRows();
    if ((HandleType(Fields(false)) & kHandleAlarmOut) == 0)
        return;
    // Rows are checked by the output they carry, the one their read-back writes.
    for (int row = 0; row < table->TopLevelItemCount(); ++row) {
        const int output = table->GetData(row, 0, Qt::UserRole).toInt();
        if (output >= 0 && output < static_cast<int>(marks.size()) && marks[output])
            table->SetCheckState(row, 0, true);
    }
}

void CCameraEventConfigBase::SetTriggerChanRecord()
{
    CCheckTableWidget* table = m_widgets.pRecord;
    if (!table)
        return;
    if (IsEventSupported() && !HasRecordLinkage()) {
        table->hide();
        return;
    }
    table->show();
    table->Clear();
    const std::vector<bool> marks = RecordChanMarks();
    auto addRow = [&](const QString& text, int channel) {
        const int row = table->AddBottomLevelItem();
        table->SetText(row, 0, text);
        table->SetData(row, 0, channel, Qt::UserRole);
        table->SetCheckState(row, 0, channel >= 0 && channel < static_cast<int>(marks.size()) && marks[channel]);
    };
    const int firstAnalog = m_traits.bAnalogRowsFromZero ? 0 : FirstAnalogChannel() - 1;
    for (int i = 0; i < AnalogChannelCount(); ++i)
        addRow(tr("Camera") + QString::asprintf("%02d", i + 1), firstAnalog + i);
    const std::vector<tagNVX_IPPARACFG_V40>& groups = m_pDevice->ipGroups;
    if (groups.empty())
        return;
    const int firstDigital = static_cast<int>(groups.front().firstIPChannel);
    const bool firstOnly = m_traits.bFirstIPGroupOnly;
    const int count = firstOnly ? 1 : static_cast<int>(std::min<std::size_t>(groups.front().group, groups.size()));
    const QString caption = firstOnly ? tr("IP Camera") : tr("IP Camera ");
    for (int g = 0; g < count; ++g) {
        for (int k = 0; k < camera_event_cycle::kGroupChannels; ++k) {
            if (groups[g].streams[k].IPDeviceID() != 0) {
                addRow(caption + QString::asprintf("%02d", g * camera_event_cycle::kGroupChannels + k + 1),
                       firstDigital - 1 + g * camera_event_cycle::kGroupChannels + k);
            }
        }
    }
}

void CCameraEventConfigBase::SetOtherLinkage()
{
    if (CCheckTableWidgetEx* table = m_widgets.pOther) {
        const std::vector<ClientAction>& order = m_traits.vecActionRows;
        for (int row = 0; row < table->TopLevelItemCount() && row < static_cast<int>(order.size()); ++row)
            table->SetCheckState(row, 0, ActionFlag(m_struLinkage, order[row]));
    }
    if (QComboBox* sound = m_widgets.pSound)
        sound->setCurrentIndex(sound->findData(m_struLinkage.AlarmSoundID, Qt::UserRole));
}

// ---------------------------------------------------------------- read back

void CCameraEventConfigBase::GetConfigParameters()
{
    const RecordFields fields = Fields(false);
    if (m_widgets.pEnable && m_widgets.pEnable->isChecked()) {
        *fields.pEnable = 1;
        SetHandleType(fields, HandleType(fields) | kHandleEnable);
    } else if (*fields.pEnable != 0 && (HandleType(fields) & kHandleEnable) != 0) {
        *fields.pEnable = 0;
    }
    ReadPageFields();
    int minimum = 0;
    int maximum = 0;
    if (m_widgets.pSensitivity && fields.pSensitivity && SensitivityRange(minimum, maximum))
        *fields.pSensitivity = static_cast<std::uint8_t>(m_widgets.pSensitivity->value());
    if (HasArmSchedule() && m_widgets.pSchedule &&
        (m_widgets.pSchedule->currentIndex() != -1 || m_traits.bScheduleWithoutItem))
        ReadArmSchedule();
    ReadAlarmOutTable();
    ReadRecordTable();
    AfterReadBack();
    ReadOtherLinkage();
}

void CCameraEventConfigBase::ReadArmSchedule()
{
    const bool holiday = IsHolidayEnabled();
    const CorvaGUIToolkit::ScheduleMap schedule =
        Corvane::ChosenArmSchedule(*m_widgets.pSchedule, m_traits.eScheduleType, holiday);
    const RecordFields fields = Fields(false);
    for (int day = 0; day < camera_event_cycle::kWeekDays; ++day)
        Corvane::schedule_slots::StoreEventDay(schedule, day, fields.pSchedule + day * camera_event_cycle::kDaySlots,
                                               camera_event_cycle::kDaySlots);
    if (holiday && fields.pHoliday)
        Corvane::schedule_slots::StoreEventDay(schedule, kHolidayDay, fields.pHoliday, camera_event_cycle::kDaySlots);
}

void CCameraEventConfigBase::ReadAlarmOutTable()
{
    CCheckTableWidget* table = m_widgets.pAlarmOut;
    if (!table)
        return;
    std::vector<int> outputs;
    for (int row = 0; row < table->TopLevelItemCount(); ++row) {
        if (table->GetCheckState(row, 0))
            outputs.push_back(table->GetData(row, 0, Qt::UserRole).toInt());
    }
    StoreAlarmOuts(outputs);
    const RecordFields fields = Fields(false);
    if (!outputs.empty()) {
        SetHandleType(fields, HandleType(fields) | kHandleAlarmOut);
    } else if ((HandleType(Fields(true)) & kHandleAlarmOut) != 0) {
        if (!AlarmOutsAsBaseline())
            SetHandleType(fields, HandleType(fields) & ~kHandleAlarmOut);
    } else {
        RestoreAlarmOuts();
    }
}

void CCameraEventConfigBase::ReadRecordTable()
{
    std::vector<int> channels;
    CCheckTableWidget* table = m_widgets.pRecord;
    if (table && IsEventSupported() && HasRecordLinkage()) {
        for (int row = 0; row < table->TopLevelItemCount(); ++row) {
            if (table->GetCheckState(row, 0))
                channels.push_back(table->GetData(row, 0, Qt::UserRole).toInt());
        }
    }
    StoreRecordChans(channels);
}

void CCameraEventConfigBase::ReadOtherLinkage()
{
    if (CCheckTableWidgetEx* table = m_widgets.pOther) {
        const std::vector<ClientAction>& order = m_traits.vecActionRows;
        const int rows = std::min(table->TopLevelItemCount(), static_cast<int>(order.size()));
        for (int row = 0; row < rows; ++row) {
            // The monitor flag is kept unless the table has the monitor row.
            if (order[row] != ClientAction::Monitor ||
                table->TopLevelItemCount() == camera_event_cycle::kClientActionMonitorRows)
                ActionFlag(m_struLinkage, order[row]) = table->GetCheckState(row, 0);
        }
    }
    if (QComboBox* sound = m_widgets.pSound)
        m_struLinkage.AlarmSoundID = sound->currentIndex() == -1 ? -1 : sound->currentData(Qt::UserRole).toInt();
    if (m_widgets.pLinkCamera)
        m_struLinkage.LinkCameraID = Corvane::ChosenCameraID(*m_widgets.pLinkCamera);
}
