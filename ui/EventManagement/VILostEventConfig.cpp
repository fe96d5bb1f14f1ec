#include "ui/EventManagement/VILostEventConfig.h"

#include <QCheckBox>
#include <QComboBox>

#include <algorithm>
#include <cstring>

#include "CorvaGUIToolkit/ComboBox.h"
#include "Featrix/EventCapability.h"
#include "NuvexSDK/EventRecords.h"
#include "ui/EventManagement/EventHoliday.h"
#include "ui/RecordSchedule/DeviceCfgBusiness.h"
#include "ui/RecordSchedule/ScheduleDbMgr.h"
#include "ui/RecordSchedule/StreamCfgBusiness.h"
#include "ui_EventManagement.h"

namespace {
namespace video_loss_page {

constexpr int kEventCode = 13;
constexpr int kStackIndex = 3;
constexpr int kCopyEventType = 3;
constexpr int kHolidayRead = 1244;
constexpr int kHolidayWrite = 1245;

bool Enabled(const NVX_VILOST_V40& record)
{
    return record.dwEnableVILostAlarm != 0 && (record.dwHandleType & NVX_HANDLE_ENABLE) != 0;
}

// The parts of the source record the copy dialog's choices carry; the
// alarm-output list stays the target's own.
void Overlay(NVX_VILOST_V40& target, const NVX_VILOST_V40& source, const CCameraEventConfigBase::CopyItems& items)
{
    if (items.bEnable) {
        target.dwEnableVILostAlarm = source.dwEnableVILostAlarm;
        if (source.dwEnableVILostAlarm != 0)
            target.dwHandleType |= NVX_HANDLE_ENABLE;
    }
    if (items.bSchedule)
        std::memcpy(target.struAlarmTime, source.struAlarmTime, sizeof target.struAlarmTime);
    if (items.bClientAction)
        target.dwHandleType = source.dwHandleType;
}

// The count at byte 8 bounds the scan (0 or less: none); the list ends at its
// first empty entry.
std::vector<bool> Marks(const NVX_VILOST_V40& record)
{
    std::vector<bool> marks(CCameraEventConfigBase::kAlarmOutMarks, false);
    const int length = std::min<int>(record.dwMaxRelAlarmOutChanNum, NVX_MAX_ALARMOUT_V40);
    for (int i = 0; i < length && record.dwRelAlarmOut[i] != NVX_EMPTY_ENTRY; ++i) {
        if (record.dwRelAlarmOut[i] < static_cast<std::uint32_t>(CCameraEventConfigBase::kAlarmOutMarks))
            marks[record.dwRelAlarmOut[i]] = true;
    }
    return marks;
}

CCameraEventConfigBase::Widgets PageWidgets(Ui::CEventManagement& form)
{
    CCameraEventConfigBase::Widgets widgets;
    widgets.pEnable = form.m_pcheckBox_VideoLoss;
    widgets.pContainer = form.m_pFrameContainer_VILost;
    widgets.pScheduleLabel = form.label_109;
    widgets.pSchedule = form.m_pcomboBox_VILostSchedule;
    widgets.pTemplateEdit = form.m_pBtnTemplate_VILost;
    widgets.pLinkCamera = form.m_pCmb_VILost_TriggerCamera;
    widgets.pSound = form.m_pComboxVLostSound;
    widgets.pAlarmOut = form.m_pTableWidget_VILost_Alarmout;
    widgets.pOther = form.m_pTableWidget_VILost_Other;
    return widgets;
}

CCameraEventConfigBase::Traits PageTraits()
{
    CCameraEventConfigBase::Traits traits;
    traits.iEventCode = kEventCode;
    traits.iStackIndex = kStackIndex;
    traits.eScheduleType = CScheduleDbMgr::VideoLoss;
    traits.iCopyEventType = kCopyEventType;
    traits.bScheduleWithoutItem = true;
    traits.bAlarmDeviceRows = true;
    return traits;
}

}  // namespace video_loss_page
}  // namespace

struct CVILostEventConfig::Records
{
    NVX_VILOST_V40 struLost{};
    NVX_VILOST_V40 struLostBackup{};
    CEventHoliday holiday{video_loss_page::kHolidayRead, video_loss_page::kHolidayWrite};
    Featrix::VideoPicAbility ability{std::string()};
};

