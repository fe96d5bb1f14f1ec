#pragma once

// What the intelligent alarm factories share beyond BaseAlarmFactory.h, all
// of it for ProduceEIT on the alarm-factory loop: which channel a report
// names, its lookup and the line logged when that fails, building a channel
// alarm from the channel record and pushing it, giving back the pictures of a
// report that raises no alarm, and the texts of floats and packed device times.

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "libFoundry/Log.h"
#include "logical/PublicInterface/AbstractChannelStruct.h"
#include "logical/PublicInterface/AlarmType.h"

namespace corvane {

class IAlarm;

// General notation with at most six significant digits: "36.5", "37",
// "0.0001", "1.23457e+06"; never a decimal comma.
std::string FloatToString(const float& value);

// The value as "%.1f" writes it, read back: 36.45 gives 36.5, 37.96 gives 38.
// Never a decimal comma, whatever the locale.
float RoundToTenth(float value);

// A packed device time (bits 26-31 year after 2000, 22-25 month, 17-21 day,
// 12-16 hour, 6-11 minute, 0-5 second) as "2021-3-7 9:5:2". The fields are
// written as they come, not checked against the calendar.
std::string GetTimeFromSDK(unsigned int packedTime);

namespace details {

// The logger names the factories' error lines go under.
constexpr const char* kWundLogger = "Wund";
constexpr const char* kYarbLogger = "Yarb";
constexpr const char* kPellorLogger = "Pellor";

// The text of an alarm-details slot.
const std::string& DetailsSlot(std::size_t slot);
constexpr std::size_t kDetailsColonSlot = 254;      // ":" between a label and its value
constexpr std::size_t kDetailsSeparatorSlot = 255;  // ", " between two items

// The label's text, the colon slot's and the value.
std::string LabelledDetails(std::size_t labelSlot, const std::string& value);

// One code of a report field and the slot whose text names it.
struct DetailsCodeSlot
{
    int code;
    std::size_t slot;
};

// The age groups of the face reports, 1 "Infant" to 9 "Elderly".
inline constexpr DetailsCodeSlot kAgeGroupDetailsSlots[] = {{1, 63}, {2, 64}, {3, 65}, {4, 66}, {5, 67},
                                                            {6, 68}, {7, 69}, {8, 70}, {9, 71}};

// The slot text of the code; empty for a code outside the table.
template <std::size_t N>
std::string DetailsCodeText(const DetailsCodeSlot (&table)[N], int code)
{
    for (const DetailsCodeSlot& row : table)
        if (row.code == code)
            return DetailsSlot(row.slot);
    return {};
}

// A text field of a report: up to its NUL, or the whole field when full.
template <std::size_t N>
std::string ReportFieldText(const char (&field)[N])
{
    std::size_t length = 0;
    while (length < N && field[length] != '\0')
        ++length;
    return std::string(field, length);
}

// "degreeC", "degreeF" or "K" for the temperature units 0, 1 and 2 of the
// thermal reports; empty for any other.
std::string TemperatureUnitText(int unit);

// A text a device sent in UTF-8, in the local 8-bit encoding of the slot
// texts; bytes that are no UTF-8 become replacement characters.
std::string DeviceText(const std::string& utf8);

// The channel a report names with a 16-bit extended and an 8-bit number:
// the extended one unless it is 0.
inline unsigned int ReportChannelNo(std::uint16_t extendedChannelNo, std::uint8_t channelNo)
{
    return extendedChannelNo != 0 ? extendedChannelNo : channelNo;
}

// Fills the record of the channel with that number on the device logged in
// under loginID; false when no device manager is registered or it has no
// such channel, and the record is then not to be used.
bool FindAlarmChannel(AbstractChannelStruct& channel, unsigned int channelNo, int loginID);

// An alarm of a channel class whose constructor starts with the alarm type,
// the channel record's device GUID, device name, device category and plug-in
// ID, the occurrence time, channel GUID and channel name; the class's own
// arguments follow. Taken from the class's pool.
template <class AlarmClass, class... Rest>
std::unique_ptr<AlarmClass> NewChannelRecordAlarm(Alarm::AlarmType type, const AbstractChannelStruct& channel,
                                                  std::time_t occurredTime, Rest&&... rest)
{
    return std::unique_ptr<AlarmClass>(
        new AlarmClass(type, channel.DeviceGUID, channel.DeviceName, channel.DeviceCategory, channel.PluginID,
                       occurredTime, channel.ChannelGUID, channel.ChannelName, std::forward<Rest>(rest)...));
}

// The same for a class of fixed alarm type, whose constructor starts with
// the device GUID.
template <class AlarmClass, class... Rest>
std::unique_ptr<AlarmClass> NewFixedTypeChannelAlarm(const AbstractChannelStruct& channel, std::time_t occurredTime,
                                                     Rest&&... rest)
{
    return std::unique_ptr<AlarmClass>(new AlarmClass(channel.DeviceGUID, channel.DeviceName, channel.DeviceCategory,
                                                      channel.PluginID, occurredTime, channel.ChannelGUID,
                                                      channel.ChannelName, std::forward<Rest>(rest)...));
}

// Hands the alarm to the alarm center, which owns it from then on.
void PushToAlarmCenter(std::unique_ptr<IAlarm> alarm);

// A plain channel alarm without pictures, stamped with the client's clock,
// on the channel when the device has it; false, nothing raised, when not.
bool RaiseChannelAlarm(Alarm::AlarmType type, unsigned int channelNo, int loginID);

// An intelligent channel alarm with one picture and no details, stamped
// with the client's clock, on the channel when the device has it; false,
// nothing raised, when not.
bool RaiseChannelPictureAlarm(Alarm::AlarmType type, unsigned int channelNo, int loginID, std::uint32_t picID);

// The pictures a report stored with the picture uploader while the device's
// callback ran. Unless an alarm takes them over (Keep, just before the push),
// they are given back when the holder goes, whichever way ProduceEIT leaves:
// a report that raises no alarm leaves nothing stored.
class CStoredPictureRelease
{
public:
    explicit CStoredPictureRelease(std::initializer_list<std::uint32_t> picIDs) : m_vecPicIDs(picIDs) {}
    CStoredPictureRelease(const CStoredPictureRelease&) = delete;
    CStoredPictureRelease& operator=(const CStoredPictureRelease&) = delete;
    ~CStoredPictureRelease();

    void Keep() { m_vecPicIDs.clear(); }

private:
    std::vector<std::uint32_t> m_vecPicIDs;
};

}  // namespace details

}  // namespace corvane

// The error line of a failed channel lookup, logged with the place in the
// factory's source that calls it.
#define CORVANE_LOG_CHANNEL_NOT_FOUND(logger, channelNo) \
    FOUNDRY_LOG_ERROR(logger, "Faile to GetAbstractChannelStrcut , ChannelNo : %d", static_cast<int>(channelNo))
