#include "logical/Alarm/IntelAlarmFactoryFrame.h"

#include <iomanip>
#include <locale>
#include <sstream>

#include <QString>

#include "CorvaGUIToolkit/TextConvert.h"
#include "libFoundry/Singleton.h"
#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/AlarmImageUploader.h"
#include "logical/Alarm/AlarmTranslation.h"
#include "logical/Alarm/ChannelAlarm.h"
#include "logical/Alarm/ChannelIntelAlarm.h"
#include "logical/Alarm/RawPictureAlarmRecord.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/IAlarm.h"

namespace corvane {

namespace {

// One field of a packed device time, as a decimal number.
std::string PackedTimeField(unsigned int packedTime, unsigned int shift, unsigned int bits, unsigned int offset = 0)
{
    return std::to_string(((packedTime >> shift) & ((1u << bits) - 1)) + offset);
}

}  // namespace

std::string FloatToString(const float& value)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << value;
    return text.str();
}

float RoundToTenth(float value)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::fixed << std::setprecision(1) << value;
    std::istringstream read(text.str());
    read.imbue(std::locale::classic());
    float rounded = value;
    read >> rounded;
    return rounded;
}

std::string GetTimeFromSDK(unsigned int packedTime)
{
    return PackedTimeField(packedTime, 26, 6, 2000) + "-" + PackedTimeField(packedTime, 22, 4) + "-" +
           PackedTimeField(packedTime, 17, 5) + " " + PackedTimeField(packedTime, 12, 5) + ":" +
           PackedTimeField(packedTime, 6, 6) + ":" + PackedTimeField(packedTime, 0, 6);
}

namespace details {

const std::string& DetailsSlot(std::size_t slot)
{
    return g_struAlarmDetailsTranslation.strSlot.at(slot);
}

std::string LabelledDetails(std::size_t labelSlot, const std::string& value)
{
    return DetailsSlot(labelSlot) + DetailsSlot(kDetailsColonSlot) + value;
}

std::string TemperatureUnitText(int unit)
{
    static constexpr DetailsCodeSlot kUnitSlots[] = {{0, 227}, {1, 228}, {2, 229}};
    return DetailsCodeText(kUnitSlots, unit);
}

std::string DeviceText(const std::string& utf8)
{
    return CorvaGUIToolkit::ConvertFromUnicode(QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size())));
}

bool FindAlarmChannel(AbstractChannelStruct& channel, unsigned int channelNo, int loginID)
{
    return Foundry::CSingleton<CInterfaceSet>::Instance()->GetAbstractChannelStrcut(channel, channelNo, loginID);
}

void PushToAlarmCenter(std::unique_ptr<IAlarm> alarm)
{
    Foundry::CSingleton<CAlarmCenter>::Instance()->PushAlarm(alarm.release());
}

bool RaiseChannelAlarm(Alarm::AlarmType type, unsigned int channelNo, int loginID)
{
    AbstractChannelStruct channel;
    if (!FindAlarmChannel(channel, channelNo, loginID))
        return false;
    PushToAlarmCenter(
        NewChannelRecordAlarm<CChannelAlarm>(type, channel, std::time(nullptr), IAlarm::kNoneID, IAlarm::kNoneID));
    return true;
}

bool RaiseChannelPictureAlarm(Alarm::AlarmType type, unsigned int channelNo, int loginID, std::uint32_t picID)
{
    AbstractChannelStruct channel;
    if (!FindAlarmChannel(channel, channelNo, loginID))
        return false;
    const std::time_t now = std::time(nullptr);
    PushToAlarmCenter(NewChannelRecordAlarm<CChannelIntelAlarm>(type, channel, now, now, picID, IAlarm::kNoneID));
    return true;
}

CStoredPictureRelease::~CStoredPictureRelease()
{
    for (const std::uint32_t picID : m_vecPicIDs)
        FreeStoredPicture(picID);
}

namespace {

// The picture as the uploader is to store it: nothing for no bytes or a
// length no picture of a report can have.
bool IsStorablePicture(const void* data, std::uint32_t length)
{
    if (data == nullptr || length == 0)
        return false;
    if (length <= kMaxReportPictureBytes)
        return true;
    FOUNDRY_LOG_ERROR(kWundLogger, "A report claims a picture of %u bytes, more than %u; the alarm goes without it.",
                      length, kMaxReportPictureBytes);
    return false;
}

}  // namespace

std::uint32_t StoreReportPicture(const void* data, std::uint32_t length)
{
    if (!IsStorablePicture(data, length))
        return IAlarm::kNoneID;
    return Foundry::CSingleton<CAlarmImageUploader>::Instance()->PushAlarmPic(static_cast<const unsigned char*>(data),
                                                                              length, false);
}

void StoreReportPictures(const void* data1, std::uint32_t length1, const void* data2, std::uint32_t length2,
                         std::uint32_t& id1, std::uint32_t& id2)
{
    const bool first = IsStorablePicture(data1, length1);
    const bool second = IsStorablePicture(data2, length2);
    Foundry::CSingleton<CAlarmImageUploader>::Instance()->PushAlarmPicWith2(
        first ? static_cast<const unsigned char*>(data1) : nullptr, first ? length1 : 0,
        second ? static_cast<const unsigned char*>(data2) : nullptr, second ? length2 : 0, id1, id2);
}

void FreeStoredPicture(std::uint32_t picID)
{
    if (picID != IAlarm::kNoneID)
        Foundry::CSingleton<CAlarmImageUploader>::Instance()->FreePic(picID);
}

}  // namespace details

}  // namespace corvane
