#include "libFoundry/DataFolderWrites.h"

#include <algorithm>
#include <array>
#include <mutex>

namespace Foundry {

namespace {

// One for each Writer.
constexpr std::size_t kWriters = 5;

struct Watch
{
    std::mutex mutex;
    std::array<bool, kWriters> failing{};
    std::string reason;  // of the writer that failed first
    CDataFolderWrites::Listener listener;

    bool AnyFails() const { return std::find(failing.begin(), failing.end(), true) != failing.end(); }
};

// Never destroyed: writers may still tell while the process ends.
Watch& TheWatch()
{
    static Watch* const watch = new Watch;
    return *watch;
}

}  // namespace

void CDataFolderWrites::SetListener(Listener listener)
{
    Watch& watch = TheWatch();
    std::lock_guard<std::mutex> lock(watch.mutex);
    watch.listener = std::move(listener);
    if (watch.listener && watch.AnyFails())
        watch.listener(false, watch.reason);
}

void CDataFolderWrites::Tell(Writer writer, bool writable, const std::string& reason)
{
    Watch& watch = TheWatch();
    std::lock_guard<std::mutex> lock(watch.mutex);
    const bool failed = watch.AnyFails();
    watch.failing[static_cast<std::size_t>(writer)] = !writable;
    const bool fails = watch.AnyFails();
    if (failed == fails)
        return;
    watch.reason = fails ? reason : std::string();
    if (watch.listener)
        watch.listener(!fails, watch.reason);
}

}  // namespace Foundry
