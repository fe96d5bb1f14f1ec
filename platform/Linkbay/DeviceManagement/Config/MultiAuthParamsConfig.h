#pragma once

// The multi-authentication parameters of one door of an access-control host,
// read and written as configuration command 4021. Keys: "doorNo" and
// "groupNo" (select what is read), "remoteVerifyTimeout".

#include <cstdint>

#include "Linkbay/DeviceManagement/Config/PorticoConfig.h"

namespace lbx {

struct MultiAuthConfigParameters
{
    std::int32_t nDoorNo = 0;    // the door's number on the host
    std::int32_t nGroupNo = 0;   // the authentication group; 0 for the door's own setting
    std::int32_t nTimeout = 10;  // seconds the operator has to answer a remote verification
};

class CMultiAuthParamsConfig final : public PorticoFieldConfig<MultiAuthConfigParameters>
{
public:
    static constexpr int kConfigCmd = 4021;

    CMultiAuthParamsConfig();
};

}  // namespace lbx
