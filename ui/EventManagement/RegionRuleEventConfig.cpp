// The region-rule pages over the smart page cycle. The table below holds what
// differs between them; everything else is one design. Regions beyond the
// event record's eight slots are never offered, read or written.

#include "ui/EventManagement/RegionRuleEventConfig.h"

#include <algorithm>
#include <string>

#include <QCheckBox>
#include <QComboBox>
#include <QIntValidator>
#include <QLabel>
#include <QSignalBlocker>
#include <QStackedWidget>

#include "CorvaGUIToolkit/IntValidator.h"
#include "CorvaGUIToolkit/LineEdit.h"
#include "CorvaGUIToolkit/Slider.h"
#include "CorvaGUIToolkit/ToolTip.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "Featrix/EventCapability.h"
#include "Featrix/SmartCapability.h"
#include "ui/EventManagement/StdEventRecords.h"
#include "ui/RecordSchedule/StreamCfgBusiness.h"
#include "ui_EventManagement.h"

namespace {
namespace region_rule {

// The shared part of the binding; the Stem of the form's names differs.
#define REGION_RULE_FORM(Stem, RegionCombo, Sound, LinkCamera)        \
    [](Ui::CEventManagement& ui) {                                    \
        CRegionRuleEventConfig::Page::Form form;                      \
        form.widgets.pEnable = ui.m_pcheckBox_##Stem;                 \
        form.widgets.pContainer = ui.m_pFrameContainer_##Stem;        \
        form.widgets.pScheduleLabel = ui.m_label##Stem##Sche;         \
        form.widgets.pSchedule = ui.m_pcomboBox_##Stem##Schedule;     \
        form.widgets.pTemplateEdit = ui.m_pBtnTemplate_##Stem;        \
        form.widgets.pLinkCamera = ui.LinkCamera;                     \
        form.widgets.pSound = ui.Sound;                               \
        form.widgets.pAlarmOut = ui.m_pTableWidget_##Stem##_Alarmout; \
        form.widgets.pRecord = ui.m_pTableWidget_##Stem##_Record;     \
        form.widgets.pOther = ui.m_pTableWidget_##Stem##_Other;       \
        form.smart.pRuleSelector = ui.RegionCombo;                    \
        form.smart.pPreviewHost = ui.m_pPreviewWnd_##Stem;            \
        form.smart.pDraw = ui.m_pbtnDraw##Stem;                       \
        form.smart.pSelect = ui.m_pbtnSelect##Stem;                   \
        form.smart.pDeleteOne = ui.m_pBtnDeleteOne##Stem;             \
        form.smart.pDeleteAll = ui.m_pBtnDeleteAll_##Stem;            \
        form.smart.pLock = ui.m_pBtnLockPtz_##Stem;                   \
        form.smart.pPTZ = ui.m_pBtnPTZ_##Stem;                        \
        form.pDualVca = ui.m_pCheckBox_DualVCA_##Stem;                \
        return form;                                                  \
    }

// The sensitivity slider and edit of a page that has them.
#define REGION_RULE_SENSITIVITY(form, Stem)                        \
    (form).pSlider = ui.m_pSlider_##Stem##_Sensitivity;            \
    (form).pSensitivityEdit = ui.m_pLineEdit_##Stem##_Sensitivity

template <class Cap, bool (*Fill)(Cap&, unsigned int, int, unsigned int)>
Featrix::RegionCapability QueryRegion(unsigned int word, int login, unsigned int channel)
{
    Cap capability{std::string()};
    if (login != -1)
        Fill(capability, word, login, channel);
    return capability;
}

}  // namespace region_rule
}  // namespace

// What one region-rule page is.
struct CRegionRuleEventConfig::Page
{
    // The widgets of one page on the shared form.
    struct Form
    {
        CCameraEventConfigBase::Widgets widgets;
        CSmartEventConfigBase::SmartWidgets smart;
        QLabel* pSensitivityLabel = nullptr;
        CorvaGUIToolkit::CSlider* pSlider = nullptr;
        CorvaGUIToolkit::CLineEdit* pSensitivityEdit = nullptr;
        CorvaGUIToolkit::CLineEdit* pTimeEdit = nullptr;
        QWidget* pDualVca = nullptr;
    };

