#include "logical/Alarm/IntelAlarmFactoryFrame.h"

#include <locale>
#include <sstream>

#include "libFoundry/Singleton.h"
#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/AlarmImageUploader.h"
#include "logical/Alarm/ChannelAlarm.h"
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

std::string GetTimeFromSDK(unsigned int packedTime)
{
    return PackedTimeField(packedTime, 26, 6, 2000) + "-" + PackedTimeField(packedTime, 22, 4) + "-" +
           PackedTimeField(packedTime, 17, 5) + " " + PackedTimeField(packedTime, 12, 5) + ":" +
           PackedTimeField(packedTime, 6, 6) + ":" + PackedTimeField(packedTime, 0, 6);
}

namespace details {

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

CStoredPictureRelease::~CStoredPictureRelease()
{
    for (const std::uint32_t picID : m_vecPicIDs)
        Foundry::CSingleton<CAlarmImageUploader>::Instance()->FreePic(picID);
}

}  // namespace details

}  // namespace corvane
