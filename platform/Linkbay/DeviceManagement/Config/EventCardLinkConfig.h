#pragma once

// One event, card or MAC linkage an access-control host stores, read as
// configuration command 4013. Keys: "id" (the link number, selects what is
// read), "model", "subEventType" (the device event code), "eventSourceID",
// "cardNo", "mac", the ten target lists under the names the linkage document
// of command 4012 gives them, and "mainDevBuzzer", "mainDevBuzzerClose",
// "capturePic", "recordVideo", "audioPlayId", "audioPlayMode". A free link
// number answers its "id" alone.

#include <cstdint>
#include <string>

#include "Linkbay/DeviceManagement/Config/PorticoConfig.h"

namespace lbx {

struct EventOrCardLinkageParameters
{
    std::int32_t nLinkNo = 0;  // set before the read
    std::int32_t nLinkMode = 0;  // 0 event, 1 card, 2 MAC linkage
    std::int32_t nReserved = 0;
    std::int32_t nEventCode = 0;
    std::int32_t nEventSourceID = 0;
    std::string strCardNo;
    std::string strMac;
    std::string strAlarmOutsOn;
    std::string strAlarmOutsOff;
    std::string strOpenDoors;
    std::string strCloseDoors;
    std::string strNormalOpenDoors;
    std::string strNormalCloseDoors;
    std::string strReaderBuzzersOn;
    std::string strReaderBuzzersOff;
    std::string strAlarmInsOpen;
    std::string strAlarmInsClose;
    std::int32_t nMainDevBuzzerOn = 0;
    std::int32_t nMainDevBuzzerOff = 0;
    std::int32_t nCapturePic = 0;
    std::int32_t nRecordVideo = 0;
    std::int32_t nAudioPlayId = 0;
    std::int32_t nAudioPlayMode = 0;
};

class CEventCardLinkConfig final : public PorticoFieldConfig<EventOrCardLinkageParameters>
{
public:
    static constexpr int kConfigCmd = 4013;

    CEventCardLinkConfig();
};

}  // namespace lbx