    // The time value of a region.
    enum class Time
    {
        None,
        Duration,   // 8 bits
        Threshold,  // 8 bits, or 16 bits behind the wide flag
        Rate,       // 8 bits where the others keep the sensitivity
    };
    // The time edit's validator: the element's range, from 1 on a non-zero
    // minimum, or Qt's own with the range.
    enum class Validator
    {
        Range,
        FromOne,
        QtRange,
    };
    // What the save asks of the time edit.
    enum class Check
    {
        None,
        NotEmpty,
        NotBelowMinimum,
    };

    Rule rule;
    int iEventCode;
    int iStackIndex;
    std::uint32_t uCommandBase;
    Featrix::RegionCapability (*queryRegion)(unsigned int word, int login, unsigned int channel);
    bool Featrix::SmartCap::*supported;
    // A further flag a device must report once logged in (null: none).
    bool Featrix::SmartCap::*required;
    unsigned int uScheduleSelector;
    CScheduleDbMgr::ScheduleType eScheduleType;
    const char* pLockKeyword;
    int iCopyEventType;
    const char* pTitle;
    Time eTime;
    bool bTimeOnEditingFinished;
    bool bTimeOnTextChange;
    Validator eValidator;
    Check eCheck;
    // The sensitivity widgets show only where the capability offers it.
    bool bSensitivityByCapability;
    // The sensitivity (or rate) edit keeps its value in the first region
    // while no region is selected.
    bool bEditFirstWithoutSelection;
    // The loitering page shows its first per-rule selection in the drawing
    // before the device answers.
    bool bOperateIdBeforeRead;
    std::uint32_t uTriggerSize;
    Form (*bind)(Ui::CEventManagement& ui);
};

