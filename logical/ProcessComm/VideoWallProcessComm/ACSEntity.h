#pragma once

// One door, card reader, alarm input or zone input of an access-control
// device, as the video-wall client lists it.

#include <cstdint>
#include <string>

namespace Corvane {

struct ACSEntity
{
    ACSEntity() = default;
    explicit ACSEntity(const std::string& document) { Parse(document); }

    // Valid once an ID, a parent ID or a name is read; a number alone is not enough.
    void Parse(const std::string& document);

    bool bValid = false;
    std::string strID;
    std::string strParentID;
    std::string strName;
    std::int32_t nNo = 0;
};

}  // namespace Corvane
