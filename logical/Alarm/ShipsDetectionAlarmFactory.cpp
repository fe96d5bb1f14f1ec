#include "logical/Alarm/ShipsDetectionAlarmFactory.h"

#include <algorithm>
#include <ctime>

#include "logical/Alarm/IntelAlarmFactoryFrame.h"
#include "logical/Alarm/TrafficIntelAlarms.h"

namespace corvane {

namespace {

namespace ships {

constexpr std::size_t kShipLengthSlot = 233;
constexpr std::size_t kShipHeightSlot = 234;
constexpr std::size_t kShipWidthSlot = 235;
constexpr std::size_t kShipSpeedSlot = 236;
constexpr std::size_t kShipNumberSlot = 238;
constexpr std::size_t kShipAlarmTimeSlot = 243;

constexpr details::DetailsCodeSlot kDirectionSlots[] = {{0, 239}, {1, 240}, {2, 241}, {3, 242}};

std::string ShipText(const NVX_SHIP_INFO& ship)
{
    return details::DetailsCodeText(kDirectionSlots, ship.byShipDirection) +
           details::LabelledDetails(kShipLengthSlot, FloatToString(ship.fShipLength)) +
           details::LabelledDetails(kShipHeightSlot, FloatToString(ship.fShipHeight)) +
           details::LabelledDetails(kShipWidthSlot, FloatToString(ship.fShipWidth)) +
           details::LabelledDetails(kShipSpeedSlot, FloatToString(ship.fShipSpeed));
}

}  // namespace ships

}  // namespace

std::string GetAlarmDetails(int shipCount, const tagNVX_SHIPSDETECTION_ALARM& report)
{
    using namespace ships;
    std::string text = details::LabelledDetails(kShipAlarmTimeSlot, GetTimeFromSDK(report.dwAbsTime)) +
                       details::LabelledDetails(kShipNumberSlot, std::to_string(shipCount));
    // A count past the record names ships that are not there.
    const std::size_t listed = std::min<std::size_t>(std::max(shipCount, 0), NVX_MAX_SHIPS);
    for (std::size_t i = 0; i < listed; ++i)
        text += ShipText(report.struShipInfo[i]);
    return text;
}

void CShipsDetectionAlarmFactory::ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length)
{
    details::PostTwoPictureReport(this, &CShipsDetectionAlarmFactory::ProduceEIT, command, alarmer, report, length,
                                  &NVX_SHIPSDETECTION_ALARM::pPicBuffer, &NVX_SHIPSDETECTION_ALARM::dwPicLen,
                                  &NVX_SHIPSDETECTION_ALARM::pPicBuffer2, &NVX_SHIPSDETECTION_ALARM::dwPicLen2);
}

void CShipsDetectionAlarmFactory::ProduceEIT(RawShipsDetectionAlarm& raw)
{
    const NVX_SHIPSDETECTION_ALARM& report = raw.report;
    AbstractChannelStruct channel;
    const int loginID = details::LoginIDOf(raw.alarmer);
    if (report.wChannel != 0) {
        if (!details::FindAlarmChannel(channel, report.wChannel, loginID))
            return;
    } else if (!details::FindAlarmChannel(channel, report.byChannel, loginID)) {
        CORVANE_LOG_CHANNEL_NOT_FOUND(details::kWundLogger, report.byChannel);
        return;
    }
    const std::time_t now = std::time(nullptr);
    const int shipCount = report.byShipsNum + report.byShipsNumHead + report.byShipsNumEnd;
    details::PushToAlarmCenter(details::NewFixedTypeChannelAlarm<CShipsDetectionAlarm>(
        channel, now, now, GetAlarmDetails(shipCount, report), raw.picID, raw.picID2));
    raw.HandOverPictures();
}

}  // namespace corvane
