// The line-crossing page over the smart rule cycle. The linkage lists of a
// record hold 64 entries, so the device spreads them over channel groups:
// entry v (a 0-based output or channel) lives in group v / 64 as v + 1. The
// page reads and writes as many groups as the record's linkable counts call
// for, never more than the lists can hold, and drops an entry whose group is
// beyond them rather than writing past its list.

#include "ui/EventManagement/TraverseEventConfig.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>

#include "CorvaGUIToolkit/IntValidator.h"
#include "CorvaGUIToolkit/LineEdit.h"
#include "CorvaGUIToolkit/Slider.h"
#include "CorvaPlayWindow/ui/EventPlayWindow/EventPlayWindow.h"
#include "Featrix/EventCapability.h"
#include "NuvexSDK/EventRecords.h"
#include "ui/RecordSchedule/StreamCfgBusiness.h"
#include "ui_EventManagement.h"

namespace {
namespace traverse_page {

using Record = tagNVX_VCA_TRAVERSE_PLANEPARAM;

constexpr char kLockKeyword[] = "traversingVirtualPlane";
constexpr int kGroupEntries = NVX_MAX_CHANNUM_GROUP;
constexpr int kLocalAlarmOuts = 32;
constexpr int kMaxAlarmOutGroups = (NVX_MAX_ALARMOUT_V40 + kGroupEntries - 1) / kGroupEntries;
constexpr int kMaxRecordGroups = NVX_MAX_CHANNUM_V40 / kGroupEntries;
constexpr int kWholeChannelLines = 4;
constexpr int kVectorMode = 1;
constexpr int kSlopeMode = 2;

// One group's part of a linkage list: its entries, 1-based, at most 64.
using GroupList = std::vector<std::uint32_t>;

int CeilGroups(std::uint64_t count)
{
    return static_cast<int>((count + kGroupEntries - 1) / kGroupEntries);
}

// Group 0 holds the local outputs and the first 32 IP ones. A device that
// reports fewer linkable outputs than it has locally needs one group only.
int AlarmOutGroups(const Record& record, int localOutputs)
{
    const std::int64_t ip = std::int64_t(record.dwMaxRelAlarmOutChanNum) - localOutputs - kLocalAlarmOuts;
    return ip <= 0 ? 1 : std::min(1 + CeilGroups(static_cast<std::uint64_t>(ip)), kMaxAlarmOutGroups);
}

int RecordGroups(const Record& record)
{
    return std::min(CeilGroups(record.dwMaxRecordChanNum), kMaxRecordGroups);
}

// A record to read a further group or rule into: zeros, lists empty.
Record FreshRecord()
{
    Record record{};
    std::fill(std::begin(record.dwRelAlarmOut), std::end(record.dwRelAlarmOut), NVX_EMPTY_ENTRY);
    std::fill(std::begin(record.dwRelRecordChan), std::end(record.dwRelRecordChan), NVX_EMPTY_ENTRY);
    return record;
}

// A rule's record carries its own line only.
void KeepOnlyLine(Record& record, int line)
{
    for (int slot = 0; slot < NVX_MAX_TRAVERSE_LINES; ++slot) {
        if (slot != line)
            record.struLine[slot] = NVX_TRAVERSE_LINE{};
    }
}

void CopyLines(Record& to, const Record& from)
{
    std::memcpy(to.struLine, from.struLine, sizeof(to.struLine));
}

bool ValidLine(int line)
{
    return line >= 0 && line < NVX_MAX_TRAVERSE_LINES;
}

tagNVX_CHANNEL_GROUP Condition(int channel, int group, int rule)
{
    tagNVX_CHANNEL_GROUP condition{};
    condition.dwSize = sizeof(condition);
    condition.dwChannel = static_cast<std::uint32_t>(channel);
    condition.dwGroup = static_cast<std::uint32_t>(group);
    condition.struRule.byRuleID = static_cast<std::uint8_t>(rule);
    return condition;
}

// Entries (0-based) into the lists of their groups, stored 1-based.
std::vector<GroupList> Spread(const std::vector<int>& entries, int groups)
{
    std::vector<GroupList> lists(static_cast<std::size_t>(groups));
    for (int entry : entries) {
        const int group = entry / kGroupEntries;
        if (entry < 0 || group >= groups)
            continue;
        lists[static_cast<std::size_t>(group)].push_back(static_cast<std::uint32_t>(entry + 1));
    }
    return lists;
}

// The group's list into a record's count and 64 entries.
template <std::size_t N>
void PutList(const GroupList& list, std::uint32_t& count, std::uint32_t (&entries)[N])
{
    const std::size_t used = std::min(list.size(), N);
    count = static_cast<std::uint32_t>(used);
    std::copy(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(used), entries);
    std::fill(entries + used, entries + N, NVX_EMPTY_ENTRY);
}

// Flags n - 1 of the entries n (1 to size) of the first groups' lists.
template <class List>
std::vector<bool> Marks(const std::vector<Record>& records, int groups, List Record::*list, int size)
{
    std::vector<bool> marks(static_cast<std::size_t>(size), false);
    const std::size_t count = std::min(records.size(), static_cast<std::size_t>(groups));
    for (std::size_t g = 0; g < count; ++g) {
        for (std::uint32_t entry : records[g].*list) {
            if (entry != NVX_EMPTY_ENTRY && entry >= 1 && entry <= static_cast<std::uint32_t>(size))
                marks[entry - 1] = true;
        }
    }
    return marks;
}

CCameraEventConfigBase::Widgets PageWidgets(Ui::CEventManagement& form)
{
    CCameraEventConfigBase::Widgets widgets;
    widgets.pEnable = form.m_pcheckBox_TPlane;
    widgets.pContainer = form.m_pFrameContainer_TPlane;
    widgets.pScheduleLabel = form.m_plabelTPlaneSchedule;
    widgets.pSchedule = form.m_pcomboBox_TPlaneSchedule;
    widgets.pTemplateEdit = form.m_pBtnTemplate_TPlane;
    widgets.pLinkCamera = form.m_pCmb_TPlane_TriggerCamera;
    widgets.pSound = form.m_pComboxTPlaneSound;
    widgets.pAlarmOut = form.m_pTableWidget_TPlane_Alarmout;
    widgets.pRecord = form.m_pTableWidget_TPlane_Record;
    widgets.pOther = form.m_pTableWidget_TPlane_Other;
    return widgets;
}

CCameraEventConfigBase::Traits PageTraits()
{
    CCameraEventConfigBase::Traits traits;
    traits.iEventCode = CTraverseEventConfig::kEventCode;
    traits.iStackIndex = CTraverseEventConfig::kStackIndex;
    traits.eScheduleType = CScheduleDbMgr::LineCrossing;
    traits.iCopyEventType = CTraverseEventConfig::kCopyEventType;
    return traits;
}

CSmartEventConfigBase::SmartWidgets PageSmartWidgets(Ui::CEventManagement& form)
{
    CSmartEventConfigBase::SmartWidgets widgets;
    widgets.pRuleSelector = form.m_pcomboBoxTPlaneLID;
    widgets.pPreviewHost = form.m_pPreviewWnd_TPlane;
    widgets.pDraw = form.m_pbtnDrawLine;
    widgets.pSelect = form.m_pbtnSelectLine;
    widgets.pDeleteOne = form.m_pBtnDeleteOneTPlane;
    widgets.pDeleteAll = form.m_pBtnDeleteAll_TPlane;
    widgets.pLock = form.m_pBtnLockPtz_plane;
    widgets.pPTZ = form.m_pBtnPTZ_Plane;
    return widgets;
}

CSmartEventConfigBase::SmartTraits PageSmartTraits()
{
    CSmartEventConfigBase::SmartTraits traits;
    traits.pLockKeyword = kLockKeyword;
    traits.bLines = true;
    traits.bOperateIdBeforeRead = true;
    // A rule that cannot be read is not shown: the page would write zeros over it.
    traits.bStopOnFailedRuleRead = true;
    return traits;
}

}  // namespace traverse_page
}  // namespace

