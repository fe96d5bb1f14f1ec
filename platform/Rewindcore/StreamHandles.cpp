#include "Rewindcore/StreamHandles.h"

#include <map>
#include <mutex>

namespace Rewindcore {

namespace {

std::mutex g_streamMutex;
std::map<int, std::string> g_streams;
int g_nextStream = 1;

}  // namespace

int OpenStreamHandle(const std::string& channelGUID)
{
    std::lock_guard<std::mutex> lock(g_streamMutex);
    const int handle = g_nextStream++;
    g_streams[handle] = channelGUID;
    return handle;
}

void CloseStreamHandle(int handle)
{
    std::lock_guard<std::mutex> lock(g_streamMutex);
    g_streams.erase(handle);
}

std::optional<std::string> ChannelOfStream(int handle)
{
    std::lock_guard<std::mutex> lock(g_streamMutex);
    const auto it = g_streams.find(handle);
    return it == g_streams.end() ? std::nullopt : std::optional<std::string>(it->second);
}

}  // namespace Rewindcore
