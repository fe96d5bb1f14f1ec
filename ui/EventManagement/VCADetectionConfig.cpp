// The VCA exception page over the shared camera event cycle.

#include "ui/EventManagement/VCADetectionConfig.h"

#include <QCheckBox>
#include <QComboBox>

#include <algorithm>
#include <cstring>

#include "Featrix/EventCapability.h"
#include "NuvexSDK/EventRecords.h"
#include "ui/RecordSchedule/ScheduleDbMgr.h"
#include "ui/RecordSchedule/StreamCfgBusiness.h"
#include "ui_EventManagement.h"

namespace {
namespace vca_page {

using Record = tagNVX_VCA_DETECTION_CFG_V40;

constexpr int kAlarmOutEntries = NVX_MAX_ALARMOUT_V40;
constexpr int kRecordEntries = NVX_MAX_CHANNUM_V40;

// A zeroed record whose two lists are empty.
Record Fresh()
{
    Record record{};
    std::fill(std::begin(record.dwRelAlarmOut), std::end(record.dwRelAlarmOut), NVX_EMPTY_ENTRY);
    std::fill(std::begin(record.dwRelRecordChan), std::end(record.dwRelRecordChan), NVX_EMPTY_ENTRY);
    return record;
}

// The first count entries (bounded by the list) up to the first empty one,
// each marking entry - offset when that falls within the marks.
std::vector<bool> Marks(const std::uint32_t* list, int length, std::int32_t count, int size, std::uint32_t offset)
{
    std::vector<bool> marks(static_cast<std::size_t>(size), false);
    const int scan = std::min<std::int32_t>(count, length);
    for (int i = 0; i < scan && list[i] != NVX_EMPTY_ENTRY; ++i) {
        const std::uint32_t mark = list[i] - offset;
        if (list[i] >= offset && mark < static_cast<std::uint32_t>(size))
            marks[mark] = true;
    }
    return marks;
}

// The checked rows in table order; a choice equal to what the table showed
// keeps the list as read, entries beyond the count included.
void Store(std::uint32_t* list, const std::uint32_t* baseline, int length, const std::vector<bool>& shown,
           const std::vector<int>& entries, std::uint32_t offset)
{
    std::vector<bool> chosen(shown.size(), false);
    for (int entry : entries) {
        if (entry >= 0 && entry < static_cast<int>(chosen.size()))
            chosen[entry] = true;
    }
    if (chosen == shown) {
        std::memcpy(list, baseline, sizeof(std::uint32_t) * length);
        return;
    }
    std::fill(list, list + length, NVX_EMPTY_ENTRY);
    const std::size_t count = std::min<std::size_t>(entries.size(), static_cast<std::size_t>(length));
    for (std::size_t i = 0; i < count; ++i)
        list[i] = static_cast<std::uint32_t>(entries[i]) + offset;
}

std::vector<bool> AlarmOutMarks(const Record& record)
{
    return Marks(record.dwRelAlarmOut, kAlarmOutEntries, record.dwMaxRelAlarmOutChanNum,
                 CCameraEventConfigBase::kAlarmOutMarks, 0);
}

std::vector<bool> RecordMarks(const Record& record)
{
    return Marks(record.dwRelRecordChan, kRecordEntries, record.dwMaxRecordChanNum,
                 CCameraEventConfigBase::kRecordChanMarks, 1);
}

CCameraEventConfigBase::Widgets PageWidgets(Ui::CEventManagement& form)
{
    CCameraEventConfigBase::Widgets widgets;
    widgets.pEnable = form.m_pcheckBox_VCADetection;
    widgets.pContainer = form.m_pFrameContainer_VCAD;
    widgets.pScheduleLabel = form.label_3;
    widgets.pSchedule = form.m_pcomboBox_VCADSchedule;
    widgets.pTemplateEdit = form.m_pBtnTemplate_VCADetection;
    widgets.pLinkCamera = form.m_pCmb_VcaDete_TriggerCamera;
    widgets.pSound = form.m_pComboxVCADSound;
    widgets.pAlarmOut = form.m_pTableWidget_VCAD_Alarmout;
    widgets.pRecord = form.m_pTableWidget_VCAD_Record;
    widgets.pOther = form.m_pTableWidget_VCAD_Other;
    return widgets;
}

CCameraEventConfigBase::Traits PageTraits()
{
    CCameraEventConfigBase::Traits traits;
    traits.iEventCode = CVCADetectionConfig::kEventCode;
    traits.iStackIndex = CVCADetectionConfig::kStackIndex;
    traits.eScheduleType = CScheduleDbMgr::VcaDetection;
    traits.iCopyEventType = CVCADetectionConfig::kCopyEventType;
    traits.bAnalogRowsFromZero = true;
    traits.bThirdPartyCopyTargets = true;
    return traits;
}

}  // namespace vca_page
}  // namespace

struct CVCADetectionConfig::Records
{
    Featrix::EventAbility ability{std::string()};
};

CVCADetectionConfig::CVCADetectionConfig(Ui::CEventManagement& form, QWidget* parent)
    : CVCADetectionPage(form, parent, vca_page::PageWidgets(form), vca_page::PageTraits(), vca_page::Fresh()),
      m_pRecords(std::make_unique<Records>())
{
    connect(m_ui.m_pcheckBox_VCADetection, &QCheckBox::stateChanged, this,
            &CVCADetectionConfig::OnVCADCheckStateChanged);
}

