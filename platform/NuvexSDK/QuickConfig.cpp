// Quick configurations read the site's scripted state codes, one a read; their
// handles lie in a range of their own, apart from the other subscriptions.
#include "NuvexSDK/QuickConfig.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/RemoteConfig.h"
#include "NuvexSDK/SdkCall.h"
#include "SimulatedSite/Site.h"

namespace nvx::details {

namespace quick_config {

constexpr int kFirstHandle = 0x40000000;

struct Run
{
    std::vector<std::uint32_t> states;
    std::size_t next = 0;
};

std::mutex g_mutex;
std::map<int, Run> g_runs;
int g_nextHandle = kFirstHandle;

}  // namespace quick_config

int StartQuickConfig(int loginID)
{
    using namespace quick_config;
    const std::optional<simsite::DeviceInfo> device = AnsweringDevice(loginID, NVX_SET_STORAGE_QUICK_CONFIG);
    if (!device)
        return -1;
    std::lock_guard<std::mutex> lock(g_mutex);
    const int handle = g_nextHandle++;
    g_runs[handle] = {simsite::CSite::Instance()->GetQuickConfigStates(device->guid), 0};
    return handle;
}

bool StopQuickConfig(int handle)
{
    std::lock_guard<std::mutex> lock(quick_config::g_mutex);
    return quick_config::g_runs.erase(handle) != 0;
}

}  // namespace nvx::details

bool NVX_GetRemoteConfigState(int handle, std::uint32_t* state)
{
    using namespace nvx::details;
    if (!BeginCall(__func__, {std::to_string(handle)}))
        return false;
    if (!state)
        return Fail(NVX_ERR_PARAMETER);
    std::lock_guard<std::mutex> lock(quick_config::g_mutex);
    const auto found = quick_config::g_runs.find(handle);
    if (found == quick_config::g_runs.end())
        return Fail(NVX_ERR_UNKNOWN_HANDLE);
    quick_config::Run& run = found->second;
    *state = run.states[std::min(run.next, run.states.size() - 1)];
    if (run.next + 1 < run.states.size())
        ++run.next;
    return true;
}
