#pragma once

// LAN discovery: between DOVRA_Start_V30 and DOVRA_Stop the library reports
// the site's LAN devices (those with a MAC address) to the callback on a
// thread of its own, one report at a time: online at the start (code 1) and
// again on every inquiry (code 4); tests add changed (2) and offline (3)
// reports with dovra::Report. DOVRA_Stop returns once no callback runs, and
// none runs after it.
#include <cstddef>
#include <cstdint>
#include <string>

namespace simsite {
struct DeviceInfo;
}

// What the library tells of one device. Texts are NUL-padded and need not be
// terminated when they fill their field.
struct tagDOVRA_DEVICE_INFO
{
    std::uint8_t byRes1[12];
    char szSerialNO[48];
    char szMAC[20];
    char szIPv4Address[16];
    char szIPv4SubnetMask[16];
    std::uint32_t dwDeviceType;
    std::uint32_t dwPort;
    std::uint32_t dwNumberOfEncoders;  // the device's channels
    std::uint32_t dwNumberOfHardDisk;
    char szDeviceSoftwareVersion[20];
    std::uint8_t byRes2[28];
    char szDSPVersion[20];
    std::uint8_t byRes3[28];
    char szBootTime[24];
    std::uint8_t byRes4[24];
    std::int32_t iResult;  // 1 and 4 online, 2 changed, 3 offline
    char szDevDesc[24];
    std::uint8_t byRes5[24];
    char szIPv4Gateway[16];
    char szIPv6Address[46];
    char szIPv6Gateway[46];
    std::uint8_t byIPv6MaskLen;
    std::uint8_t bySupport;  // IP-version flags
    std::uint8_t byRes6[2];
};
static_assert(offsetof(tagDOVRA_DEVICE_INFO, szSerialNO) == 12 && offsetof(tagDOVRA_DEVICE_INFO, szMAC) == 60 &&
                  offsetof(tagDOVRA_DEVICE_INFO, szIPv4Address) == 80 &&
                  offsetof(tagDOVRA_DEVICE_INFO, szIPv4SubnetMask) == 96 &&
                  offsetof(tagDOVRA_DEVICE_INFO, dwDeviceType) == 112 && offsetof(tagDOVRA_DEVICE_INFO, dwPort) == 116 &&
                  offsetof(tagDOVRA_DEVICE_INFO, dwNumberOfEncoders) == 120 &&
                  offsetof(tagDOVRA_DEVICE_INFO, szDeviceSoftwareVersion) == 128 &&
                  offsetof(tagDOVRA_DEVICE_INFO, szDSPVersion) == 176 &&
                  offsetof(tagDOVRA_DEVICE_INFO, szBootTime) == 224 && offsetof(tagDOVRA_DEVICE_INFO, iResult) == 272 &&
                  offsetof(tagDOVRA_DEVICE_INFO, szDevDesc) == 276 &&
                  offsetof(tagDOVRA_DEVICE_INFO, szIPv4Gateway) == 324 &&
                  offsetof(tagDOVRA_DEVICE_INFO, szIPv6Address) == 340 &&
                  offsetof(tagDOVRA_DEVICE_INFO, szIPv6Gateway) == 386 &&
                  offsetof(tagDOVRA_DEVICE_INFO, byIPv6MaskLen) == 432 &&
                  offsetof(tagDOVRA_DEVICE_INFO, bySupport) == 433 && sizeof(tagDOVRA_DEVICE_INFO) == 436,
              "discovered device: 436 bytes, the report code at 272");

using DOVRA_DEVICE_FIND_CALLBACK = void (*)(const tagDOVRA_DEVICE_INFO* info, void* user);

// 1 when discovery started; 0 for a null callback, a discovery already
// running or a scripted failure.
int DOVRA_Start_V30(DOVRA_DEVICE_FIND_CALLBACK callback, int mode, void* user);
// Asks every device to report again; 0 when discovery is not running.
int DOVRA_SendInquiry();
// 0 when discovery is not running. Must not be called from the callback.
int DOVRA_Stop();

namespace dovra {

// The report a device of the site gives with that code: everything for 1,
// 2 and 4, the serial number alone for 3.
tagDOVRA_DEVICE_INFO DeviceReport(const simsite::DeviceInfo& device, int code);
// Queues a report for the library's thread; false while discovery is not running.
bool Report(const tagDOVRA_DEVICE_INFO& info);
// Waits until every report queued so far has been handed to the callback;
// false while discovery is not running.
bool WaitDelivered();

}  // namespace dovra