using traverse_page::GroupList;
using traverse_page::Record;

struct CTraverseEventConfig::Records
{
    Record working = traverse_page::FreshRecord();
    Record backup{};
    // One record per channel group: as the widgets make them, and as read.
    std::vector<Record> current{traverse_page::FreshRecord()};
    std::vector<Record> loaded{Record{}};
    // The widgets' linkage lists of the read-back, per group.
    std::vector<GroupList> alarmLists;
    std::vector<GroupList> recordLists;
    // No output was linked nor checked: the device's lists go back as read.
    bool bKeepDeviceOutputs = false;
    // Per-rule cameras: the line whose rule the working record holds, and
    // whether it was read since the widgets last showed it.
    int iRecordLine = 0;
    bool bRuleFresh = false;
    Featrix::EventAbility ability{std::string()};
    // The drawing mode last given to the window.
    mutable int iDrawMode = traverse_page::kSlopeMode;
};

CTraverseEventConfig::CTraverseEventConfig(Ui::CEventManagement& form, QWidget* parent)
    : CSmartEventConfigBase(form, parent, traverse_page::PageWidgets(form), traverse_page::PageTraits(),
                            traverse_page::PageSmartWidgets(form), traverse_page::PageSmartTraits()),
      m_pRecords(std::make_unique<Records>())
{
    // The dual-VCA byte travels with the record; the page never offers it.
    m_ui.m_pCheckBox_DualVCA_TPlane->hide();
    m_pSensitivityValidator = new CorvaGUIToolkit::CIntValidator(0, 0, this);
    m_ui.m_pLineEdit_TPlane_Sensitivity->setValidator(m_pSensitivityValidator);
    connect(m_ui.m_pcomboBoxTPDirection, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CTraverseEventConfig::OnSelectLineDirect);
    connect(m_ui.m_pSlider_TPlane_Sensitivity, &QSlider::valueChanged, this,
            &CTraverseEventConfig::OnSliderValueChanged);
    connect(m_ui.m_pLineEdit_TPlane_Sensitivity, &CorvaGUIToolkit::CLineEdit::SignalEditingFinished, this,
            &CTraverseEventConfig::OnSensitivityEditFinished);
}