namespace {
namespace region_rule {

using Page = CRegionRuleEventConfig::Page;
using Rule = CRegionRuleEventConfig::Rule;

// One row per page: rule, event code, stack page, command base; region
// capability, smart support flag and the flag required once logged in,
// schedule selector and type; lock keyword, copy type, failed-save title;
// time value, stored when editing finishes / on every change, validator,
// save check; sensitivity shown by capability, edit kept without a
// selection, drawing selected before the per-rule read, trigger size before
// any read; the form's widgets.
// clang-format off
const Page kPages[] = {
    {Rule::RegionEntrance, 106, 9, 3503,
     &QueryRegion<Featrix::RegionEntranceCap, &Featrix::RegionEntranceCap::GetRegionEntranceAbility>,
     &Featrix::SmartCap::bRegionEntrance, nullptr, 3584, CScheduleDbMgr::RegionEntrance,
     "regionEntrance", 13, QT_TRANSLATE_NOOP("CRegionRuleEventConfig", "Region Entrance Detection Configuration"),
     Page::Time::None, false, false, Page::Validator::Range, Page::Check::None,
     true, true, false, sizeof(NVX_STD_TRIGGER),
     [](Ui::CEventManagement& ui) {
         Page::Form form = REGION_RULE_FORM(Entrance, m_pcomboBox_EnRegionID, m_pComboxEntranceSound,
                                            m_pCmb_Entrance_TriggerCamera)(ui);
         REGION_RULE_SENSITIVITY(form, Entrance);
         form.pSensitivityLabel = ui.m_pLabel_Entrance_Sensitivity;
         return form;
     }},
    {Rule::RegionExiting, 107, 10, 3512,
     &QueryRegion<Featrix::RegionExitingCap, &Featrix::RegionExitingCap::GetRegionExitingAbility>,
     &Featrix::SmartCap::bRegionExiting, &Featrix::SmartCap::bLeading, 3585, CScheduleDbMgr::RegionExiting,
     "regionExiting", 14, QT_TRANSLATE_NOOP("CRegionRuleEventConfig", "Region Exiting Detection Configuration"),
     Page::Time::None, false, false, Page::Validator::Range, Page::Check::None,
     true, false, false, 0,
     [](Ui::CEventManagement& ui) {
         Page::Form form = REGION_RULE_FORM(Exiting, m_pcomboBox_ExRegionID, m_pComboxExitingSound,
                                            m_pCmb_ExitingTriggerCamera)(ui);
         REGION_RULE_SENSITIVITY(form, Exiting);
         form.pSensitivityLabel = ui.m_pLabel_Exiting_Sensitivity;
         return form;
     }},
    {Rule::Loitering, 108, 11, 3521,
     &QueryRegion<Featrix::RegionLoiteringCap, &Featrix::RegionLoiteringCap::GetRegionLoiteringAbility>,
     &Featrix::SmartCap::bLoitering, nullptr, 3586, CScheduleDbMgr::Loitering,
     "loitering", 10, QT_TRANSLATE_NOOP("CRegionRuleEventConfig", "Loitering Detection Configuration"),
     Page::Time::Duration, true, false, Page::Validator::Range, Page::Check::NotEmpty,
     true, false, true, sizeof(NVX_STD_TRIGGER),
     [](Ui::CEventManagement& ui) {
         Page::Form form = REGION_RULE_FORM(Loitering, m_pcomboBox_LoRegionID, m_pComboxLoiteringSound,
                                            m_pCmb_Loitering_TriggerCamera)(ui);
         REGION_RULE_SENSITIVITY(form, Loitering);
         form.pSensitivityLabel = ui.m_pLabel_Loitering_Sensitivity;
         form.pTimeEdit = ui.m_plineEditLoiteringDur;
         return form;
     }},
    {Rule::FastMoving, 110, 12, 3539,
     &QueryRegion<Featrix::RegionRapidCap, &Featrix::RegionRapidCap::GetRegionRapidAbility>,
     &Featrix::SmartCap::bFastMoving, nullptr, 3588, CScheduleDbMgr::FastMoving,
     "fastMoving", 16, QT_TRANSLATE_NOOP("CRegionRuleEventConfig", "Fast Moving Detection Configuration"),
     Page::Time::None, false, false, Page::Validator::Range, Page::Check::None,
     true, false, false, 0,
     [](Ui::CEventManagement& ui) {
         Page::Form form = REGION_RULE_FORM(Rapid, m_pcomboBox_RaRegionID, m_pComboxRapidSound,
                                            m_pCmb_Rapid_TriggerCamera)(ui);
         REGION_RULE_SENSITIVITY(form, Rapid);
         form.pSensitivityLabel = ui.m_pLabel_Rapid_Sensitivity;
         return form;
     }},
    {Rule::PeopleGathering, 109, 13, 3530,
     &QueryRegion<Featrix::RegionGroupCap, &Featrix::RegionGroupCap::GetRegionGroupAbility>,
     &Featrix::SmartCap::bPeopleGathering, nullptr, 3587, CScheduleDbMgr::PeopleGathering,
     "peopleGathering", 15, QT_TRANSLATE_NOOP("CRegionRuleEventConfig", "People Gathering Detection Configuration"),
     Page::Time::Rate, true, false, Page::Validator::Range, Page::Check::None,
     false, true, false, 0,
     [](Ui::CEventManagement& ui) {
         Page::Form form = REGION_RULE_FORM(Group, m_pcomboBox_GrRegionID, m_pComboxGroupSound,
                                            m_pCmb_Group_TriggerCamera)(ui);
         form.pTimeEdit = ui.m_plineEditGroupDur;
         return form;
     }},
    {Rule::Parking, 111, 14, 3548,
     &QueryRegion<Featrix::RegionParkingCap, &Featrix::RegionParkingCap::GetRegionParkingAbility>,
     &Featrix::SmartCap::bParking, nullptr, 3589, CScheduleDbMgr::Parking,
     "parking", 17, QT_TRANSLATE_NOOP("CRegionRuleEventConfig", "Parking Detection Configuration"),
     Page::Time::Duration, true, true, Page::Validator::FromOne, Page::Check::NotBelowMinimum,
     false, false, false, 0,
     [](Ui::CEventManagement& ui) {
         Page::Form form = REGION_RULE_FORM(Parking, m_pcomboBox_PrRegionID, m_pComboxParkingSound,
                                            m_pCmb_Parking_TriggerCamera)(ui);
         REGION_RULE_SENSITIVITY(form, Parking);
         form.pTimeEdit = ui.m_plineEditParkingDur;
         return form;
     }},
    {Rule::ObjectRemoval, 113, 15, 3566,
     &QueryRegion<Featrix::RegionBaggageCap, &Featrix::RegionBaggageCap::GetRegionBaggageAbility>,
     &Featrix::SmartCap::bObjectRemoval, nullptr, 3591, CScheduleDbMgr::ObjectRemoval,
     "objectRemoval", 18, QT_TRANSLATE_NOOP("CRegionRuleEventConfig", "Object Removal Detection Configuration"),
     Page::Time::Threshold, false, true, Page::Validator::QtRange, Page::Check::None,
     false, false, false, sizeof(NVX_STD_TRIGGER),
     [](Ui::CEventManagement& ui) {
         Page::Form form = REGION_RULE_FORM(Baggage, m_pcomboBox_BaRegionID, m_pComboxBaggageSound,
                                            m_pCmb_BagageTriggerCamera)(ui);
         REGION_RULE_SENSITIVITY(form, Baggage);
         form.pTimeEdit = ui.m_plineEditBaggageDur;
         return form;
     }},
    {Rule::UnattendedBaggage, 112, 16, 3557,
     &QueryRegion<Featrix::RegionUnBaggageCap, &Featrix::RegionUnBaggageCap::GetRegionUnBaggageAbility>,
     &Featrix::SmartCap::bUnattendedBaggage, nullptr, 3590, CScheduleDbMgr::UnattendedBaggage,
     "unattendedBaggage", 19,
     QT_TRANSLATE_NOOP("CRegionRuleEventConfig", "Unattended Baggage Detection Configuration"),
     Page::Time::Threshold, false, true, Page::Validator::QtRange, Page::Check::None,
     false, false, false, 0,
     [](Ui::CEventManagement& ui) {
         Page::Form form = REGION_RULE_FORM(UnBaggage, m_pcomboBox_uBaRegionID, m_pComboxUnBagSound,
                                            m_pCmb_UnBaggage_TriggerCamera)(ui);
         REGION_RULE_SENSITIVITY(form, UnBaggage);
         form.pTimeEdit = ui.m_plineEditUnBaggageDur;
         return form;
     }},
};
// clang-format on

#undef REGION_RULE_SENSITIVITY
#undef REGION_RULE_FORM

// The threshold takes its 16 bits from this maximum up.
constexpr int kWideThresholdFrom = 11;

CCameraEventConfigBase::Traits PageTraits(const Page& page)
{
    CCameraEventConfigBase::Traits traits;
    traits.iEventCode = page.iEventCode;
    traits.iStackIndex = page.iStackIndex;
    traits.eScheduleType = page.eScheduleType;
    traits.iCopyEventType = page.iCopyEventType;
    traits.bCopiesClientPartsOnly = true;
    // Only the entrance page keeps the cameras of other makers' groups out of its copy list.
    traits.bThirdPartyCopyTargets = page.rule != Rule::RegionEntrance;
    return traits;
}

CSmartEventConfigBase::SmartTraits SmartPageTraits(const Page& page)
{
    CSmartEventConfigBase::SmartTraits traits;
    traits.pLockKeyword = page.pLockKeyword;
    traits.bOperateIdBeforeRead = page.bOperateIdBeforeRead;
    return traits;
}

void SetText(QLineEdit* edit, int value)
{
    edit->setText(QString::number(value));
}

}  // namespace region_rule
}  // namespace

