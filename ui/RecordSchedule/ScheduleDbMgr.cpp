#include "ui/RecordSchedule/ScheduleDbMgr.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include <QCoreApplication>
#include <QDateTime>

#include "CorvaGUIToolkit/TextConvert.h"
#include "libFoundry/Singleton.h"
#include "logical/System/SystemManager.h"
#include "logical/System/TemplateConfig.h"

namespace {

using CorvaGUIToolkit::ScheduleData;
using CorvaGUIToolkit::ScheduleMap;

constexpr int kTemplateCount = 11;
constexpr int kWeekDays = 7;

struct KindRule
{
    int planType;
    int eventPeriodType;
};

// By schedule kind 0 to 20: its plan type and the stored period type of an event segment.
constexpr KindRule kKindRules[] = {
    {1, 1},   {2, 3},   {3, 4},   {4, 5},   {5, 6},   {6, 1},   {7, 9},   {8, 10},  {9, 11},  {10, 12}, {11, 13},
    {12, 14}, {13, 15}, {14, 16}, {15, 17}, {19, 21}, {17, 19}, {16, 18}, {18, 20}, {21, 23}, {20, 22},
};

KindRule RuleOf(int kind)
{
    return kind >= 0 && kind < static_cast<int>(std::size(kKindRules)) ? kKindRules[kind] : KindRule{1, 0};
}

bool IsRecordKind(int kind)
{
    return kind == CScheduleDbMgr::RecordSchedule || kind == CScheduleDbMgr::CaptureSchedule;
}

QList<QString> DefaultNames(int kind)
{
    static const char* const kRecordNames[kTemplateCount] = {
        QT_TRANSLATE_NOOP("QObject", "Day Template"),   QT_TRANSLATE_NOOP("QObject", "Business Day"),
        QT_TRANSLATE_NOOP("QObject", "Event Template"), QT_TRANSLATE_NOOP("QObject", "Template01"),
        QT_TRANSLATE_NOOP("QObject", "Template02"),     QT_TRANSLATE_NOOP("QObject", "Template03"),
        QT_TRANSLATE_NOOP("QObject", "Template04"),     QT_TRANSLATE_NOOP("QObject", "Template05"),
        QT_TRANSLATE_NOOP("QObject", "Template06"),     QT_TRANSLATE_NOOP("QObject", "Template07"),
        QT_TRANSLATE_NOOP("QObject", "Template08")};
    static const char* const kEventNames[kTemplateCount] = {
        QT_TRANSLATE_NOOP("QObject", "Day Template"), QT_TRANSLATE_NOOP("QObject", "Business Day"),
        QT_TRANSLATE_NOOP("QObject", "Template01"),   QT_TRANSLATE_NOOP("QObject", "Template02"),
        QT_TRANSLATE_NOOP("QObject", "Template03"),   QT_TRANSLATE_NOOP("QObject", "Template04"),
        QT_TRANSLATE_NOOP("QObject", "Template05"),   QT_TRANSLATE_NOOP("QObject", "Template06"),
        QT_TRANSLATE_NOOP("QObject", "Template07"),   QT_TRANSLATE_NOOP("QObject", "Template08"),
        QT_TRANSLATE_NOOP("QObject", "Template09")};
    const char* const* names = IsRecordKind(kind) ? kRecordNames : kEventNames;
    QList<QString> result;
    for (int i = 0; i < kTemplateCount; ++i)
        result.append(QCoreApplication::translate("QObject", names[i]));
    return result;
}

int SegmentTypeOfPeriod(int periodType)
{
    switch (periodType) {
        case 0:
            return CorvaGUIToolkit::kContinuousSegment;
        case 2:
            return CorvaGUIToolkit::kCommandSegment;
        default:
            return CorvaGUIToolkit::kEventSegment;
    }
}

int PeriodTypeOfSegment(int segmentType, int kind)
{
    switch (segmentType) {
        case CorvaGUIToolkit::kCommandSegment:
            return 2;
        case CorvaGUIToolkit::kEventSegment:
            return RuleOf(kind).eventPeriodType;
        default:
            return 0;
    }
}

// Stored times are the time of day on 2 January 2010, local time.
const QDate kStoredDate(2010, 1, 2);

std::vector<ScheduleData> SegmentsOfDay(const corvane::TemplateDay& day)
{
    std::vector<ScheduleData> segments;
    for (const corvane::TemplatePeriod& period : day.Periods) {
        const QTime start = QDateTime::fromSecsSinceEpoch(period.BeginTime).time();
        QTime end = QDateTime::fromSecsSinceEpoch(period.EndTime).time().addSecs(1);
        if (end == QTime(0, 0))
            end = QTime(23, 59, 59);
        segments.push_back(ScheduleData{start, end, SegmentTypeOfPeriod(period.PeriodType), 0});
    }
    return segments;
}

corvane::TemplatePeriod PeriodOfSegment(const ScheduleData& segment, int kind)
{
    corvane::TemplatePeriod period;
    period.BeginTime = QDateTime(kStoredDate, segment.startTime).toSecsSinceEpoch();
    const bool lastMinute = segment.endTime.hour() == 23 && segment.endTime.minute() == 59;
    period.EndTime = QDateTime(kStoredDate, segment.endTime).toSecsSinceEpoch() - (lastMinute ? 0 : 1);
    period.PeriodType = PeriodTypeOfSegment(segment.iType, kind);
    period.PeriodFlag = true;
    period.ID = 0xFFFFFFFF;
    period.DayID = 0xFFFFFFFF;
    return period;
}

ScheduleMap MapOfTemplate(const corvane::PlanTemplate& stored, bool holiday)
{
    ScheduleMap schedule;
    const int days = holiday ? kWeekDays + 1 : kWeekDays;
    for (int d = 0; d < days && d < static_cast<int>(stored.Days.size()); ++d)
        schedule[d] = SegmentsOfDay(stored.Days[d]);
    return schedule;
}

}  // namespace