CTraverseEventConfig::~CTraverseEventConfig() = default;

// ---------------------------------------------------------------- records

void CTraverseEventConfig::ResetEventRecords()
{
    const Featrix::EventAbility ability = m_pRecords->ability;
    *m_pRecords = Records();
    m_pRecords->ability = ability;
}

bool CTraverseEventConfig::ReadGroups(int login, int channel, int rule, std::vector<Record>& groups)
{
    auto read = [&](int group, Record& record) {
        tagNVX_CHANNEL_GROUP condition = traverse_page::Condition(channel, group, rule);
        return m_pStreamCfg->GetTraversePlaneAlarm(login, &condition, &record, 1) == 0;
    };
    groups.assign(1, Record{});
    if (!read(0, groups.front()))
        return false;
    const Record& first = groups.front();
    const int count =
        std::max(traverse_page::AlarmOutGroups(first, LocalAlarmOutCount()), traverse_page::RecordGroups(first));
    bool all = true;
    for (int group = 1; group < count; ++group) {
        Record record = traverse_page::FreshRecord();
        all = read(group, record) && all;
        groups.push_back(record);
    }
    return all;
}

bool CTraverseEventConfig::ReadEventRecords()
{
    Records& records = *m_pRecords;
    const bool perRule = IsPerRule();
    const bool read = ReadGroups(m_iCurLoginID, m_iChannel, perRule ? 1 : 0, records.current);
    records.working = records.current.front();
    records.iRecordLine = 0;
    if (perRule) {
        // Every rule's line shows in the drawing: rule k keeps it in slot k - 1.
        const int rules = std::min(records.ability.lineCrossing.iRuleCount, NVX_MAX_TRAVERSE_LINES);
        for (int rule = 2; rule <= rules; ++rule) {
            Record other = traverse_page::FreshRecord();
            tagNVX_CHANNEL_GROUP condition = traverse_page::Condition(m_iChannel, 0, rule);
            if (m_pStreamCfg->GetTraversePlaneAlarm(m_iCurLoginID, &condition, &other, 1) == 0)
                records.working.struLine[rule - 1] = other.struLine[rule - 1];
        }
        for (Record& group : records.current)
            traverse_page::KeepOnlyLine(group, 0);
    }
    records.backup = records.working;
    records.loaded = records.current;
    return read;
}

