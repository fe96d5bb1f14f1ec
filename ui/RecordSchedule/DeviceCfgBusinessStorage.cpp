// The disks and arrays of CDeviceCfgBusiness: disks and disk groups, NFS and
// network disks, quotas, RAID arrays, virtual disks and adapters, eSATA.
#include "ui/RecordSchedule/DeviceCfgBusiness.h"

#include <algorithm>
#include <memory>

#include "NuvexSDK/NuvexSDK.h"
#include "ui/RecordSchedule/DeviceCfgBusinessShared.h"
#include "ui/RecordSchedule/ParameterAccess.h"

namespace Corvane {

using namespace device_cfg_business;

namespace {

using parameter_access::ReadRecord;

constexpr std::uint32_t kGetHD = 1054;
constexpr std::uint32_t kGetHDGroup = 1056;
// The limit of the device's own count, which is outside input.
constexpr std::uint32_t kMaxHDGroups = 16;

}  // namespace

int CDeviceCfgBusiness::GetHDParameters(int loginID, NVX_HDCFG* record)
{
    return GetBlock(loginID, kGetHD, kWholeDevice, record);
}

int CDeviceCfgBusiness::SetHDParameters(int loginID, NVX_HDCFG* record)
{
    return SetBlock(loginID, 1055, kWholeDevice, record);
}

int CDeviceCfgBusiness::GetNFSParameters(int loginID, NVX_NFSCFG* record)
{
    return GetBlock(loginID, 230, kWholeDevice, record);
}

int CDeviceCfgBusiness::SetNFSParameters(int loginID, NVX_NFSCFG* record)
{
    return SetBlock(loginID, 231, kWholeDevice, record);
}

int CDeviceCfgBusiness::GetHDGroupParameters(int loginID, std::list<tagNVX_HDGROUP_CFG_V40>& groups)
{
    if (loginID < 0)
        return -1;
    auto buffer = std::make_unique<tagNVX_HDGROUP_CFG_V40>();
    if (ReadRecord(loginID, kGetHDGroup, 0, buffer.get()) != 0)
        return -1;
    groups.push_back(*buffer);
    // The count is the device's answer: at most the groups a device can have.
    const std::uint32_t count = std::min<std::uint32_t>(buffer->dwMaxHDGroupNum, kMaxHDGroups);
    for (std::uint32_t group = 0; group < count; ++group) {
        *buffer = tagNVX_HDGROUP_CFG_V40{};
        if (ReadRecord(loginID, kGetHDGroup, static_cast<int>(group), buffer.get()) != 0)
            return -1;
        groups.push_back(*buffer);
    }
    return 0;
}

int CDeviceCfgBusiness::SetHDGroupParameters(int loginID, int group, tagNVX_HDGROUP_CFG_V40* record)
{
    return SetBlock(loginID, 6193, group, record);
}

int CDeviceCfgBusiness::GetDrawFrameDiskQuota(int loginID, tagNVX_DRAWFRAME_DISK_QUOTA_CFG* record)
{
    return GetBlock(loginID, 6109, kWholeDevice, record);
}

int CDeviceCfgBusiness::SetDrawFrameDiskQuota(int loginID, tagNVX_DRAWFRAME_DISK_QUOTA_CFG* record)
{
    return SetBlock(loginID, 6110, kWholeDevice, record);
}

int CDeviceCfgBusiness::GetNetDiskParameters(int loginID, tagNVX_NET_DISKCFG* record)
{
    return GetBlock(loginID, 1038, kWholeDevice, record);
}

int CDeviceCfgBusiness::SetNetDiskParameters(int loginID, tagNVX_NET_DISKCFG* record)
{
    return SetBlock(loginID, 1039, kWholeDevice, record);
}

int CDeviceCfgBusiness::GetArrayPhysicalDiskParameters(int loginID, tagNVX_PHY_DISK_LIST* record)
{
    return GetByCall<true>(loginID, record,
                           [loginID](tagNVX_PHY_DISK_LIST* buffer) { return NVX_GetPDList(loginID, buffer); });
}

int CDeviceCfgBusiness::GetArrayParameters(int loginID, tagNVX_ARRAY_LIST* record)
{
    return GetByCall<true>(loginID, record, [loginID](tagNVX_ARRAY_LIST* buffer) { return NVX_GetArrayList(loginID, buffer); });
}

int CDeviceCfgBusiness::GetVirtualDiskParameters(int loginID, tagNVX_VD_LIST* record)
{
    return GetByCall<true>(loginID, record, [loginID](tagNVX_VD_LIST* buffer) { return NVX_GetVDList(loginID, buffer); });
}

int CDeviceCfgBusiness::GetAdapterParameters(int loginID, tagNVX_RAID_ADAPTER_INFO* record)
{
    return GetByCall<true>(
        loginID, record,
        [loginID](tagNVX_RAID_ADAPTER_INFO* buffer) {
            std::uint32_t returned = 0;
            return NVX_GetDVRConfig(loginID, 1134, kWholeDevice, buffer, sizeof(*buffer), &returned);
        });
}

int CDeviceCfgBusiness::SetAdapterParameters(int loginID, tagNVX_RAID_ADAPTER_INFO* record)
{
    return SetBlock(loginID, 1135, kWholeDevice, record);
}

int CDeviceCfgBusiness::GetArrayAllocParameters(int loginID, int array, tagNVX_ARRAY_SPACE_ALLOC_INFO* record)
{
    return GetByCall(loginID, record, [loginID, array](tagNVX_ARRAY_SPACE_ALLOC_INFO* buffer) {
        return NVX_GetArraySpaceAlloc(loginID, array, buffer);
    });
}

int CDeviceCfgBusiness::GetDiskRaidInfo(int loginID, tagNVX_DISK_RAID_INFO* record)
{
    return GetByCall<true>(
        loginID, record,
        [loginID](tagNVX_DISK_RAID_INFO* buffer) {
            std::uint32_t returned = 0;
            return NVX_GetDVRConfig(loginID, 6001, kWholeDevice, buffer, sizeof(*buffer), &returned);
        });
}

int CDeviceCfgBusiness::SetDiskRaidInfo(int loginID, tagNVX_DISK_RAID_INFO* record)
{
    return SetBlock(loginID, 6002, kWholeDevice, record);
}

int CDeviceCfgBusiness::GetESATAminiSASCfg(int loginID, tagNVX_ESATA_MINISAS_USAGE* record)
{
    return GetBlock(loginID, 6120, kWholeDevice, record);
}

int CDeviceCfgBusiness::SetESATAminiSASCfg(int loginID, tagNVX_ESATA_MINISAS_USAGE* record)
{
    return SetBlock(loginID, 6121, kWholeDevice, record);
}

}  // namespace Corvane