// The capabilities of the last load (replaced on every load).
struct CRegionRuleEventConfig::Capabilities
{
    explicit Capabilities(const Page& page) : region(page.queryRegion(0, -1, 0)) {}

    Featrix::SmartCap smart{std::string()};
    Featrix::ScheduleCap schedule{std::string()};
    Featrix::RegionCapability region;
};

const CRegionRuleEventConfig::Page& CRegionRuleEventConfig::PageOf(Rule rule)
{
    return *std::find_if(std::begin(region_rule::kPages), std::end(region_rule::kPages),
                         [rule](const Page& page) { return page.rule == rule; });
}

CRegionRuleEventConfig::CRegionRuleEventConfig(Ui::CEventManagement& form, QWidget* parent, Rule rule)
    : CSmartEventConfigBase(form, parent, PageOf(rule).bind(form).widgets, region_rule::PageTraits(PageOf(rule)),
                            PageOf(rule).bind(form).smart, region_rule::SmartPageTraits(PageOf(rule))),
      m_page(PageOf(rule)), m_pRecords(std::make_unique<CStdEventRecords>(m_page.uCommandBase)),
      m_pCaps(std::make_unique<Capabilities>(m_page))
{
    const Page::Form bound = m_page.bind(form);
    m_pSensitivityLabel = bound.pSensitivityLabel;
    m_pSlider = bound.pSlider;
    m_pSensitivityEdit = bound.pSensitivityEdit;
    m_pTimeEdit = bound.pTimeEdit;
    m_pDualVca = bound.pDualVca;
    CRegionRuleEventConfig::ResetEventRecords();

    if (m_pSlider && m_pSensitivityEdit) {
        connect(m_pSlider, &QSlider::valueChanged, this, &CRegionRuleEventConfig::OnSliderValueChanged);
        m_pSensitivityValidator = new CorvaGUIToolkit::CIntValidator(0, 0, m_pSensitivityEdit);
        m_pSensitivityEdit->setValidator(m_pSensitivityValidator);
        connect(m_pSensitivityEdit, &CorvaGUIToolkit::CLineEdit::SignalEditingFinished, this,
                &CRegionRuleEventConfig::OnSensitivityEditFinished);
    }
    if (m_pTimeEdit) {
        if (m_page.eValidator == Page::Validator::QtRange)
            m_pTimeValidator = new QIntValidator(0, 0, m_pTimeEdit);
        else
            m_pTimeValidator = new CorvaGUIToolkit::CIntValidator(0, 0, m_pTimeEdit);
        m_pTimeEdit->setValidator(m_pTimeValidator);
        if (m_page.bTimeOnEditingFinished) {
            connect(m_pTimeEdit, &CorvaGUIToolkit::CLineEdit::SignalEditingFinished, this,
                    &CRegionRuleEventConfig::OnIntrusionDurChanged);
        }
        if (m_page.bTimeOnTextChange && m_page.eTime == Page::Time::Duration)
            connect(m_pTimeEdit, &QLineEdit::textChanged, this, &CRegionRuleEventConfig::OnIntrusionDurChanged);
        if (m_page.bTimeOnTextChange && m_page.eTime == Page::Time::Threshold)
            connect(m_pTimeEdit, &QLineEdit::textChanged, this, &CRegionRuleEventConfig::OnTimeThresholdChanged);
    }
    if (m_pDualVca)
        m_pDualVca->hide();
}

