#include "logical/Alarm/AlarmCVRFactory.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <utility>

#include "logical/Alarm/AlarmTranslation.h"
#include "logical/Alarm/Internal/DeviceAlarmFactoryFrame.h"

namespace corvane {

namespace {

namespace cvr_factory {

const std::string& Slot(std::size_t slot)
{
    return g_struAlarmDetailsTranslation.strSlot[slot];
}

constexpr std::size_t kOtherException = 168;

// The text of the first row whose status matches; "exception." otherwise.
const std::string& ByStatus(unsigned int status, std::initializer_list<std::pair<unsigned int, std::size_t>> rows)
{
    for (const auto& row : rows)
        if (row.first == status)
            return Slot(row.second);
    return Slot(kOtherException);
}

struct CvrLevel
{
    std::string type;
    std::string index;
};

bool IsNasProtocol(const std::string& word)
{
    for (const char* protocol : {"nfs", "DVR", "cifs", "ftp", "http", "rsync"})
        if (word == protocol)
            return true;
    return false;
}

}  // namespace cvr_factory

}  // namespace

std::string details::ConvertCVRAlarmString(const std::string& partType)
{
    static const std::pair<const char*, std::size_t> kParts[] = {
        {"chassis", 128}, {"enclosure", 129}, {"power", 127}, {"cpu", 130},   {"system", 131}, {"disk", 136},
        {"IC", 132},      {"memory", 134},    {"environment", 133}, {"board", 135}, {"fan", 126}, {"temp", 125},
    };
    for (const auto& part : kParts)
        if (partType == part.first)
            return cvr_factory::Slot(part.second);
    return {};
}

void details::ProduceCVRAlarmString(std::string& text, const std::string& partText, const std::string& index)
{
    text += partText;
    text += index;
}

bool details::GetCVRAlarmInfoAndType(const tagNVX_CVR_ALARM& report, std::string& text, Alarm::AlarmType& type)
{
    using namespace cvr_factory;
    const std::array<CvrLevel, 4> levels = {{
        {FieldText(report.szFirstType), FieldText(report.szFirstIndex)},
        {FieldText(report.szSecondType), FieldText(report.szSecondIndex)},
        {FieldText(report.szThirdType), FieldText(report.szThirdIndex)},
        {FieldText(report.szFourthType), FieldText(report.szFourthIndex)},
    }};
    std::size_t deepest = levels.size();
    while (deepest > 0 && levels[deepest - 1].type.empty())
        --deepest;
    const unsigned int status = report.byStatus;
    if (deepest == 0 || status == 0)
        return false;
    std::string built = Slot(124) + std::to_string(report.byAlarmLevel) + " ";
    const std::string& last = levels[deepest - 1].type;
    const std::string& firstIndex = levels[0].index;
    std::string path;
    for (std::size_t i = 0; i < deepest; ++i)
        ProduceCVRAlarmString(path, ConvertCVRAlarmString(levels[i].type), levels[i].index);
    long mapped = 0;
    if (last == "power") {
        built += path + Slot(137);
        mapped = 405;
    } else if (last == "temp") {
        built += path + ByStatus(status, {{1, 138}, {2, 139}, {3, 140}});
        mapped = 406;
    } else if (last == "fan") {
        built += path + ByStatus(status, {{1, 141}, {2, 142}, {3, 143}});
        mapped = 407;
    } else if (last == "disk") {
        built += ByStatus(status, {{1, 144}, {2, 145}, {3, 146}, {4, 147}}) + Slot(148) + firstIndex;
        mapped = 404;
    } else if (last == "memory") {
        built += Slot(149);
        mapped = 408;
    } else if (last == "hda") {
        built += ByStatus(status, {{3, 150}, {2, 151}});
        mapped = 409;
    } else if (last == "raid") {
        if (status != 3 && status != 5 && status != 8)
            return false;
        built += ByStatus(status, {{3, 152}, {5, 153}, {8, 154}}) + Slot(155) + firstIndex;
        mapped = 410;
    } else if (levels[0].type == "nas") {
        built += (IsNasProtocol(levels[1].type) ? levels[1].type : std::string()) + Slot(156);
        mapped = 411;
    } else if (last == "iscsi") {
        built += ByStatus(status, {{1, 157}, {2, 158}});
        mapped = 412;
    } else if (last == "fc") {
        built += ByStatus(status, {{1, 160}, {2, 161}});
        mapped = 413;
    } else if (last == "network") {
        built += ByStatus(status, {{1, 162}, {2, 163}, {3, 163}}) + Slot(164) + firstIndex;
        mapped = 414;
    } else if (last == "pv") {
        built += ByStatus(status, {{1, 165}}) + Slot(166) + firstIndex;
        mapped = 415;
    } else if (last == "storage") {
        built += ByStatus(status, {{255, 169}, {2, 167}});
        mapped = 416;
    }
    text = built;
    if (mapped == 0)
        return false;
    type = Alarm::AlarmType(mapped);
    return true;
}

void CAlarmCVRFactory::ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length)
{
    if (!details::HoldsReport(command, alarmer, report, length, sizeof(tagNVX_CVR_ALARM)))
        return;
    details::PostFixedReport<RawCVRAlarm>([this](auto& raw) { ProduceEIT(raw); },
                                          command, *alarmer, report);
}

void CAlarmCVRFactory::ProduceEIT(const RawCVRAlarm& raw)
{
    std::string text;
    Alarm::AlarmType type{};
    // A report the mapping gives no type is no alarm the client can name.
    if (details::GetCVRAlarmInfoAndType(raw.report, text, type))
        details::RaiseDeviceInfoAlarm(type, details::LoginIDOf(raw.alarmer), text);
}

}  // namespace corvane
