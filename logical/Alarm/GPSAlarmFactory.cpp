#include "logical/Alarm/GPSAlarmFactory.h"

#include <functional>

#include "libFoundry/TimeUtil.h"
#include "logical/Alarm/AlarmTranslation.h"
#include "logical/Alarm/Internal/DeviceAlarmFactoryFrame.h"

namespace corvane {

namespace {

namespace gps_factory {

// The details are UTF-8 like every other text of the client.
constexpr char kDegreeSign[] = "\xC2\xB0";

std::string Label(std::size_t hostSlot)
{
    return g_struAlarmHostTranslation.strSlot[hostSlot] + g_struAlarmDetailsTranslation.strSlot[254];
}

// The device's hemisphere letter as it came, or nothing for a byte that is no
// visible ASCII character: a 0 from a device without a fix would otherwise
// end up inside the text, and a lone high byte would break its UTF-8.
std::string HemisphereLetter(char letter)
{
    const auto byte = static_cast<unsigned char>(letter);
    return byte > ' ' && byte < 0x7F ? std::string(1, letter) : std::string();
}

}  // namespace gps_factory

}  // namespace

std::string details::ConvertLongitude(unsigned int value)
{
    const unsigned int degrees = value / 360000;
    const unsigned int rest = value % 360000;
    const unsigned int minutes = rest / 6000;
    const float seconds = static_cast<float>((rest % 6000) / 100.0);
    return std::to_string(degrees) + gps_factory::kDegreeSign + std::to_string(minutes) + "'" +
           FloatToString(seconds) + "''";
}

std::string details::GetAlarmInfo(const tagNVX_GPSALARMINFO& report)
{
    using namespace gps_factory;
    const std::int64_t fixTime = Foundry::TimeUtil::DVRTime2TimeTEx(report.struGpsTime);
    const float heading = static_cast<float>(report.dwDirection / 100.0);
    return Label(21) + Foundry::TimeUtil::TimeT2StrDatetime(fixTime) + " " + Label(22) +
           ConvertLongitude(report.dwLongitude) + HemisphereLetter(report.cLongitudeType) + " " +
           ConvertLongitude(report.dwLatitude) + HemisphereLetter(report.cLatitudeType) + " " + Label(23) +
           std::to_string(report.wSpeed) + " " + Label(24) + FloatToString(heading) + kDegreeSign + " ";
}

void CGPSAlarmFactory::ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length)
{
    if (!details::HoldsReport(command, alarmer, report, length, sizeof(tagNVX_GPSALARMINFO)))
        return;
    details::PostFixedReport<RawGPSAlarm>([this](auto& raw) { ProduceEIT(raw); }, command, *alarmer, report);
}

void CGPSAlarmFactory::ProduceEIT(const RawGPSAlarm& raw)
{
    details::RaiseDeviceInfoAlarm(Alarm::AlarmType(1601), details::LoginIDOf(raw.alarmer),
                                  details::GetAlarmInfo(raw.report));
}

}  // namespace corvane
