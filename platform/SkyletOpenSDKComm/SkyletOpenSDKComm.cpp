#include "SkyletOpenSDKComm/SkyletOpenSDKComm.h"

#include "SimulatedSite/Site.h"

namespace SkyletOpenSDKComm {

bool NetSkyletLoadLib(const char* directory)
{
    return simsite::CSite::Instance()->Call(__func__, {directory ? directory : "null"}).succeed;
}

bool NetSkyletUnloadLib()
{
    return simsite::CSite::Instance()->Call(__func__, {}).succeed;
}

}  // namespace SkyletOpenSDKComm
