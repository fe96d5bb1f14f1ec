#pragma once

// What the site's source files share; not for other classes.
#include "SimulatedSite/SiteRecords.h"

namespace simsite {
namespace site_shared {

// Visits every element of a device, const or not, kind by kind.
template <class Device, class Visit>
void ForEachElement(Device& device, Visit visit)
{
    for (ElementKind kind : kElementKinds) {
        for (auto& element : device.Elements(kind))
            visit(kind, element);
    }
}

}  // namespace site_shared
}  // namespace simsite
