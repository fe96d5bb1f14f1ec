#pragma once

#include <string>
#include <vector>

#include <json/value.h>

#include "SimulatedSite/SiteRecords.h"

namespace simsite {

class CAccessCards;

// The document's "persons": [ { "id", "name" } ] and an access-control
// host's "cards": [ { "id", "cardNo", "person" } ], "cardNo" required, "id"
// the host's GUID and the card's position when left out, "person" the
// holder's identifier (empty: nobody holds it). A wrong entry, or a card of a
// host without GUID, is logged and left out; the rest loads all the same.
void ReadAccessCards(CAccessCards& cards, const Json::Value& root, const std::vector<DeviceInfo>& devices,
                     const std::vector<Json::Value>& items, const std::vector<std::string>& wheres,
                     const std::string& origin);

}  // namespace simsite
