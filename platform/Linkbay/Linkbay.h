#pragma once

#include <cstdint>

// The device-access layer: it carries device alarms, alarm-panel reports and
// access-control events to the client and runs the client's device-registration
// servers. In this stand-in every call is journalled in the simulated device
// site and takes the outcome a test scripted for it.
namespace lbx {

struct LinkbayInitParam
{
    std::int32_t language = 0;  // the client's language
    std::int32_t cmsPort = 0;   // port of the client's Tethra CMS registration server
    std::int32_t amsPort = 0;   // port of its Tethra AMS registration server
};

bool LinkbayInit(const LinkbayInitParam& param);
bool LinkbayUnInit();

}  // namespace lbx
