#pragma once

#include <cstdint>
#include <string>

#include "logical/PublicInterface/BaseObserver.h"

namespace corvane {

// Told about changes of one region node: renames on the notify loop, element
// state changes on the plug-in thread that reported them. The kinds differ
// from an alarm input's: here 2 is the state change and 3 the rename.
class IRegionObserver : public IBaseObserver
{
public:
    enum Kind : std::int32_t
    {
        kOnline = 0,
        kOffline = 1,
        // value is the element's, passed on unchanged.
        kStateChanged = 2,
        // value is the region number.
        kNameChanged = 3,
    };

    struct Param
    {
        std::uint32_t regionID = 0;
        std::int32_t kind = kOnline;
        // Only kNameChanged fills it.
        std::string name;
        std::int32_t value = -1;
        std::int32_t regionType = -1;
    };

    virtual void UpdateRegionState(const Param& param) = 0;
};

}  // namespace corvane
