#include "logical/Alarm/SkyletAlarmFactory.h"

#include <cstdlib>
#include <ctime>
#include <functional>
#include <iterator>

#include <json/json.h>

#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "libFoundry/TimeUtil.h"
#include "logical/Alarm/IntelAlarmFactoryFrame.h"
#include "logical/Alarm/Internal/NumberText.h"
#include "logical/Alarm/SkyletAlarm.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/AbstractSkyletChannelStruct.h"
#include "logical/PublicInterface/AbstractSkyletStruct.h"

namespace corvane {

namespace {

namespace skylet_factory {

constexpr const char* kAlarmLogger = "[Alarm]";
constexpr long kRejectedKind = 205499;

// By cloud kind minus 10000.
constexpr long kSkyletAlarmTypes[] = {
    205017, kRejectedKind, 205000, kRejectedKind, kRejectedKind, kRejectedKind, kRejectedKind, kRejectedKind,
    kRejectedKind, kRejectedKind, kRejectedKind, 205001, 205002, 205003, 205004, 205005,
    kRejectedKind, kRejectedKind, kRejectedKind, kRejectedKind, 205006, 205007, 205008, 205009,
    205010, 205011, 205012, 205013, 205014, 205015, 205016,
};
static_assert(std::size(kSkyletAlarmTypes) == 31, "kinds 10000 to 10030");

// The member as text; false, text untouched, when it is no string.
bool StringMember(const Json::Value& root, const char* key, std::string& text)
{
    const Json::Value& value = root[key];
    if (!value.isString())
        return false;
    text = value.asString();
    return true;
}

bool ParseDocument(const std::string& document, Json::Value& root)
{
    Json::Reader reader;
    if (reader.parse(document, root, true) && root.isObject())
        return true;
    FOUNDRY_LOG_ERROR(kAlarmLogger, "Parse failed! Error Message: [%s].", reader.getFormattedErrorMessages().c_str());
    FOUNDRY_LOG_DEBUG(kAlarmLogger, "Invalid skylet alarm content : [ %s ].", document.c_str());
    return false;
}

}  // namespace skylet_factory

}  // namespace

Alarm::AlarmType details::SkyletAlarm2AlarmType(int kind)
{
    using namespace skylet_factory;
    const long index = long(kind) - 10000;
    if (index < 0 || index >= long(std::size(kSkyletAlarmTypes)))
        return Alarm::AlarmType(kRejectedKind);
    return Alarm::AlarmType(kSkyletAlarmTypes[index]);
}

void CSkyletAlarmFactory::ReceiveRawData(const std::string& first, const std::string& document,
                                         const std::string& third)
{
    if (document.size() > kMaxDocumentBytes) {
        FOUNDRY_LOG_ERROR(skylet_factory::kAlarmLogger, "Skylet alarm of %zu bytes is beyond %zu; dropped.",
                          document.size(), kMaxDocumentBytes);
        return;
    }
    auto task =
        std::make_unique<CSkyletAlarmTask>([this](auto& raw) { ProduceEIT(raw); });
    task->Record() = {first, document, third};
    details::PostAlarmFactoryTask(std::move(task));
}

void CSkyletAlarmFactory::ProduceEIT(const RawSkyletAlarm& raw)
{
    using namespace skylet_factory;
    Json::Value root;
    if (!ParseDocument(raw.document, root))
        return;
    // Without a time the alarm takes the client's clock.
    std::int64_t alarmTime = std::time(nullptr);
    std::string text;
    if (StringMember(root, "alarmTime", text))
        Foundry::TimeUtil::StrDatetime2TimeT(text, alarmTime);
    const int kind = StringMember(root, "alarmType", text) ? FromString<int>(text) : -1;
    const Alarm::AlarmType type = details::SkyletAlarm2AlarmType(kind);
    if (type == Alarm::AlarmType(kRejectedKind)) {
        FOUNDRY_LOG_DEBUG(kAlarmLogger, "Invalid skylet alarm type : [ %d ].", kind);
        return;
    }
    std::string serial;
    StringMember(root, "deviceSeril", serial);
    const int channelNo = StringMember(root, "channelID", text) ? std::atoi(text.c_str()) : 0;
    CInterfaceSet& registry = *Foundry::CSingleton<CInterfaceSet>::Instance();
    AbstractSkyletStruct device;
    if (!registry.GetAbstractSkyletStructBySN(device, serial)) {
        FOUNDRY_LOG_DEBUG(kAlarmLogger, "Faild to found device : [ %s ].", serial.c_str());
        return;
    }
    AbstractSkyletChannelStruct channel;
    if (!registry.GetAbstractSkyletChannelStruct(channel, static_cast<unsigned int>(device.DeviceID), serial,
                                                 static_cast<unsigned int>(channelNo))) {
        FOUNDRY_LOG_DEBUG(kAlarmLogger, "Faild to found strDeviceSN : [ %s ], idChannel : [ %d ].", serial.c_str(),
                          channelNo);
        return;
    }
    std::string picUrl;
    StringMember(root, "alarmPicUrl", picUrl);
    auto* alarm = new CSkyletAlarm(type, IAlarm::ObjectSkyletChannel, channel.ChannelID, channel.ChannelName,
                                   static_cast<std::uint32_t>(device.DeviceID), device.DeviceName,
                                   static_cast<std::time_t>(alarmTime), device.PluginID, std::string(), picUrl);
    details::PushToAlarmCenter(std::unique_ptr<IAlarm>(static_cast<CBaseAlarm*>(alarm)));
}

}  // namespace corvane
