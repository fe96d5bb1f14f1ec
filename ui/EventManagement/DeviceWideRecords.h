#pragma once

// The device-wide records the event pages read with a device before they
// list its alarm outputs: the device record, the IP channel groups that name
// IP outputs, and the local and IP output settings. Read on the worker; the
// counts are the device's and are bounded by the records.

#include <vector>

#include <QString>

#include "NuvexSDK/DeviceParameterRecords.h"
#include "NuvexSDK/EventRecords.h"

class CCheckTableWidget;

namespace Corvane {
class CDeviceCfgBusiness;
}

struct DeviceWideRecords
{
    static constexpr int kLocalOutputs = 32;
    static constexpr int kOutputRecords = 96;
    static constexpr int kOutputMarks = 4128;  // 32 local + 64 groups of 64 IP outputs

    NVX_DEVICECFG_V40 device{};
    std::vector<tagNVX_IPPARACFG_V40> ipGroups;
    NVX_ALARMOUTCFG_V30 outputs[kOutputRecords]{};
    tagNVX_IPALARMOUTCFG_V40 ipOutputs{};

    void Reset();
    // Reads everything for the login, at most maxGroups IP channel groups;
    // false, with the SDK's error in ipGroupError and no IP groups, when
    // group 0 could not be read.
    bool Read(Corvane::CDeviceCfgBusiness& access, int loginID, int maxGroups, int& ipGroupError);

    bool LocalOutputRead(int index) const;
    int IPOutputCount() const;
    QString IPOutputName(int index) const;
    // An entry of the older IP output list, named from IP channel group 0.
    QString OlderIPOutputName(const NVX_IPALARMOUTINFO& entry) const;
    // One row per output the device has: "A->n" for local output n (data
    // n - 1), the IP output's name for IP output k (data 32 + k); unchecked.
    void AddOutputRows(CCheckTableWidget& table) const;
};