CRegionRuleEventConfig::~CRegionRuleEventConfig() = default;

// ---------------------------------------------------------------- records

void CRegionRuleEventConfig::ResetEventRecords()
{
    m_pRecords->Reset(m_page.uTriggerSize);
}

// Worker. A failed read leaves fresh records, never the last camera's.
bool CRegionRuleEventConfig::ReadEventRecords()
{
    m_pRecords->Reset(m_page.uTriggerSize);
    return m_pRecords->Read(*m_pStreamCfg, m_iCurLoginID, m_iChannel, RuleCount());
}

// Worker. The selected region goes out on its own as well; the others
// travel inside the event record.
bool CRegionRuleEventConfig::WriteEventRecords(const ParameterStruct& target)
{
    const int region = CurrentRule() < RuleCount() ? CurrentRule() : -1;
    return m_pRecords->Write(*m_pStreamCfg, target.iLoginID, target.iChannel, region);
}

// Never asked for: the copy dialog offers no device part.
bool CRegionRuleEventConfig::CopyEventRecords(const ParameterStruct& /*target*/)
{
    return true;
}

bool CRegionRuleEventConfig::EventRecordsChanged() const
{
    // Showing a threshold may set its slot's wide flag: no edit of the operator's.
    return m_pRecords->Changed(m_page.eTime != Page::Time::Threshold);
}

void CRegionRuleEventConfig::CommitEventRecords()
{
    m_pRecords->Commit();
}

void CRegionRuleEventConfig::RevertEventRecords()
{
    m_pRecords->Revert();
}

CCameraEventConfigBase::RecordFields CRegionRuleEventConfig::Fields(bool baseline)
{
    NVX_STD_EVENT& event = baseline ? m_pRecords->LoadedEvent() : m_pRecords->Event();
    NVX_STD_TRIGGER& trigger = baseline ? m_pRecords->LoadedTrigger() : m_pRecords->Trigger();
    NVX_STD_SCHEDULE& schedule = baseline ? m_pRecords->LoadedSchedule() : m_pRecords->Schedule();
    RecordFields fields;
    fields.pEnable = &event.byEnable;
    fields.pHandleType = reinterpret_cast<std::uint8_t*>(&trigger.dwHandleType);
    fields.pSchedule = &schedule.struAlarmTime[0][0];
    return fields;
}