CVILostEventConfig::CVILostEventConfig(Ui::CEventManagement& form, QWidget* parent)
    : CCameraEventConfigBase(form, parent, video_loss_page::PageWidgets(form), video_loss_page::PageTraits()),
      m_pRecords(std::make_unique<Records>())
{
    connect(m_ui.m_pcheckBox_VideoLoss, &QCheckBox::stateChanged, this,
            &CVILostEventConfig::OnVideoLossCheckStateChanged);
}

CVILostEventConfig::~CVILostEventConfig() = default;

bool CVILostEventConfig::IsChanged()
{
    return CanCompare() && CCameraEventConfigBase::IsChanged();
}

bool CVILostEventConfig::CanCompare() const
{
    return m_iChannel != -1 && CCameraEventConfigBase::CanCompare();
}

void CVILostEventConfig::Clear()
{
    CCameraEventConfigBase::Clear();
    m_ui.m_pcomboBox_VILostSchedule->clear();
}

// The cycle's own handler enables the container's widgets; nothing else follows the box.
void CVILostEventConfig::OnVideoLossCheckStateChanged() {}

// ---------------------------------------------------------------- records

void CVILostEventConfig::ResetEventRecords()
{
    *m_pRecords = Records{};
}

// Worker. The holiday plan is read here, not in the show step on the GUI thread.
bool CVILostEventConfig::ReadEventRecords()
{
    Records& records = *m_pRecords;
    records.struLost = NVX_VILOST_V40{};
    const bool read = m_pStreamCfg->GetVideoLossParameters(m_iCurLoginID, m_iChannel, &records.struLost) == 0;
    if (!read)
        records.struLost = NVX_VILOST_V40{};
    records.struLostBackup = records.struLost;
    records.holiday.Read(*m_pStreamCfg, m_iCurLoginID, m_iChannel);
    return read;
}

// Worker. A holiday schedule that could not be read is written only when the
// operator changed it, so that a passing read failure does not clear it.
bool CVILostEventConfig::WriteEventRecords(const ParameterStruct& target)
{
    Records& records = *m_pRecords;
    if (m_pStreamCfg->SetVideoLossParameters(target.iLoginID, target.iChannel, &records.struLost) < 0)
        return false;
    return records.holiday.Save(*m_pStreamCfg, target.iLoginID, target.iChannel);
}

// Worker: the target's record with the chosen parts of this one; with the arm
// schedule also this page's holiday schedule, whose refusal fails the target.
bool CVILostEventConfig::CopyEventRecords(const ParameterStruct& target)
{
    if (!m_struCopyItems.bEnable && !m_struCopyItems.bSchedule)
        return true;
    NVX_VILOST_V40 record{};
    if (m_pStreamCfg->GetVideoLossParameters(target.iLoginID, target.iChannel, &record) != 0)
        return false;
    video_loss_page::Overlay(record, m_pRecords->struLost, m_struCopyItems);
    const bool holidayWritten =
        !m_struCopyItems.bSchedule ||
        m_pRecords->holiday.Copy(*m_pStreamCfg, *m_pDeviceCfg, target.iLoginID, target.iChannel);
    const bool written = m_pStreamCfg->SetVideoLossParameters(target.iLoginID, target.iChannel, &record) == 0;
    return written && holidayWritten;
}

bool CVILostEventConfig::EventRecordsChanged() const
{
    const Records& records = *m_pRecords;
    return std::memcmp(&records.struLost, &records.struLostBackup, sizeof(NVX_VILOST_V40)) != 0 ||
           records.holiday.Changed();
}

void CVILostEventConfig::CommitEventRecords()
{
    m_pRecords->struLostBackup = m_pRecords->struLost;
    m_pRecords->holiday.Commit();
}

void CVILostEventConfig::RevertEventRecords()
{
    m_pRecords->struLost = m_pRecords->struLostBackup;
    m_pRecords->holiday.Revert();
}

// The enable word is 32 bits: the cycle edits its low byte and
// ReadPageFields settles the whole word.
CCameraEventConfigBase::RecordFields CVILostEventConfig::Fields(bool baseline)
{
    NVX_VILOST_V40& record = baseline ? m_pRecords->struLostBackup : m_pRecords->struLost;
    RecordFields fields;
    fields.pEnable = reinterpret_cast<std::uint8_t*>(&record.dwEnableVILostAlarm);
    fields.pHandleType = reinterpret_cast<std::uint8_t*>(&record.dwHandleType);
    fields.pSchedule = &record.struAlarmTime[0][0];
    fields.pHoliday = m_pRecords->holiday.Times(baseline);
    return fields;
}

// ---------------------------------------------------------------- linkage lists

