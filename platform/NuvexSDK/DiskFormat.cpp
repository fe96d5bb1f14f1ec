#include <string>

#include "NuvexSDK/RecorderRecords.h"
#include "NuvexSDK/SdkCall.h"
#include "SimulatedSite/Site.h"

using nvx::details::BeginCall;
using nvx::details::Fail;
using nvx::details::FailHandle;
using nvx::details::PointerText;

namespace {

simsite::CDiskFormats& Formats()
{
    return simsite::CSite::Instance()->DiskFormats();
}

}  // namespace

int NVX_FormatDisk(int loginID, int diskNumber)
{
    if (!BeginCall(__func__, {std::to_string(loginID), std::to_string(diskNumber)}))
        return -1;
    const std::optional<simsite::DeviceInfo> device = simsite::CSite::Instance()->FindDevice(loginID);
    if (!device)
        return FailHandle(NVX_ERR_UNKNOWN_LOGIN);
    if (diskNumber < 0 || diskNumber >= NVX_MAX_DISKS_V30)
        return FailHandle(NVX_ERR_PARAMETER);
    if (const std::uint32_t refusal = Formats().Refusal(device->guid, diskNumber))
        return FailHandle(refusal);
    return Formats().Start(device->guid, diskNumber);
}

bool NVX_GetFormatProgress(int handle, int* currentDisk, int* position, int* status)
{
    if (!BeginCall(__func__, {std::to_string(handle), PointerText(currentDisk), PointerText(position),
                              PointerText(status)})) {
        return false;
    }
    if (!currentDisk || !position || !status)
        return Fail(NVX_ERR_PARAMETER);
    const std::optional<simsite::FormatProgress> progress = Formats().Poll(handle);
    if (!progress)
        return Fail(NVX_ERR_UNKNOWN_HANDLE);
    *currentDisk = progress->disk;
    *position = progress->step.position;
    *status = progress->step.status;
    return true;
}

bool NVX_CloseFormatHandle(int handle)
{
    if (!BeginCall(__func__, {std::to_string(handle)}))
        return false;
    return Formats().Close(handle) || Fail(NVX_ERR_UNKNOWN_HANDLE);
}
