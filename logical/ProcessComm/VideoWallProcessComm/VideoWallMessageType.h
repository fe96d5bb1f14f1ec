#pragma once

// The kinds of the messages exchanged with the video-wall client, one number
// space for requests and replies.

namespace Corvane {

enum VideoWallMessageType
{
    kACSAlarmRequest = 0,        // "acs_alarm"
    kACSHeartbeatRequest = 1,    // "acs_heartbeat"
    kHasSurperAdminReply = 2,    // "has_surper_admin"
    kIsSurperAdminReply = 3,     // "is_surper_admin"
    kRegisterSurperAdminReply = 4,  // "register_surper_admin"
    kTransferDataReply = 5,      // "transfer_data_to_videowall"
    kACSDeviceInfoReply = 6,     // "get_acs_data"
    kACSDeviceDetailReply = 7,   // "get_acs_detail_data"
};

}  // namespace Corvane