bool CTraverseEventConfig::ReadRuleRecord(int rule)
{
    if (!traverse_page::ValidLine(rule))
        return false;
    std::vector<Record> groups;
    if (!ReadGroups(m_iCurLoginID, m_iChannel, rule + 1, groups))
        return false;
    // The rule's enable, schedule and linkage with every line shown; its own
    // line as the device keeps it.
    Records& records = *m_pRecords;
    Record fresh = groups.front();
    traverse_page::CopyLines(fresh, records.working);
    fresh.struLine[rule] = groups.front().struLine[rule];
    records.working = fresh;
    records.backup = fresh;
    for (Record& group : groups)
        traverse_page::KeepOnlyLine(group, rule);
    records.current = groups;
    records.loaded = groups;
    records.iRecordLine = rule;
    records.bRuleFresh = true;
    return true;
}

void CTraverseEventConfig::ReadSelectedRuleStep()
{
    ReadRuleRecord(0);
}

bool CTraverseEventConfig::WriteEventRecords(const ParameterStruct& target)
{
    const int rule = IsPerRule() ? std::max(CurrentRule(), 0) + 1 : 0;
    for (std::size_t group = 0; group < m_pRecords->current.size(); ++group) {
        tagNVX_CHANNEL_GROUP condition = traverse_page::Condition(target.iChannel, static_cast<int>(group), rule);
        Record record = m_pRecords->current[group];
        if (m_pStreamCfg->SetTraversePlaneAlarm(target.iLoginID, &condition, &record, 1) != 0)
            return false;
    }
    return true;
}

// Group 0 of the target's whole channel: its linkage lists, its alarm-output
// bit and its further groups stay as the target keeps them.
bool CTraverseEventConfig::CopyEventRecords(const ParameterStruct& target)
{
    tagNVX_CHANNEL_GROUP condition = traverse_page::Condition(target.iChannel, 0, 0);
    Record record{};
    if (m_pStreamCfg->GetTraversePlaneAlarm(target.iLoginID, &condition, &record, 1) != 0)
        return false;
    const Record& source = m_pRecords->working;
    if (m_struCopyItems.bEnable) {
        record.byEnable = source.byEnable;
        if (record.byEnable != 0)
            record.dwHandleType |= kHandleEnable;
    }
    if (m_struCopyItems.bSchedule)
        std::memcpy(record.struAlarmTime, source.struAlarmTime, sizeof(record.struAlarmTime));
    // The sensitivities travel with the lines.
    if (m_struCopyItems.bRegions)
        traverse_page::CopyLines(record, source);
    return m_pStreamCfg->SetTraversePlaneAlarm(target.iLoginID, &condition, &record, 1) == 0;
}

bool CTraverseEventConfig::EventRecordsChanged() const
{
    const std::vector<Record>& a = m_pRecords->current;
    const std::vector<Record>& b = m_pRecords->loaded;
    return a.size() != b.size() || !std::equal(a.begin(), a.end(), b.begin(), [](const Record& x, const Record& y) {
               return std::memcmp(&x, &y, sizeof(Record)) == 0;
           });
}

void CTraverseEventConfig::CommitEventRecords()
{
    m_pRecords->backup = m_pRecords->working;
    m_pRecords->loaded = m_pRecords->current;
}

void CTraverseEventConfig::RevertEventRecords()
{
    m_pRecords->working = m_pRecords->backup;
    m_pRecords->current = m_pRecords->loaded;
}

CCameraEventConfigBase::RecordFields CTraverseEventConfig::Fields(bool baseline)
{
    Record& record = baseline ? m_pRecords->backup : m_pRecords->working;
    RecordFields fields;
    fields.pEnable = &record.byEnable;
    fields.pHandleType = reinterpret_cast<std::uint8_t*>(&record.dwHandleType);
    fields.pSchedule = &record.struAlarmTime[0][0];
    return fields;
}

// ---------------------------------------------------------------- linkage lists

