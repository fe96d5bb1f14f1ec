#include "ui/EventManagement/VILostEventConfig.h"

#include <QCheckBox>
#include <QComboBox>

#include <algorithm>
#include <cstring>

#include "CorvaGUIToolkit/ComboBox.h"
#include "Featrix/EventCapability.h"
#include "NuvexSDK/EventRecords.h"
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

CVILostEventConfig::CVILostEventConfig(Ui::CEventManagement& form, QWidget* parent)
    : CVILostPage(form, parent, video_loss_page::PageWidgets(form), video_loss_page::PageTraits(),
                  video_loss_page::kHolidayRead, video_loss_page::kHolidayWrite)
{
    connect(m_ui.m_pcheckBox_VideoLoss, &QCheckBox::stateChanged, this,
            &CVILostEventConfig::OnVideoLossCheckStateChanged);
}

CVILostEventConfig::~CVILostEventConfig() = default;

void CVILostEventConfig::Clear()
{
    CCameraEventConfigBase::Clear();
    m_ui.m_pcomboBox_VILostSchedule->clear();
}

// The cycle's own handler enables the container's widgets; nothing else follows the box.
void CVILostEventConfig::OnVideoLossCheckStateChanged() {}

// ---------------------------------------------------------------- records

// Worker: only the enable and the arm schedule reach the target's record;
// with the arm schedule also this page's holiday schedule.
bool CVILostEventConfig::CopyTouchesRecord() const
{
    return m_struCopyItems.bEnable || m_struCopyItems.bSchedule;
}

void CVILostEventConfig::OverlayRecord(NVX_VILOST_V40& target) const
{
    video_loss_page::Overlay(target, m_struRecord, m_struCopyItems);
}

// ---------------------------------------------------------------- linkage lists

std::vector<bool> CVILostEventConfig::AlarmOutMarks() const
{
    return video_loss_page::Marks(m_struRecord);
}

// Outputs as the table showed them keep the list as read, entries beyond
// the count included.
void CVILostEventConfig::StoreAlarmOuts(const std::vector<int>& outputs)
{
    std::vector<bool> chosen(kAlarmOutMarks, false);
    for (int output : outputs) {
        if (output >= 0 && output < kAlarmOutMarks)
            chosen[output] = true;
    }
    const bool shown = (m_struBaseline.dwHandleType & NVX_HANDLE_ALARMOUT) != 0;
    if (chosen == (shown ? video_loss_page::Marks(m_struBaseline) : std::vector<bool>(kAlarmOutMarks, false))) {
        RestoreAlarmOuts();
        return;
    }
    CVILostPage::StoreAlarmOuts(outputs);
}

// ---------------------------------------------------------------- capabilities

bool CVILostEventConfig::IsEventSupported() const
{
    return m_ability.videoLoss.bSupport;
}

int CVILostEventConfig::SegmentsPerDay() const
{
    return m_ability.videoLoss.iMaxSegmentsPerDay;
}

QString CVILostEventConfig::ConfigTitle() const
{
    return tr("Video Loss Event Configuration");
}

// ---------------------------------------------------------------- show and read back

void CVILostEventConfig::ShowPageFields()
{
    m_ui.m_pcheckBox_VideoLoss->setChecked(video_loss_page::Enabled(m_struRecord));
}

// Checking an alarm that showed as off writes 1; unchecking writes 0 only
// over an alarm that showed as on; a word the box did not change stays as read.
void CVILostEventConfig::ReadPageFields()
{
    NVX_VILOST_V40& record = m_struRecord;
    const NVX_VILOST_V40& baseline = m_struBaseline;
    const bool wasOn = video_loss_page::Enabled(baseline);
    if (m_ui.m_pcheckBox_VideoLoss->isChecked())
        record.dwEnableVILostAlarm = wasOn ? baseline.dwEnableVILostAlarm : 1;
    else if (baseline.dwEnableVILostAlarm != 0 && (record.dwHandleType & NVX_HANDLE_ENABLE) != 0)
        record.dwEnableVILostAlarm = 0;
    else
        record.dwEnableVILostAlarm = baseline.dwEnableVILostAlarm;
}
