#pragma once

#include <string>

#include "SimulatedSite/Site.h"

// The face libraries of a device of the simulated site, as its documents
// describe them (header-only): its capability takes every person field
// (names of at most 32 characters, ID numbers of 8 to 18, the ID types "ID"
// and "passportID"), it has the libraries "Staff" (identifier "1") and
// "Visitors" ("2"), defines six custom fields, the second disabled, and
// library "2" defines two of its own.
namespace corvane::test {

inline constexpr char kFaceLibraryCapability[] =
    "<FaceDataLibraryCap><isSupportFDLib>true</isSupportFDLib><FDRecordData>"
    "<name><maxLen>32</maxLen></name><bornTime/><sex/><province/><city/>"
    "<certificateType>ID,passportID</certificateType>"
    "<certificateNumber><min>8</min><max>18</max></certificateNumber>"
    "<PersonInfoExtend/><phoneNumber/></FDRecordData></FaceDataLibraryCap>";

inline std::string PersonItems(std::initializer_list<std::pair<const char*, bool>> items)
{
    std::string list = "<PersonInfoExtendList>";
    for (const auto& item : items) {
        list += std::string("<PersonInfoExtend><enable>") + (item.second ? "true" : "false") + "</enable><name>" +
                item.first + "</name><value></value></PersonInfoExtend>";
    }
    return list + "</PersonInfoExtendList>";
}

inline void GiveFaceLibraries(simsite::DeviceInfo& device)
{
    device.capabilities["FaceDataLibraryCap"] = kFaceLibraryCapability;
    device.capabilities["FaceCheckIn"] =
        "<FaceCheckIn><Library><id>1</id><name>Staff</name></Library>"
        "<Library><id>2</id><name>Visitors</name></Library></FaceCheckIn>";
    device.capabilities["PersonInfoExtendList"] = PersonItems(
        {{"Dept", true}, {"Room", false}, {"Badge", true}, {"Floor", true}, {"Car", true}, {"Desk", true}});
    device.capabilities["PersonInfoExtendFD:2"] = PersonItems({{"Host", true}, {"Purpose", true}});
}

inline bool GiveFaceLibraries(simsite::CSite& site, const std::string& deviceGUID)
{
    return site.ChangeDevice([&](const simsite::DeviceInfo& device) { return device.guid == deviceGUID; },
                             [](simsite::DeviceInfo& device) { GiveFaceLibraries(device); });
}

}  // namespace corvane::test
