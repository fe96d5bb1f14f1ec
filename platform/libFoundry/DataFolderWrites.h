#pragma once

// Whether the data directory takes the writes that keep the session's
// record. Its writers, the log file, the local log database, the System
// database (settings, accounts, logins), the event linkage and the devices'
// files, each tell
// when theirs stop going in and when they go in again; the listener hears
// when the first of them stops, with that writer's reason, and when the last
// of them goes on again, so a fault that hits both is told once.

#include <functional>
#include <string>

namespace Foundry {

class CDataFolderWrites
{
public:
    enum class Writer
    {
        LogFile,
        LocalDatabase,
        SystemDatabase,
        EventLinkage,  // the device plug-ins' linkage store
        SiteDevices,   // the files the simulated site's devices keep their state in
    };

    // writable false with the system's reason, true with none. Runs on the
    // thread that told, under the watch's lock: it must neither write to
    // the log nor tell, nor wait for anything (it may post the news to
    // another thread). Set while a writer fails, it hears so at once. An
    // empty listener removes it; once SetListener returns, the previous one
    // is not called any more.
    using Listener = std::function<void(bool writable, const std::string& reason)>;
    static void SetListener(Listener listener);

    // Any thread. Telling a writer's state again changes nothing.
    static void Tell(Writer writer, bool writable, const std::string& reason = std::string());
};

}  // namespace Foundry