std::vector<bool> CTraverseEventConfig::AlarmOutMarks() const
{
    const Records& records = *m_pRecords;
    return traverse_page::Marks(records.current, traverse_page::AlarmOutGroups(records.working, LocalAlarmOutCount()),
                                &Record::dwRelAlarmOut, kAlarmOutMarks);
}

std::vector<bool> CTraverseEventConfig::RecordChanMarks() const
{
    const Records& records = *m_pRecords;
    return traverse_page::Marks(records.current, traverse_page::RecordGroups(records.working), &Record::dwRelRecordChan,
                                kRecordChanMarks);
}

void CTraverseEventConfig::StoreAlarmOuts(const std::vector<int>& outputs)
{
    Records& records = *m_pRecords;
    records.alarmLists =
        traverse_page::Spread(outputs, traverse_page::AlarmOutGroups(records.working, LocalAlarmOutCount()));
    records.bKeepDeviceOutputs = false;
}

void CTraverseEventConfig::StoreRecordChans(const std::vector<int>& channels)
{
    Records& records = *m_pRecords;
    records.recordLists = traverse_page::Spread(channels, traverse_page::RecordGroups(records.working));
}

bool CTraverseEventConfig::AlarmOutsAsBaseline() const
{
    const Record& a = m_pRecords->working;
    const Record& b = m_pRecords->backup;
    return a.dwRelAlarmOutChanNum == b.dwRelAlarmOutChanNum &&
           std::memcmp(a.dwRelAlarmOut, b.dwRelAlarmOut, sizeof(a.dwRelAlarmOut)) == 0;
}

void CTraverseEventConfig::RestoreAlarmOuts()
{
    Records& records = *m_pRecords;
    records.working.dwRelAlarmOutChanNum = records.backup.dwRelAlarmOutChanNum;
    std::memcpy(records.working.dwRelAlarmOut, records.backup.dwRelAlarmOut, sizeof(records.working.dwRelAlarmOut));
    records.bKeepDeviceOutputs = true;
}

// The group records a save writes: the working record, in each group that
// group's lists. Per-rule cameras write the selected rule's line only.
void CTraverseEventConfig::AfterReadBack()
{
    Records& records = *m_pRecords;
    Record common = records.working;
    if (IsPerRule())
        traverse_page::KeepOnlyLine(common, CurrentRule());
    const std::size_t groups = std::max(records.alarmLists.size(), records.recordLists.size());
    const GroupList empty;
    std::vector<Record> built;
    for (std::size_t g = 0; g < groups; ++g) {
        Record record = common;
        if (records.bKeepDeviceOutputs) {
            const Record& read = g < records.loaded.size() ? records.loaded[g] : traverse_page::FreshRecord();
            record.dwRelAlarmOutChanNum = read.dwRelAlarmOutChanNum;
            std::memcpy(record.dwRelAlarmOut, read.dwRelAlarmOut, sizeof(record.dwRelAlarmOut));
        } else {
            traverse_page::PutList(g < records.alarmLists.size() ? records.alarmLists[g] : empty,
                                   record.dwRelAlarmOutChanNum, record.dwRelAlarmOut);
        }
        traverse_page::PutList(g < records.recordLists.size() ? records.recordLists[g] : empty,
                               record.dwRelRecordChanNum, record.dwRelRecordChan);
        built.push_back(record);
    }
    records.current = built;
}

// ---------------------------------------------------------------- capabilities

void CTraverseEventConfig::QueryRuleCapabilities()
{
    m_pRecords->ability = Featrix::EventAbility(std::string());
    if (m_iCurLoginID == -1)
        return;
    unsigned int word = 0;
    Featrix::EventAbility::GetEventAbility(m_pRecords->ability, word, m_iCurLoginID, m_iChannel);
}

bool CTraverseEventConfig::IsEventSupported() const
{
    return m_pRecords->ability.traversePlane.bSupport;
}

bool CTraverseEventConfig::SensitivityRange(int& minimum, int& maximum) const
{
    minimum = 0;
    maximum = 0;
    const std::vector<Featrix::AbilityBounds>& ranges = m_pRecords->ability.lineCrossing.vecSensitivityRanges;
    if (!IsEventSupported() || ranges.empty())
        return false;
    minimum = ranges.front().iMin;
    maximum = ranges.front().iMax;
    return true;
}

