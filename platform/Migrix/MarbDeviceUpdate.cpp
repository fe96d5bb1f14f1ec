#include "Migrix/MarbDeviceUpdate.h"

#include <vector>

#include "SimulatedSite/Site.h"

namespace Migrix {

namespace {

simsite::Outcome CallSite(const char* operation, std::vector<std::string> arguments = {})
{
    return simsite::CSite::Instance()->Call(std::string("CMarbDeviceUpdate::") + operation, std::move(arguments));
}

}  // namespace

bool CMarbDeviceUpdate::CanUpdate() const
{
    const simsite::Outcome outcome = CallSite("CanUpdate");
    return !outcome.succeed && outcome.errorCode == kEarlierVersionFound;
}

bool CMarbDeviceUpdate::UpdateEntityDB(const std::string& path)
{
    return CallSite("UpdateEntityDB", {path}).succeed;
}

bool CMarbDeviceUpdate::UpdateLocalDB(const std::string& path)
{
    return CallSite("UpdateLocalDB", {path}).succeed;
}

bool CMarbDeviceUpdate::UpdateSystemDB(const std::string& path)
{
    return CallSite("UpdateSystemDB", {path}).succeed;
}

void CMarbDeviceUpdate::ClearCache()
{
    CallSite("ClearCache");
}

}  // namespace Migrix