CScheduleDbMgr::CScheduleDbMgr()
    : m_pTemplateConfig(Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetTemplateConfig())
{
}

CScheduleDbMgr::~CScheduleDbMgr() = default;

QList<ScheduleMap> CScheduleDbMgr::LoadTempFromDatabase(ScheduleType type, bool holiday)
{
    m_bHoliday = holiday;
    m_eScheduleType = type;
    m_nPlanType = RuleOf(type).planType;
    std::vector<corvane::PlanTemplate> templates;
    QList<ScheduleMap> maps;
    if (!m_pTemplateConfig->GetTemplates(templates, m_nPlanType))
        return maps;
    for (const corvane::PlanTemplate& stored : templates)
        maps.append(MapOfTemplate(stored, holiday));
    return maps;
}

void CScheduleDbMgr::SaveTempToDatabase(const QList<ScheduleMap>& maps, const QList<bool>& modified)
{
    std::vector<corvane::PlanTemplate> templates;
    if (!m_pTemplateConfig->GetTemplates(templates, m_nPlanType))
        return;
    const int days = m_bHoliday ? kWeekDays + 1 : kWeekDays;
    for (int i = 0; i + 1 < maps.size() && i < static_cast<int>(templates.size()) && i < modified.size(); ++i) {
        if (!modified[i])
            continue;
        for (int d = 0; d < days && d < static_cast<int>(templates[i].Days.size()); ++d) {
            std::vector<corvane::TemplatePeriod> periods;
            for (const ScheduleData& segment : maps[i].value(d))
                periods.push_back(PeriodOfSegment(segment, m_eScheduleType));
            templates[i].Days[d].Periods = periods;
        }
    }
    m_pTemplateConfig->SetTemplates(templates, m_nPlanType);
}

CorvaGUIToolkit::TemplateType CScheduleDbMgr::GetTemplateType(const ScheduleMap& schedule, int periodLimit) const
{
    corvane::PlanTemplate candidate;
    candidate.TemplateIndex = -1;
    int n = 0;
    for (auto it = schedule.cbegin(); it != schedule.cend(); ++it, ++n) {
        corvane::TemplateDay day;
        day.DayIndex = n < 8 ? n : 0;
        for (const ScheduleData& segment : it.value()) {
            if (segment.startTime != segment.endTime)
                day.Periods.push_back(PeriodOfSegment(segment, m_eScheduleType));
        }
        candidate.Days.push_back(day);
    }
    const int number = m_pTemplateConfig->GetMathedTemplateWithPeriodSize(
        candidate, m_nPlanType, static_cast<std::uint32_t>(std::max(periodLimit, 0)));
    return number < 0 ? CorvaGUIToolkit::kCustomTemplate : number - 1;
}

QList<QString> CScheduleDbMgr::GetAllTemplateNames(ScheduleType type)
{
    QList<QString> names = DefaultNames(type);
    m_eScheduleType = type;
    m_nPlanType = RuleOf(type).planType;
    std::vector<corvane::PlanTemplate> templates;
    if (!m_pTemplateConfig->GetTemplates(templates, m_nPlanType))
        return names;
    for (int i = 0; i < static_cast<int>(templates.size()); ++i) {
        if (templates[i].Name.empty())
            continue;
        const QString name = CorvaGUIToolkit::ConvertToUnicode(templates[i].Name);
        if (i < names.size())
            names[i] = name;
        else
            names.append(name);
    }
    return names;
}

void CScheduleDbMgr::SaveTempNameToDatabase(const QList<QString>& names, const QList<bool>& modified)
{
    std::vector<corvane::PlanTemplate> templates;
    if (!m_pTemplateConfig->GetTemplates(templates, m_nPlanType))
        return;
    bool changed = false;
    for (int i = 0; i < static_cast<int>(templates.size()) && i < modified.size() && i < names.size(); ++i) {
        if (!modified[i])
            continue;
        templates[i].Name = CorvaGUIToolkit::ConvertFromUnicode(names[i]);
        changed = true;
    }
    if (changed)
        m_pTemplateConfig->SetTemplates(templates, m_nPlanType);
}

ScheduleMap CScheduleDbMgr::GetTemplateDataByType(ScheduleType type, CorvaGUIToolkit::TemplateType index,
                                                  bool holiday) const
{
    std::vector<corvane::PlanTemplate> templates;
    if (index < 0 || index >= kTemplateCount || !m_pTemplateConfig->GetTemplates(templates, RuleOf(type).planType) ||
        index >= static_cast<int>(templates.size())) {
        return ScheduleMap();
    }
    return MapOfTemplate(templates[index], holiday);
}

void CScheduleDbMgr::SetCustomTemplateData(ScheduleType type, const ScheduleMap& schedule)
{
    m_hashCustomTemplate.insert(type, schedule);
}
