#pragma once

// The two IAlarm parts of an alarm class with an extension interface must
// answer alike, whichever part a reader holds.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "logical/PublicInterface/IAlarm.h"

namespace corvane::test {

// Every IAlarm answer of the two parts must agree; the extension kind too
// unless the class gives each part its own.
inline void ExpectPartsAgree(const IAlarm& basePart, const IAlarm& extensionPart, bool sameExtensionKind = true)
{
    using Probe = std::function<std::string(const IAlarm&)>;
    const std::pair<const char*, Probe> probes[] = {
        {"object type", [](const IAlarm& a) { return std::to_string(a.GetObjectType()); }},
        {"object ID", [](const IAlarm& a) { return std::to_string(a.GetObjectID()); }},
        {"object GUID", [](const IAlarm& a) { return a.GetObjectGUID(); }},
        {"object name", [](const IAlarm& a) { return a.GetObjectName(); }},
        {"alarm ID", [](const IAlarm& a) { return std::to_string(a.GetAlarmID()); }},
        {"alarm type", [](const IAlarm& a) { return std::to_string(a.GetAlarmType()); }},
        {"device GUID", [](const IAlarm& a) { return a.GetAbstrctDeviceGUID(); }},
        {"device ID", [](const IAlarm& a) { return std::to_string(a.GetAbstrctDeviceID()); }},
        {"device name", [](const IAlarm& a) { return a.GetDeviceName(); }},
        {"category", [](const IAlarm& a) { return std::to_string(a.GetDeviceCategory()); }},
        {"plug-in", [](const IAlarm& a) { return a.GetPluginID(); }},
        {"occurred", [](const IAlarm& a) { return std::to_string(a.GetOccurredTime()); }},
        {"disks", [](const IAlarm& a) { return a.GetRelatedHDDNames(); }},
        {"camera", [](const IAlarm& a) { return std::to_string(a.GetCameraID()); }},
        {"URL type", [](const IAlarm& a) { return std::to_string(a.GetAlarmPictureUrlType()); }},
        {"picture", [](const IAlarm& a) { return std::to_string(a.GetAlarmPicID()); }},
        {"second picture", [](const IAlarm& a) { return std::to_string(a.GetAlarmPicID2()); }},
        {"fire scan", [](const IAlarm& a) { return std::to_string(a.GetFireScanWaitMode()); }},
        {"pulse",
         [](const IAlarm& a) { return std::to_string(reinterpret_cast<std::uintptr_t>(a.GetLastAlarmPulse())); }},
        {"details",
         [](const IAlarm& a) { return std::to_string(reinterpret_cast<std::uintptr_t>(a.GetAlarmDetails())); }},
    };
    for (const auto& [what, probe] : probes)
        EXPECT_EQ(probe(basePart), probe(extensionPart)) << what;
    if (sameExtensionKind) {
        EXPECT_EQ(basePart.GetExtensionKind(), extensionPart.GetExtensionKind()) << "extension kind";
    }
}

}  // namespace corvane::test