int CTraverseEventConfig::SegmentsPerDay() const
{
    return m_pRecords->ability.traversePlane.iMaxSegmentsPerDay;
}

bool CTraverseEventConfig::HasRecordLinkage() const
{
    return true;
}

QString CTraverseEventConfig::ConfigTitle() const
{
    return tr("Traverse Plane Event Configuration");
}

int CTraverseEventConfig::RuleCount() const
{
    return std::clamp(m_pRecords->ability.lineCrossing.iLineCount, 0, NVX_MAX_TRAVERSE_LINES);
}

bool CTraverseEventConfig::IsPerRule() const
{
    return m_pRecords->ability.lineCrossing.bPerRule;
}

int CTraverseEventConfig::LineDrawMode() const
{
    const Featrix::LineCrossingCapability& line = m_pRecords->ability.lineCrossing;
    if (!line.bDrawModes || line.vecDrawModes.empty())
        m_pRecords->iDrawMode = traverse_page::kSlopeMode;
    else if (line.vecDrawModes.front() == "vectorMode")
        m_pRecords->iDrawMode = traverse_page::kVectorMode;
    else if (line.vecDrawModes.front() == "slopeMode")
        m_pRecords->iDrawMode = traverse_page::kSlopeMode;
    return m_pRecords->iDrawMode;
}

// ---------------------------------------------------------------- widgets

void CTraverseEventConfig::ShowSmartFields()
{
    // A display starts at the first line: per-rule cameras show its rule.
    if (IsPerRule() && m_pRecords->iRecordLine != 0)
        RunStep(&CTraverseEventConfig::ReadSelectedRuleStep);
    const Record& record = m_pRecords->working;
    if (m_pRecords->ability.lineCrossing.bDualVCA)
        m_ui.m_pCheckBox_DualVCA_TPlane->setChecked(record.byEnableDualVca != 0);
    QComboBox* directions = m_ui.m_pcomboBoxTPDirection;
    {
        const QSignalBlocker blocker(directions);
        directions->clear();
        // The same three signs in every language.
        directions->addItem(QStringLiteral("A<->B"), NVX_CROSS_BOTH);
        directions->addItem(QStringLiteral("A->B"), NVX_CROSS_A_TO_B);
        directions->addItem(QStringLiteral("B->A"), NVX_CROSS_B_TO_A);
    }
    int minimum = 0;
    int maximum = 0;
    SensitivityRange(minimum, maximum);
    {
        const QSignalBlocker blocker(m_ui.m_pSlider_TPlane_Sensitivity);
        m_ui.m_pSlider_TPlane_Sensitivity->setRange(minimum, maximum);
    }
    m_pSensitivityValidator->setRange(minimum, maximum);
}

void CTraverseEventConfig::ShowRuleFields(int rule)
{
    if (!traverse_page::ValidLine(rule))
        return;
    // A rule read afresh brings its own enable, schedule and device linkage:
    // the widgets show them, so that the read-back does not carry the
    // previous rule's over.
    if (m_pRecords->bRuleFresh) {
        m_pRecords->bRuleFresh = false;
        const Record& record = m_pRecords->working;
        m_ui.m_pcheckBox_TPlane->setChecked(record.byEnable != 0 && (record.dwHandleType & kHandleEnable) != 0);
        SetArmSchedule();
        SetTriggerAlarmOut();
        SetTriggerChanRecord();
    }
    const NVX_TRAVERSE_LINE& line = m_pRecords->working.struLine[rule];
    {
        const QSignalBlocker blocker(m_ui.m_pSlider_TPlane_Sensitivity);
        m_ui.m_pSlider_TPlane_Sensitivity->setValue(line.bySensitivity);
    }
    m_ui.m_pLineEdit_TPlane_Sensitivity->setText(QString::number(line.bySensitivity));
    // Blocked: the window is not pointed at this line yet.
    const QSignalBlocker blocker(m_ui.m_pcomboBoxTPDirection);
    m_ui.m_pcomboBoxTPDirection->setCurrentIndex(
        m_ui.m_pcomboBoxTPDirection->findData(static_cast<int>(line.dwCrossDirection)));
}

