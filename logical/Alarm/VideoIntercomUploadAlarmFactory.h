#pragma once

#include <cstdint>
#include <string>

#include "NuvexSDK/DeviceEventRecords.h"
#include "logical/Alarm/BaseAlarmFactory.h"

namespace corvane {

// Command 0x1132: an event of a video-intercom station (unlocks and others).
// Takes a buffer holding at least the 568-byte record and stores its picture
// at once; raises an upload alarm on the station's first channel with the
// picture, or for event kind 2 a device-information alarm, which shows no
// picture: that one is given back.
class CVideoIntercomUploadAlarmFactory final : public CBaseAlarmFactory
{
public:
    struct RawVideoIntercomUploadAlarm
    {
        std::int32_t command = 0;
        NVX_ALARMER alarmer{};
        tagNVX_VIDEO_INTERCOM_EVENT report{};
        std::uint32_t picID = 0xFFFFFFFF;
    };
    using CVideoIntercomUploadAlarmTask = CAlarmFactoryTask<RawVideoIntercomUploadAlarm>;

    // Larger pictures are left out, logged.
    static constexpr std::uint32_t kMaxPictureBytes = 0xC00000;

    void ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length) override;

private:
    void ProduceEIT(const RawVideoIntercomUploadAlarm& raw);
};

namespace details {

// Kind 1: "unlock kind_source"; kind 2: the event's text; empty otherwise.
std::string GetEventInfo(const tagNVX_VIDEO_INTERCOM_EVENT& report);

}  // namespace details

}  // namespace corvane
