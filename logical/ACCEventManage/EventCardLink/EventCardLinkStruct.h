#pragma once

// One event, card or MAC linkage an access-control host stores: its source
// and the actions on the host it triggers. Target texts are decimal target
// numbers separated by "," (the linkage tables write them).

#include <cstdint>
#include <string>

namespace ACC {

struct EventCardLinkStruct
{
    std::int32_t id = 1;  // link number on the host, 1 to its capacity
    std::string hostId;   // GUID of the host
    std::int32_t model = -1;  // 0 event, 1 card, 2 MAC linkage; -1 none chosen
    std::int32_t eventSourceID = 0;  // door, card reader, alarm input or zone, from 1
    std::string cardNo;
    std::string mac;
    std::int32_t mainEventType = 0;
    std::int32_t subType = 0;
    std::int32_t subEventType = 0;  // the device event code of the pair above
    bool mainDevBuzzer = false;
    bool mainDevBuzzerClose = false;
    bool capturePic = false;
    bool recordVideo = false;
    bool audioPlayEnable = false;  // the page's switch; never sent to the host
    std::int32_t audioPlayId = 0;
    std::int32_t audioPlayMode = 0;
    std::string readerBuzzers;
    std::string readerBuzzersClose;
    std::string alarmOuts;
    std::string alarmOutsClose;
    std::string openDoors;
    std::string closeDoors;
    std::string normalOpens;
    std::string normalCloses;
    std::string alarmIns;
    std::string alarmInsClose;
};

}  // namespace ACC