std::vector<bool> CRegionRuleEventConfig::AlarmOutMarks() const
{
    return m_pRecords->AlarmOutMarks();
}

void CRegionRuleEventConfig::StoreAlarmOuts(const std::vector<int>& outputs)
{
    m_bOutputChecked = !outputs.empty();
    m_pRecords->StoreAlarmOuts(outputs);
}

bool CRegionRuleEventConfig::AlarmOutsAsBaseline() const
{
    return m_pRecords->AlarmOutsAsLoaded();
}

void CRegionRuleEventConfig::RestoreAlarmOuts()
{
    m_pRecords->RestoreAlarmOuts();
}

std::vector<bool> CRegionRuleEventConfig::RecordChanMarks() const
{
    return m_pRecords->RecordChanMarks();
}

void CRegionRuleEventConfig::StoreRecordChans(const std::vector<int>& channels)
{
    m_pRecords->StoreRecordChans(channels);
}

// The region rules decide the output bit on the edited record: once set it
// stays (an empty list then links none); while clear, no checked row keeps
// the list as read.
void CRegionRuleEventConfig::AfterReadBack()
{
    std::uint32_t& handle = m_pRecords->Trigger().dwHandleType;
    if (m_bOutputBitBefore || m_bOutputChecked) {
        handle |= kHandleAlarmOut;
        return;
    }
    handle &= ~kHandleAlarmOut;
    m_pRecords->RestoreAlarmOuts();
}

// ---------------------------------------------------------------- capabilities

// Worker. The fill calls' results are not looked at: a clear flag is a
// feature the device does not offer.
void CRegionRuleEventConfig::QueryRuleCapabilities()
{
    *m_pCaps = Capabilities(m_page);
    if (m_iCurLoginID == -1 || m_iChannel == -1)
        return;
    unsigned int word = 0;
    const auto channel = static_cast<unsigned int>(m_iChannel);
    Featrix::SmartCap::GetSmartCapAbility(m_pCaps->smart, word, m_iCurLoginID, m_iChannel);
    Featrix::ScheduleCap::GetScheduleCapAbility(m_pCaps->schedule, m_page.uScheduleSelector, word, m_iCurLoginID,
                                                channel);
    m_pCaps->region = m_page.queryRegion(word, m_iCurLoginID, channel);
}

bool CRegionRuleEventConfig::SmartSupported() const
{
    return m_pCaps->smart.*m_page.supported;
}

bool CRegionRuleEventConfig::IsEventSupported() const
{
    const bool required = !m_page.required || m_iCurLoginID == -1 || m_pCaps->smart.*m_page.required;
    return SmartSupported() && required && m_pCaps->region.bSupport;
}

bool CRegionRuleEventConfig::SensitivityRange(int& minimum, int& maximum) const
{
    const Featrix::AbilityRange& range = m_pCaps->region.sensitivity;
    minimum = range.iMin;
    maximum = range.iMax;
    return range.bPresent;
}

int CRegionRuleEventConfig::SegmentsPerDay() const
{
    const Featrix::ScheduleCap& schedule = m_pCaps->schedule;
    return schedule.bSegments && schedule.iMaxSegmentsPerDay != 0 ? schedule.iMaxSegmentsPerDay : 8;
}

QString CRegionRuleEventConfig::ConfigTitle() const
{
    return tr(m_page.pTitle);
}

int CRegionRuleEventConfig::RuleCount() const
{
    return std::clamp(m_pCaps->region.iRegionCount, 0, CStdEventRecords::kRegionSlots);
}

bool CRegionRuleEventConfig::IsPerRule() const
{
    return m_pCaps->region.bPtzControl;
}

// Worker: the region as the device keeps it now; only its answer counts.
bool CRegionRuleEventConfig::ReadRuleRecord(int rule)
{
    NVX_STD_REGION scratch{};
    return m_pRecords->ReadRegion(*m_pStreamCfg, m_iCurLoginID, m_iChannel, rule, scratch);
}

