#include "logical/Alarm/VCAAlarmFactory.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <functional>
#include <iterator>

#include "libFoundry/Log.h"
#include "logical/Alarm/ChannelIntelAlarm.h"
#include "logical/Alarm/ChannelIntelUrlAlarm.h"
#include "logical/Alarm/IntelAlarmFactoryFrame.h"
#include "logical/PublicInterface/IntelAlarmInfoStruct.h"

namespace corvane {

namespace {

// What picks among the codes of an event type that has more than one.
enum class VcaCodeSelector
{
    None,
    SmartFlag,
    LectureState,  // event type 26
    AnswerState,   // event type 27
};

// The picture URL a URL-class alarm of the row carries.
enum class VcaRowUrl
{
    Report,
    Empty,
};

// Where an 8-bit channel number of 0 leads: to channel 0, or, for the events
// a device reports for itself, to the device's own channel number.
enum class VcaRowChannel
{
    Plain,
    DeviceFallback,
};

struct VcaEventRow
{
    std::uint16_t eventType;
    VcaCodeSelector selector;
    std::uint8_t selectorValue;  // the value of the selector the row takes; 0 without selector
    std::int32_t alarmType;
    VcaRowUrl url;
    VcaRowChannel channel;
};

constexpr VcaCodeSelector kVcaNone = VcaCodeSelector::None;
constexpr VcaCodeSelector kVcaSmart = VcaCodeSelector::SmartFlag;
constexpr VcaCodeSelector kVcaLecture = VcaCodeSelector::LectureState;
constexpr VcaCodeSelector kVcaAnswer = VcaCodeSelector::AnswerState;
constexpr VcaRowUrl kVcaReportUrl = VcaRowUrl::Report;
constexpr VcaRowUrl kVcaNoUrl = VcaRowUrl::Empty;
constexpr VcaRowChannel kVcaPlain = VcaRowChannel::Plain;
constexpr VcaRowChannel kVcaFallback = VcaRowChannel::DeviceFallback;

// Every event the factory raises an alarm for. Smart flag 1 gives the smart
// event's code, 0 the behaviour-analysis code; start/end state 1 the start's
// code, 2 the end's. Event types and selector values not listed raise none.
// clang-format off
constexpr VcaEventRow kVcaEventRows[] = {
    {1, kVcaSmart, 1, 901, kVcaReportUrl, kVcaPlain},
    {1, kVcaSmart, 0, 100001, kVcaReportUrl, kVcaPlain},
    {2, kVcaSmart, 1, 1103, kVcaReportUrl, kVcaPlain},
    {2, kVcaSmart, 0, 100002, kVcaReportUrl, kVcaPlain},
    {3, kVcaSmart, 1, 1104, kVcaReportUrl, kVcaPlain},
    {3, kVcaSmart, 0, 100003, kVcaReportUrl, kVcaPlain},
    {4, kVcaSmart, 1, 904, kVcaReportUrl, kVcaPlain},
    {4, kVcaSmart, 0, 100004, kVcaReportUrl, kVcaPlain},
    {5, kVcaSmart, 1, 1105, kVcaReportUrl, kVcaPlain},
    {5, kVcaSmart, 0, 100005, kVcaReportUrl, kVcaPlain},
    {6, kVcaNone, 0, 100006, kVcaReportUrl, kVcaPlain},
    {7, kVcaSmart, 1, 1107, kVcaReportUrl, kVcaPlain},
    {7, kVcaSmart, 0, 100007, kVcaReportUrl, kVcaPlain},
    {8, kVcaSmart, 1, 1106, kVcaReportUrl, kVcaPlain},
    {8, kVcaSmart, 0, 100008, kVcaReportUrl, kVcaPlain},
    {9, kVcaSmart, 1, 1108, kVcaReportUrl, kVcaPlain},
    {9, kVcaSmart, 0, 100009, kVcaReportUrl, kVcaPlain},
    {10, kVcaNone, 0, 100010, kVcaReportUrl, kVcaPlain},
    {11, kVcaNone, 0, 100011, kVcaReportUrl, kVcaPlain},
    {12, kVcaNone, 0, 100012, kVcaReportUrl, kVcaPlain},
    {13, kVcaSmart, 1, 1109, kVcaReportUrl, kVcaPlain},
    {13, kVcaSmart, 0, 100013, kVcaReportUrl, kVcaPlain},
    {14, kVcaSmart, 1, 1110, kVcaReportUrl, kVcaPlain},
    {14, kVcaSmart, 0, 100014, kVcaReportUrl, kVcaPlain},
    {15, kVcaNone, 0, 100015, kVcaNoUrl, kVcaPlain},
    {16, kVcaNone, 0, 100016, kVcaNoUrl, kVcaPlain},
    {17, kVcaNone, 0, 100017, kVcaNoUrl, kVcaPlain},
    {18, kVcaNone, 0, 100018, kVcaReportUrl, kVcaFallback},
    {20, kVcaNone, 0, 100020, kVcaNoUrl, kVcaPlain},
    {21, kVcaNone, 0, 100021, kVcaNoUrl, kVcaPlain},
    {22, kVcaNone, 0, 100022, kVcaNoUrl, kVcaPlain},
    {23, kVcaNone, 0, 100023, kVcaNoUrl, kVcaPlain},
    {24, kVcaNone, 0, 100024, kVcaNoUrl, kVcaPlain},
    {25, kVcaNone, 0, 100025, kVcaNoUrl, kVcaPlain},
    {26, kVcaLecture, 1, 100033, kVcaNoUrl, kVcaPlain},
    {26, kVcaLecture, 2, 100034, kVcaReportUrl, kVcaPlain},
    {27, kVcaAnswer, 1, 100035, kVcaReportUrl, kVcaPlain},
    {27, kVcaAnswer, 2, 100036, kVcaReportUrl, kVcaPlain},
    {29, kVcaNone, 0, 100029, kVcaNoUrl, kVcaPlain},
    {30, kVcaNone, 0, 100030, kVcaNoUrl, kVcaPlain},
    {31, kVcaNone, 0, 100031, kVcaNoUrl, kVcaPlain},
    {32, kVcaNone, 0, 100032, kVcaNoUrl, kVcaPlain},
    {35, kVcaNone, 0, 100037, kVcaReportUrl, kVcaFallback},
    {36, kVcaNone, 0, 100038, kVcaReportUrl, kVcaFallback},
    {37, kVcaNone, 0, 100039, kVcaReportUrl, kVcaPlain},
    {38, kVcaNone, 0, 100040, kVcaReportUrl, kVcaPlain},
};
// clang-format on

std::uint8_t VcaSelectorValue(const NVX_VCA_ALARM& report, VcaCodeSelector selector)
{
    switch (selector) {
        case VcaCodeSelector::SmartFlag:
            return report.bySmart;
        case VcaCodeSelector::LectureState:
            return report.byLectureState;
        case VcaCodeSelector::AnswerState:
            return report.byAnswerState;
        case VcaCodeSelector::None:
            break;
    }
    return 0;
}

// The row of the report's event, or null when it raises no alarm.
const VcaEventRow* FindVcaEventRow(const NVX_VCA_ALARM& report)
{
    const auto row = std::find_if(std::begin(kVcaEventRows), std::end(kVcaEventRows), [&report](const VcaEventRow& r) {
        return r.eventType == report.wEventType && r.selectorValue == VcaSelectorValue(report, r.selector);
    });
    return row == std::end(kVcaEventRows) ? nullptr : row;
}

unsigned int VcaChannelNo(const NVX_VCA_ALARM& report, VcaRowChannel choice)
{
    if (report.wChannelEx == 0 && report.byChannel == 0 && choice == VcaRowChannel::DeviceFallback)
        return report.byDevChannel;
    return details::ReportChannelNo(report.wChannelEx, report.byChannel);
}

bool VcaHasTargetRect(const NVX_VCA_ALARM& report)
{
    return std::any_of(std::begin(report.byTargetRect), std::end(report.byTargetRect),
                       [](std::uint8_t byte) { return byte != 0; });
}

// The URL text of a report that sends its picture as a URL: up to its NUL,
// within the stated length and never past kMaxPictureUrlLength bytes.
std::string CopyVcaPictureUrl(const NVX_VCA_ALARM& report)
{
    if (report.byPicTransType != kVcaPictureAsUrl || report.pPicData == nullptr || report.dwPicDataLen == 0)
        return {};
    const std::size_t readable = std::min(report.dwPicDataLen, CVCAAlarmFactory::kMaxPictureUrlLength);
    const std::size_t length = strnlen(report.pPicData, readable);
    if (length == readable && report.dwPicDataLen > CVCAAlarmFactory::kMaxPictureUrlLength) {
        FOUNDRY_LOG_ERROR(details::kWundLogger,
                          "CVCAAlarmFactory: the picture URL of event %d is longer than %u bytes; the alarm goes "
                          "without it.",
                          static_cast<int>(report.wEventType), CVCAAlarmFactory::kMaxPictureUrlLength);
        return {};
    }
    return std::string(report.pPicData, length);
}

}  // namespace

void CVCAAlarmFactory::ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length)
{
    if (!details::HoldsReport(command, alarmer, report, length, sizeof(NVX_VCA_ALARM)))
        return;
    auto task = details::NewFixedReportTask<RawVCAAlarm>(
        [this](auto& raw) { ProduceEIT(raw); }, command, *alarmer, report);
    RawVCAAlarm& raw = task->Record();
    raw.pictureUrl = CopyVcaPictureUrl(raw.report);
    raw.report.pPicData = nullptr;
    details::PostAlarmFactoryTask(std::move(task));
}

void CVCAAlarmFactory::ProduceEIT(const RawVCAAlarm& raw)
{
    const NVX_VCA_ALARM& report = raw.report;
    const VcaEventRow* row = FindVcaEventRow(report);
    if (row == nullptr)
        return;
    AbstractChannelStruct channel;
    if (!details::FindAlarmChannel(channel, VcaChannelNo(report, row->channel), details::LoginIDOf(raw.alarmer)))
        return;
    const std::time_t now = std::time(nullptr);
    const Alarm::AlarmType type = Alarm::AlarmType(row->alarmType);
    if (report.byPicTransType != kVcaPictureAsUrl) {
        details::PushToAlarmCenter(details::NewChannelRecordAlarm<CChannelIntelAlarm>(
            type, channel, now, now, IAlarm::kNoneID, IAlarm::kNoneID));
        return;
    }
    IntelAlarmInfoStruct info;
    info.bValid = VcaHasTargetRect(report);
    const std::string url = row->url == VcaRowUrl::Report ? raw.pictureUrl : std::string();
    details::PushToAlarmCenter(
        details::NewChannelRecordAlarm<CChannelIntelUrlAlarm>(type, channel, now, now, url, info));
}

}  // namespace corvane
