#pragma once

#include <string>

#include "Entity/SiteTreeTest.h"
#include "logical/PublicInterface/GroupManagerDeletage.h"

namespace corvane::test {

// The group tree over the simulated site, read through the group-manager
// delegate, as a plug-in reads it.
class SiteDelegateTest : public SiteTreeTest
{
protected:
    static constexpr const char* kRecorderGUID = "REC-1";
    static constexpr const char* kRecorderName = "Lobby Recorder";

    // A recorder of the maker's with two or three elements of every kind,
    // imported into a group of its own; what the import announced is taken.
    CGroupManager::GroupPtr ImportRecorder()
    {
        simsite::DeviceInfo device = Recorder(kRecorderGUID, kRecorderName, 3, 2);
        device.zones = {{"", 1, "Perimeter"}, {"", 2, "Garden"}};
        device.doors = {{"", 1, "Front"}, {"", 2, "Back"}};
        device.controllers = {{"", 1, "Barrier"}, {"", 2, "Gate"}};
        device.alarmOutputs = {{"", 1, "Siren"}, {"", 2, "Strobe"}};
        EXPECT_TRUE(m_site.AddDevice(device));
        EXPECT_TRUE(ImportMarb(kRecorderGUID));
        Flush();
        m_managerRecorder.Take();
        return Manager().FindGroupByName(kRecorderName);
    }

    CGroupManagerDeletage m_delegate;
};

}  // namespace corvane::test
