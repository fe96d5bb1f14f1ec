#include "logical/NetworkComm/StorageServerStateData.h"

#include <memory>

#include "NuvexSDK/NuvexSDK.h"
#include "logical/NetworkComm/StorageServerError.h"

namespace corvane {

static_assert(StorageServerStateData::kChannels == NVX_MAX_CHANNELS_V30, "one element per channel entry");

void StorageServerStateData::RequestStorageServerStateData(StorageServerStateData& data, UserID loginID)
{
    const auto state = std::make_unique<NVX_WORKSTATE_V30>();
    if (!NVX_GetDVRWorkState_V30(loginID, state.get())) {
        details::TakeSDKError(data.ErrorKind, data.ErrorCode);
        return;
    }
    for (const NVX_DISK_STATE& disk : state->disks) {
        data.TotalCapacity += disk.volume;
        data.FreeSpace += disk.freeSpace;
    }
    for (std::size_t i = 0; i < kChannels; ++i) {
        const NVX_CHANNEL_STATE_V30& channel = state->channels[i];
        data.RecordState[i] = channel.recordState;
        data.SignalState[i] = channel.signalState;
        data.HardwareState[i] = channel.hardwareState;
        data.LinkCount[i] = static_cast<std::int32_t>(channel.linkCount);
        data.IPLinkCount[i] = static_cast<std::int32_t>(channel.ipLinkCount);
    }
}

}  // namespace corvane