std::vector<bool> CVILostEventConfig::AlarmOutMarks() const
{
    return video_loss_page::Marks(m_pRecords->struLost);
}

// Outputs as the table showed them keep the list as read, entries beyond
// the count included.
void CVILostEventConfig::StoreAlarmOuts(const std::vector<int>& outputs)
{
    NVX_VILOST_V40& record = m_pRecords->struLost;
    const NVX_VILOST_V40& baseline = m_pRecords->struLostBackup;
    std::vector<bool> chosen(kAlarmOutMarks, false);
    for (int output : outputs) {
        if (output >= 0 && output < kAlarmOutMarks)
            chosen[output] = true;
    }
    const bool shown = (baseline.dwHandleType & NVX_HANDLE_ALARMOUT) != 0;
    if (chosen == (shown ? video_loss_page::Marks(baseline) : std::vector<bool>(kAlarmOutMarks, false))) {
        RestoreAlarmOuts();
        return;
    }
    std::fill(std::begin(record.dwRelAlarmOut), std::end(record.dwRelAlarmOut), NVX_EMPTY_ENTRY);
    const std::size_t count = std::min<std::size_t>(outputs.size(), NVX_MAX_ALARMOUT_V40);
    for (std::size_t i = 0; i < count; ++i)
        record.dwRelAlarmOut[i] = static_cast<std::uint32_t>(outputs[i]);
}

bool CVILostEventConfig::AlarmOutsAsBaseline() const
{
    return std::memcmp(m_pRecords->struLost.dwRelAlarmOut, m_pRecords->struLostBackup.dwRelAlarmOut,
                       sizeof(m_pRecords->struLost.dwRelAlarmOut)) == 0;
}

void CVILostEventConfig::RestoreAlarmOuts()
{
    std::memcpy(m_pRecords->struLost.dwRelAlarmOut, m_pRecords->struLostBackup.dwRelAlarmOut,
                sizeof(m_pRecords->struLost.dwRelAlarmOut));
}

std::vector<bool> CVILostEventConfig::RecordChanMarks() const
{
    return std::vector<bool>(kRecordChanMarks, false);
}

void CVILostEventConfig::StoreRecordChans(const std::vector<int>& /*channels*/) {}

// ---------------------------------------------------------------- capabilities

void CVILostEventConfig::QueryCapabilities()
{
    m_pRecords->ability = Featrix::VideoPicAbility(std::string());
    if (m_iCurLoginID == -1)
        return;
    unsigned int word = 0;
    Featrix::VideoPicAbility::GetVideoPicAbility(m_pRecords->ability, word, m_iCurLoginID, m_iChannel, std::string());
}

bool CVILostEventConfig::IsEventSupported() const
{
    return m_pRecords->ability.videoLoss.bSupport;
}

bool CVILostEventConfig::SensitivityRange(int& /*minimum*/, int& /*maximum*/) const
{
    return false;
}

int CVILostEventConfig::SegmentsPerDay() const
{
    return m_pRecords->ability.videoLoss.iMaxSegmentsPerDay;
}

bool CVILostEventConfig::IsHolidayEnabled() const
{
    return m_pRecords->holiday.Enabled();
}

bool CVILostEventConfig::HasRecordLinkage() const
{
    return false;
}

QString CVILostEventConfig::ConfigTitle() const
{
    return tr("Video Loss Event Configuration");
}

// ---------------------------------------------------------------- show and read back

void CVILostEventConfig::ShowPageFields()
{
    m_ui.m_pcheckBox_VideoLoss->setChecked(video_loss_page::Enabled(m_pRecords->struLost));
}

// Checking an alarm that showed as off writes 1; unchecking writes 0 only
// over an alarm that showed as on; a word the box did not change stays as read.
void CVILostEventConfig::ReadPageFields()
{
    NVX_VILOST_V40& record = m_pRecords->struLost;
    const NVX_VILOST_V40& baseline = m_pRecords->struLostBackup;
    const bool wasOn = video_loss_page::Enabled(baseline);
    if (m_ui.m_pcheckBox_VideoLoss->isChecked())
        record.dwEnableVILostAlarm = wasOn ? baseline.dwEnableVILostAlarm : 1;
    else if (baseline.dwEnableVILostAlarm != 0 && (record.dwHandleType & NVX_HANDLE_ENABLE) != 0)
        record.dwEnableVILostAlarm = 0;
    else
        record.dwEnableVILostAlarm = baseline.dwEnableVILostAlarm;
}