CSmartEventConfigBase::RegionShape CRegionRuleEventConfig::DrawnRegion(int index)
{
    NVX_STD_REGION* region = m_pRecords->Region(index);
    return region ? ShapeOf(*region) : RegionShape{};
}

// ---------------------------------------------------------------- widgets

int CRegionRuleEventConfig::TimeMaximum() const
{
    const Featrix::AbilityRange& range = m_pCaps->region.threshold;
    return range.bPresent ? range.iMax : 0;
}

NVX_STD_REGION* CRegionRuleEventConfig::SelectedRegion()
{
    if (!m_smartWidgets.pRuleSelector || m_smartWidgets.pRuleSelector->currentIndex() == -1)
        return nullptr;
    return CurrentRule() < RuleCount() ? m_pRecords->Region(CurrentRule()) : nullptr;
}

NVX_STD_REGION* CRegionRuleEventConfig::EditedRegion()
{
    NVX_STD_REGION* region = SelectedRegion();
    const bool selected = m_smartWidgets.pRuleSelector && m_smartWidgets.pRuleSelector->currentIndex() != -1;
    if (!region && !selected && m_page.bEditFirstWithoutSelection)
        return m_pRecords->Region(0);
    return region;
}

void CRegionRuleEventConfig::ShowSmartFields()
{
    if (m_pDualVca)
        m_pDualVca->hide();
    int minimum = 0;
    int maximum = 0;
    if (SmartSupported()) {
        const bool offered = SensitivityRange(minimum, maximum);
        if (m_page.bSensitivityByCapability) {
            for (QWidget* widget : {static_cast<QWidget*>(m_pSlider), static_cast<QWidget*>(m_pSensitivityEdit),
                                    static_cast<QWidget*>(m_pSensitivityLabel)}) {
                if (widget)
                    widget->setVisible(offered);
            }
        }
    }
    if (m_pSlider) {
        const QSignalBlocker blocker(m_pSlider);
        m_pSlider->setRange(minimum, maximum);
        m_pSensitivityValidator->setRange(minimum, maximum);
    }
    if (!m_pTimeEdit)
        return;
    const Featrix::AbilityRange& time = m_pCaps->region.threshold;
    const int timeMinimum = time.bPresent ? time.iMin : 0;
    const int timeMaximum = TimeMaximum();
    const int bottom = m_page.eValidator == Page::Validator::FromOne ? (timeMinimum != 0 ? 1 : 0) : timeMinimum;
    m_pTimeValidator->setRange(bottom, timeMaximum);
    m_pTimeEdit->setToolTip(QString::number(timeMinimum) + QStringLiteral("-") + QString::number(timeMaximum));
}

void CRegionRuleEventConfig::ShowRuleFields(int rule)
{
    const NVX_STD_REGION* region = rule < RuleCount() ? m_pRecords->Region(rule) : nullptr;
    if (!region)
        return;
    const int sensitivity = CStdEventRecords::Byte(*region, CStdEventRecords::kSensitivityByte);
    if (m_pSlider) {
        const QSignalBlocker blocker(m_pSlider);
        m_pSlider->setValue(sensitivity);
        region_rule::SetText(m_pSensitivityEdit, sensitivity);
    }
    if (!m_pTimeEdit)
        return;
    if (m_page.eTime == Page::Time::Rate) {
        region_rule::SetText(m_pTimeEdit, sensitivity);
        return;
    }
    const bool wide = m_page.eTime == Page::Time::Threshold && TimeMaximum() >= region_rule::kWideThresholdFrom;
    region_rule::SetText(m_pTimeEdit, wide ? CStdEventRecords::WideTime(*region)
                                           : CStdEventRecords::Byte(*region, CStdEventRecords::kTimeByte));
}

void CRegionRuleEventConfig::StoreRuleFields(int rule)
{
    NVX_STD_REGION* region = rule < RuleCount() ? m_pRecords->Region(rule) : nullptr;
    int minimum = 0;
    int maximum = 0;
    if (region && m_pSlider && m_widgets.pEnable->isChecked() && SensitivityRange(minimum, maximum)) {
        CStdEventRecords::SetByte(*region, CStdEventRecords::kSensitivityByte,
                                  static_cast<std::uint8_t>(m_pSlider->value()));
    }
}

