#pragma once

// One cross-device rule: what on a source device starts it and what it does on
// a target device; and the question one access-control alarm puts to the rules.
// The source part orders the rule cache, so its order decides which rule wins.

#include <string>
#include <tuple>
#include <vector>

namespace CORVANE {

struct CrossDeviceLinkCfgSourceStruct
{
    std::string IdSourceHost;  // device GUID text
    int iProMode = -1;         // 0 event linkage, 1 card linkage, -1 not chosen
    int iMainType = -1;        // 0 device, 1 alarm input, 2 door, 3 card reader
    int iSubType = 0;
    std::string CardNo;
    int iEventSourceID = 0;  // door, card reader or alarm input number
};

struct CrossDeviceLinkCfgTargetStruct
{
    std::string IdTargetHost;
    std::vector<int> LinkAlarmOut;
    std::vector<int> LinkDoorOpen;
    std::vector<int> LinkDoorClose;
    std::vector<int> LinkDoorOpenAlways;
    std::vector<int> LinkDoorCloseAlways;
};

struct CrossDeviceLinkCfgStruct
{
    std::string Id;
    CrossDeviceLinkCfgSourceStruct struSource;
    CrossDeviceLinkCfgTargetStruct struTarget;
};

struct CrossDeviceLinkCfgQueryParam
{
    std::string IdSourceHost;
    int iProMode = 0;    // 0 event query, 1 card query
    int iEventCode = 0;  // device event code
    std::string CardNo;
    int iEventSourceID = 0;
};

// Lexicographic over the fields in declaration order; texts as byte strings.
inline bool operator<(const CrossDeviceLinkCfgSourceStruct& left, const CrossDeviceLinkCfgSourceStruct& right)
{
    return std::tie(left.IdSourceHost, left.iProMode, left.iMainType, left.iSubType, left.CardNo, left.iEventSourceID) <
           std::tie(right.IdSourceHost, right.iProMode, right.iMainType, right.iSubType, right.CardNo,
                    right.iEventSourceID);
}

inline bool operator==(const CrossDeviceLinkCfgSourceStruct& left, const CrossDeviceLinkCfgSourceStruct& right)
{
    return !(left < right) && !(right < left);
}

inline bool operator!=(const CrossDeviceLinkCfgSourceStruct& left, const CrossDeviceLinkCfgSourceStruct& right)
{
    return !(left == right);
}

}  // namespace CORVANE
