// The network settings of CDeviceCfgBusiness: addresses and bonding, RTSP,
// DDNS, NTP, e-mail, Wi-Fi, FTP, PoE and SNMP.
#include "ui/RecordSchedule/DeviceCfgBusiness.h"

#include "NuvexSDK/NuvexSDK.h"
#include "ui/RecordSchedule/DeviceCfgBusinessShared.h"
#include "ui/RecordSchedule/ParameterAccess.h"

namespace Corvane {

using namespace device_cfg_business;

namespace {

// A write of the caller's record with its size word set first.
template <class Record>
int SetSizedBlock(int loginID, std::uint32_t command, int channel, Record* record)
{
    if (loginID < 0 || !record)
        return -1;
    return parameter_access::WriteRecord(loginID, command, channel, record);
}

}  // namespace

int CDeviceCfgBusiness::GetNetParameters(int loginID, NVX_NETCFG_V30* record)
{
    return GetBlock(loginID, 1000, kWholeDevice, record);
}

int CDeviceCfgBusiness::SetNetParameters(int loginID, NVX_NETCFG_V30* record)
{
    return SetBlock(loginID, 1001, kWholeDevice, record);
}

int CDeviceCfgBusiness::GetRtspParameters(int loginID, NVX_RTSPCFG* record)
{
    const int result = GetByCall(loginID, record, [loginID](NVX_RTSPCFG* buffer) {
        return NVX_GetRtspConfig(loginID, 0, buffer, sizeof(NVX_RTSPCFG));
    });
    return OrSdkError(loginID, record, result);
}

int CDeviceCfgBusiness::SetRtspPatameters(int loginID, NVX_RTSPCFG* record)
{
    if (loginID < 0 || !record)
        return -1;
    return NVX_SetRtspConfig(loginID, 0, record, sizeof(NVX_RTSPCFG)) ? 0 : SdkError();
}

int CDeviceCfgBusiness::GetNetBondingParameters(int loginID, tagNVX_NETWORK_BONDING* record)
{
    return GetBlock(loginID, 1254, kWholeDevice, record);
}

int CDeviceCfgBusiness::SetNetBondingParameters(int loginID, tagNVX_NETWORK_BONDING* record)
{
    return SetBlock(loginID, 1255, kWholeDevice, record);
}

int CDeviceCfgBusiness::GetMutilNetParameters(int loginID, NVX_NETCFG_MULTI* record)
{
    return GetBlock(loginID, 1161, kWholeDevice, record);
}

int CDeviceCfgBusiness::SetMutilNetParameters(int loginID, NVX_NETCFG_MULTI* record)
{
    return SetBlock(loginID, 1162, kWholeDevice, record);
}

int CDeviceCfgBusiness::GetMultiNetParameters(int loginID, NVX_NETCFG_MULTI* record)
{
    return GetMutilNetParameters(loginID, record);
}

int CDeviceCfgBusiness::SetMultiNetParameters(int loginID, NVX_NETCFG_MULTI* record)
{
    return SetMutilNetParameters(loginID, record);
}

int CDeviceCfgBusiness::GetDDNSParameters(int loginID, NVX_DDNSPARA_V30* record)
{
    return OrSdkError(loginID, record, GetBlock(loginID, 1010, kWholeDevice, record));
}

int CDeviceCfgBusiness::SetDDNSParameters(int loginID, NVX_DDNSPARA_V30* record)
{
    return OrSdkError(loginID, record, SetBlock(loginID, 1011, kWholeDevice, record));
}

int CDeviceCfgBusiness::GetNTPParameters(int loginID, NVX_NTPPARA* record)
{
    return OrSdkError(loginID, record, GetBlock(loginID, 224, kWholeDevice, record));
}

int CDeviceCfgBusiness::SetNTPParameters(int loginID, NVX_NTPPARA* record)
{
    return OrSdkError(loginID, record, SetBlock(loginID, 225, kWholeDevice, record));
}

int CDeviceCfgBusiness::GetEmailParameters(int loginID, NVX_EMAILCFG_V30* record)
{
    return OrSdkError(loginID, record, GetBlock(loginID, 1012, kWholeDevice, record));
}

int CDeviceCfgBusiness::SetEmailParameters(int loginID, NVX_EMAILCFG_V30* record)
{
    return OrSdkError(loginID, record, SetSizedBlock(loginID, 1013, kWholeDevice, record));
}

int CDeviceCfgBusiness::GetWifiParameters(int loginID, tagNVX_WIFI_CFG* record)
{
    return OrSdkError(loginID, record, GetBlock(loginID, 307, kWholeDevice, record));
}

int CDeviceCfgBusiness::SetWifiParameters(int loginID, tagNVX_WIFI_CFG* record)
{
    return OrSdkError(loginID, record, SetSizedBlock(loginID, 306, kWholeDevice, record));
}

int CDeviceCfgBusiness::GetWifiWorkModeParameters(int loginID, tagNVX_WIFI_WORKMODE* record)
{
    return GetBlock(loginID, 309, kWholeDevice, record);
}

int CDeviceCfgBusiness::SetWifiWorkModeParameters(int loginID, tagNVX_WIFI_WORKMODE* record)
{
    return SetSizedBlock(loginID, 308, kWholeDevice, record);
}

int CDeviceCfgBusiness::GetWifiListParameters(int loginID, tagNVX_AP_INFO_LIST* record)
{
    return GetBlock(loginID, 305, kWholeDevice, record);
}

int CDeviceCfgBusiness::GetFTPParameters(int loginID, NVX_FTPCFG* record)
{
    return OrSdkError(loginID, record, GetBlock(loginID, 134, kWholeDevice, record));
}

int CDeviceCfgBusiness::SetFTPParameters(int loginID, NVX_FTPCFG* record)
{
    return OrSdkError(loginID, record, SetBlock(loginID, 135, kWholeDevice, record));
}

int CDeviceCfgBusiness::GetPoeParameters(int loginID, NVX_POE_CFG* record)
{
    return GetBlock(loginID, 6114, kWholeDevice, record);
}

int CDeviceCfgBusiness::SetPoeParameters(int loginID, NVX_POE_CFG* record)
{
    return SetBlock(loginID, 6115, kWholeDevice, record);
}

int CDeviceCfgBusiness::GetSNMPParameters(int loginID, tagNVX_SNMPCFG_V30* record)
{
    return OrSdkError(loginID, record, GetBlock(loginID, 1114, kWholeDevice, record));
}

int CDeviceCfgBusiness::SetSNMPParameters(int loginID, tagNVX_SNMPCFG_V30* record)
{
    return OrSdkError(loginID, record, SetBlock(loginID, 1115, kWholeDevice, record));
}

int CDeviceCfgBusiness::GetSecondFTPParameters(int loginID, NVX_FTPCFG* record)
{
    return OrSdkError(loginID, record, GetBlock(loginID, 6103, kWholeDevice, record));
}

int CDeviceCfgBusiness::SetSecondFTPParameters(int loginID, NVX_FTPCFG* record)
{
    return OrSdkError(loginID, record, SetBlock(loginID, 6104, kWholeDevice, record));
}

}  // namespace Corvane