void CRegionRuleEventConfig::ReadSmartFields()
{
    m_bOutputBitBefore = (m_pRecords->Trigger().dwHandleType & kHandleAlarmOut) != 0;
}

void CRegionRuleEventConfig::ClearSmartFields()
{
    if (m_pSlider) {
        const QSignalBlocker blocker(m_pSlider);
        m_pSlider->setValue(0);
        m_pSensitivityEdit->clear();
    }
    if (m_pTimeEdit) {
        const QSignalBlocker blocker(m_pTimeEdit);
        m_pTimeEdit->clear();
    }
}

void CRegionRuleEventConfig::OnSliderValueChanged(int iValue)
{
    {
        const QSignalBlocker blocker(m_pSensitivityEdit);
        region_rule::SetText(m_pSensitivityEdit, iValue);
    }
    if (NVX_STD_REGION* region = SelectedRegion())
        CStdEventRecords::SetByte(*region, CStdEventRecords::kSensitivityByte, static_cast<std::uint8_t>(iValue));
}

void CRegionRuleEventConfig::OnSensitivityEditFinished(const QString& strText)
{
    const unsigned int value = strText.toUInt();
    {
        const QSignalBlocker blocker(m_pSlider);
        m_pSlider->setValue(static_cast<int>(value));
    }
    if (NVX_STD_REGION* region = EditedRegion())
        CStdEventRecords::SetByte(*region, CStdEventRecords::kSensitivityByte, static_cast<std::uint8_t>(value));
}

// The duration, or the rate, which keeps the sensitivity's byte.
void CRegionRuleEventConfig::OnIntrusionDurChanged(const QString& strText)
{
    const bool rate = m_page.eTime == Page::Time::Rate;
    if (NVX_STD_REGION* region = rate ? EditedRegion() : SelectedRegion())
        CStdEventRecords::SetByte(*region, rate ? CStdEventRecords::kSensitivityByte : CStdEventRecords::kTimeByte,
                                  static_cast<std::uint8_t>(strText.toInt()));
}

void CRegionRuleEventConfig::OnTimeThresholdChanged()
{
    NVX_STD_REGION* region = SelectedRegion();
    if (!region || !m_pTimeEdit)
        return;
    const int value = m_pTimeEdit->text().toInt();
    if (static_cast<unsigned int>(TimeMaximum()) < region_rule::kWideThresholdFrom) {
        CStdEventRecords::SetByte(*region, CStdEventRecords::kWideFlagByte, 0);
        CStdEventRecords::SetByte(*region, CStdEventRecords::kTimeByte, static_cast<std::uint8_t>(value));
    } else {
        CStdEventRecords::SetByte(*region, CStdEventRecords::kWideFlagByte, 1);
        CStdEventRecords::SetWideTime(*region, static_cast<std::uint16_t>(value));
    }
}

// ---------------------------------------------------------------- save and copy

bool CRegionRuleEventConfig::TimeInputValid()
{
    if (!m_pTimeEdit)
        return true;
    if (m_page.eCheck == Page::Check::NotEmpty && !m_pTimeEdit->isHidden() && m_pTimeEdit->text().isEmpty()) {
        m_pTimeEdit->setFocus();
        CorvaGUIToolkit::CToolTip::ShowText(m_pTimeEdit->mapToGlobal(QPoint(0, 0)), m_pTimeEdit->toolTip(),
                                            m_pTimeEdit);
        return false;
    }
    if (m_page.eCheck == Page::Check::NotBelowMinimum) {
        const Featrix::AbilityRange& time = m_pCaps->region.threshold;
        const unsigned int minimum = time.bPresent ? static_cast<unsigned int>(time.iMin) : 0u;
        if (m_pTimeEdit->text().toUInt() < minimum) {
            CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
                tr("Trigger Time Threshold not correct."), m_pParent, false, false, false);
            return false;
        }
    }
    return true;
}

void CRegionRuleEventConfig::OnBtnSave()
{
    if (!m_ui.m_pStackedWidgetCameraEvent || m_ui.m_pStackedWidgetCameraEvent->currentIndex() != m_page.iStackIndex)
        return;
    if (!TimeInputValid())
        return;
    CSmartEventConfigBase::OnBtnSave();
}