void CTraverseEventConfig::ReadSmartFields()
{
    if (m_pRecords->ability.lineCrossing.bDualVCA)
        m_pRecords->working.byEnableDualVca = m_ui.m_pCheckBox_DualVCA_TPlane->isChecked() ? 1 : 0;
}

void CTraverseEventConfig::ClearSmartFields()
{
    {
        const QSignalBlocker blocker(m_ui.m_pcomboBoxTPDirection);
        m_ui.m_pcomboBoxTPDirection->clear();
    }
    {
        const QSignalBlocker blocker(m_ui.m_pSlider_TPlane_Sensitivity);
        m_ui.m_pSlider_TPlane_Sensitivity->setValue(0);
    }
    m_ui.m_pLineEdit_TPlane_Sensitivity->clear();
}

QVector<tagCORVA_LINE_EX> CTraverseEventConfig::LinesFromRecords() const
{
    const int count = IsPerRule() ? std::clamp(m_pRecords->ability.lineCrossing.iRuleCount, 0, NVX_MAX_TRAVERSE_LINES)
                                  : traverse_page::kWholeChannelLines;
    QVector<tagCORVA_LINE_EX> lines;
    for (int slot = 0; slot < count; ++slot) {
        const NVX_TRAVERSE_LINE& line = m_pRecords->working.struLine[slot];
        tagCORVA_LINE_EX shape;
        shape.start = {line.fStartX, line.fStartY};
        shape.end = {line.fEndX, line.fEndY};
        shape.direction = static_cast<std::int32_t>(line.dwCrossDirection);
        lines.append(shape);
    }
    return lines;
}

// Shape k's ends go to slot k; directions are the selector's.
void CTraverseEventConfig::LinesToRecords(const QVector<tagCORVA_LINE_EX>& lines)
{
    const int count = std::min(lines.size(), NVX_MAX_TRAVERSE_LINES);
    for (int slot = 0; slot < count; ++slot) {
        NVX_TRAVERSE_LINE& line = m_pRecords->working.struLine[slot];
        line.fStartX = lines[slot].start.x;
        line.fStartY = lines[slot].start.y;
        line.fEndX = lines[slot].end.x;
        line.fEndY = lines[slot].end.y;
    }
}

int CTraverseEventConfig::SelectedLine() const
{
    const QVariant data = m_ui.m_pcomboBoxTPlaneLID->currentData();
    const int line = data.isValid() ? data.toInt() : -1;
    return traverse_page::ValidLine(line) ? line : -1;
}

void CTraverseEventConfig::OnSelectLineDirect(int iIndex)
{
    if (iIndex < 0)
        return;
    const int direction = m_ui.m_pcomboBoxTPDirection->itemData(iIndex).toInt();
    const int line = SelectedLine();
    if (line != -1 && direction >= static_cast<int>(NVX_CROSS_BOTH) && direction <= static_cast<int>(NVX_CROSS_B_TO_A))
        m_pRecords->working.struLine[line].dwCrossDirection = static_cast<std::uint32_t>(direction);
    if (CEventPlayWindow* window = PlayWindow())
        window->SetPlaneDirect(direction);
}

void CTraverseEventConfig::OnSliderValueChanged(int iValue)
{
    {
        const QSignalBlocker blocker(m_ui.m_pLineEdit_TPlane_Sensitivity);
        m_ui.m_pLineEdit_TPlane_Sensitivity->setText(QString::number(iValue));
    }
    const int line = SelectedLine();
    if (line != -1)
        m_pRecords->working.struLine[line].bySensitivity = static_cast<std::uint8_t>(std::clamp(iValue, 0, 255));
}

void CTraverseEventConfig::OnSensitivityEditFinished(QString strText)
{
    const unsigned int value = std::min(strText.toUInt(), 255u);
    {
        const QSignalBlocker blocker(m_ui.m_pSlider_TPlane_Sensitivity);
        m_ui.m_pSlider_TPlane_Sensitivity->setValue(static_cast<int>(value));
    }
    const int line = SelectedLine();
    if (line != -1)
        m_pRecords->working.struLine[line].bySensitivity = static_cast<std::uint8_t>(value);
}