CVCADetectionConfig::~CVCADetectionConfig() = default;

// A camera without a login stays disabled and unloaded.
bool CVCADetectionConfig::Load(unsigned int id)
{
    if (!CCameraEventConfigBase::Load(id))
        return false;
    if (m_iCurLoginID != -1)
        return true;
    SetConfigable(false);
    return false;
}

bool CVCADetectionConfig::IsChanged()
{
    return m_ui.m_pcheckBox_VCADetection->isEnabled() && CCameraEventConfigBase::IsChanged();
}

void CVCADetectionConfig::Clear()
{
    CCameraEventConfigBase::Clear();
    m_ui.m_pcomboBox_VCADSchedule->clear();
}

// The cycle's own handler enables the container's widgets; nothing else follows the box.
void CVCADetectionConfig::OnVCADCheckStateChanged() {}

// ---------------------------------------------------------------- records

bool CVCADetectionConfig::ReadEventRecords()
{
    m_struRecord = m_struFresh;
    const bool read = m_pStreamCfg->GetVCADetection(m_iCurLoginID, m_iChannel, &m_struRecord) == 0;
    if (!read)
        m_struRecord = m_struFresh;
    m_struBaseline = m_struRecord;
    return read;
}

bool CVCADetectionConfig::WriteEventRecords(const ParameterStruct& target)
{
    return m_pStreamCfg->SetVCADetection(target.iLoginID, target.iChannel, &m_struRecord) == 0;
}

// Worker: the target keeps its own lists and handling bits but the enable one.
bool CVCADetectionConfig::CopyEventRecords(const ParameterStruct& target)
{
    if (!m_struCopyItems.bEnable && !m_struCopyItems.bSchedule)
        return true;
    vca_page::Record record = vca_page::Fresh();
    if (m_pStreamCfg->GetVCADetection(target.iLoginID, target.iChannel, &record) != 0)
        return false;
    const vca_page::Record& source = m_struRecord;
    if (m_struCopyItems.bEnable) {
        record.byEnable = source.byEnable;
        if (source.byEnable != 0)
            record.dwHandleType |= NVX_HANDLE_ENABLE;
    }
    if (m_struCopyItems.bSchedule)
        std::memcpy(record.struAlarmTime, source.struAlarmTime, sizeof record.struAlarmTime);
    return m_pStreamCfg->SetVCADetection(target.iLoginID, target.iChannel, &record) == 0;
}

// ---------------------------------------------------------------- linkage lists

std::vector<bool> CVCADetectionConfig::AlarmOutMarks() const
{
    return vca_page::AlarmOutMarks(m_struRecord);
}

void CVCADetectionConfig::StoreAlarmOuts(const std::vector<int>& outputs)
{
    const vca_page::Record& baseline = m_struBaseline;
    const bool shown = (baseline.dwHandleType & NVX_HANDLE_ALARMOUT) != 0;
    vca_page::Store(m_struRecord.dwRelAlarmOut, baseline.dwRelAlarmOut, vca_page::kAlarmOutEntries,
                    shown ? vca_page::AlarmOutMarks(baseline) : std::vector<bool>(kAlarmOutMarks, false), outputs, 0);
}

std::vector<bool> CVCADetectionConfig::RecordChanMarks() const
{
    return vca_page::RecordMarks(m_struRecord);
}

void CVCADetectionConfig::StoreRecordChans(const std::vector<int>& channels)
{
    const vca_page::Record& baseline = m_struBaseline;
    vca_page::Store(m_struRecord.dwRelRecordChan, baseline.dwRelRecordChan, vca_page::kRecordEntries,
                    vca_page::RecordMarks(baseline), channels, 1);
}

// ---------------------------------------------------------------- capabilities

// Asked also without a login: the device then gives nothing.
void CVCADetectionConfig::QueryCapabilities()
{
    m_pRecords->ability = Featrix::EventAbility(std::string());
    unsigned int word = 0;
    Featrix::EventAbility::GetEventAbility(m_pRecords->ability, word, m_iCurLoginID, m_iChannel);
}

bool CVCADetectionConfig::IsEventSupported() const
{
    return m_pRecords->ability.vcaException.bSupport;
}

bool CVCADetectionConfig::SensitivityRange(int& /*minimum*/, int& /*maximum*/) const
{
    return false;
}

int CVCADetectionConfig::SegmentsPerDay() const
{
    return m_pRecords->ability.vcaException.iMaxSegmentsPerDay;
}

// The page has no record-linkage flag: its channel-record table always shows.
bool CVCADetectionConfig::HasRecordLinkage() const
{
    return true;
}

QString CVCADetectionConfig::ConfigTitle() const
{
    return tr("VCA Exception Configuration");
}

// A refresh asks for a present, online camera of a logged-in device, whatever it supports.
bool CVCADetectionConfig::CanRefresh() const
{
    TargetInfo info;
    return m_uCameraID != static_cast<unsigned int>(-1) && FindTarget(m_uCameraID, info) && m_iCurLoginID != -1 &&
           info.bOnline && info.iChannelType != 2;
}
