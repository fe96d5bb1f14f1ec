#pragma once

#include <string>

#include "SimulatedSite/SiteRecords.h"

namespace corvane::test {

// A door, card reader, input or output of a simulated device, by GUID,
// number and name; the rest as the site defaults it.
inline simsite::ElementInfo SiteElement(const std::string& guid, int number, const std::string& name)
{
    simsite::ElementInfo element;
    element.guid = guid;
    element.number = number;
    element.name = name;
    return element;
}

}  // namespace corvane::test
