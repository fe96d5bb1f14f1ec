#pragma once

// Two access-control hosts of capacity kCapacity for the event and card
// linkage documents, manager and pages: what the manager writes lands in the
// site's linkage store, where a test reads it back or makes calls fail.

#include "logical/ACCEventManage/EventCardLink/EventCardLinkStruct.h"
#include "platform/Portico/AccessHostSite.h"

#include <map>
#include <string>

namespace event_card_link_test {

using access_host_test::kHostA;
using access_host_test::kHostB;

inline constexpr int kCapacity = 8;

// A card linkage on reader 1 that opens door 1.
inline ACC::EventCardLinkStruct CardLink(int id, const std::string& cardNo, const std::string& host = kHostA)
{
    ACC::EventCardLinkStruct link;
    link.id = id;
    link.hostId = host;
    link.model = 1;
    link.eventSourceID = 1;
    link.cardNo = cardNo;
    link.openDoors = "1";
    return link;
}

class EventCardLinkSite : public access_host_test::AccessHostSite
{
protected:
    void SetUp() override
    {
        Site().Reset();
        for (const auto& [guid, login] : {std::pair<const char*, int>{kHostA, 11}, {kHostB, 12}}) {
            simsite::DeviceInfo host = access_host_test::AccessHost(guid, login);
            host.accessLinkage.capacity = kCapacity;
            ASSERT_TRUE(Site().AddDevice(host));
        }
        Portico::Portico_SetCallTimeout(0);
    }

    static simsite::CHostLinkages& Linkages() { return Hosts().Linkages(); }
    // What the host stores now, by link number.
    static std::map<int, simsite::ParamSet> Stored(const std::string& host = kHostA)
    {
        return Linkages().Stored(*Site().FindDeviceByGUID(host));
    }
    static std::size_t Writes() { return Site().GetCalls("Portico_SetDevConfig").size(); }
};

}  // namespace event_card_link_test
