#pragma once

#include "DevicePlugins/CopyRegistry.h"
#include "DevicePlugins/ElementSource.h"
#include "DevicePlugins/EventLinkage.h"
#include "DevicePlugins/EventTypeSwitches.h"
#include "SimulatedSite/SiteRecords.h"
#include "libFoundry/MessageLoopWorkThread.h"
#include "logical/Entity/TriggerMultiCameraActionStruct.h"
#include "logical/PublicInterface/TriggerActionStruct.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace simsite {
class CSite;
}

namespace DevicePlugins {

class CEventLinkageStore;

// What every manager of the simulated site has: its site and plug-in ID, the
// copies it handed out, the event linkage of its elements (what the site
// file declares until the client stores its own) and the event types the
// client switched on them, both kept in a file once asked to, and the notifier thread on which its element copies
// report the site's changes.
class CManagerCore
{
public:
    CManagerCore(simsite::CSite& site, std::string pluginID);
    CManagerCore(const CManagerCore&) = delete;
    CManagerCore& operator=(const CManagerCore&) = delete;
    // Stops listening to the site and lets the reports already queued run.
    ~CManagerCore();

    simsite::CSite& Site() const { return m_site; }
    const std::string& PluginID() const { return m_strPluginID; }
    CCopyRegistry& Copies() { return m_copies; }
    const CCopyRegistry& Copies() const { return m_copies; }
    CEventLinkage<corvane::TriggerActionStruct>& Actions() { return m_actions; }
    CEventLinkage<corvane::TriggerMultiCameraActionStruct>& MultiCameraActions() { return m_multiCameraActions; }
    CEventTypeSwitches& EventTypes() { return m_eventTypes; }

    // Reads back the linkage and event type switches stored in the database
    // file at path and keeps what is stored from now on there too. False,
    // logged and told, when the file cannot be used or read whole: a store
    // that cannot be kept then answers false, and the file is tried again
    // at each store, read and used once it can be.
    bool KeepLinkageIn(const std::string& path);

    CElementSource Source(simsite::ElementView view) const;

    // Journals the operation in the site and takes its scripted outcome
    // (see CallSite).
    bool Call(const char* operation, std::vector<std::string> arguments) const;
    // Logs that the operation found no such device or element and leaves
    // kErrorNoSuchDevice as the last error.
    void FailNoSuchDevice(const char* operation, const std::string& what) const;

    // The listing of every manager: journals the operation with the device's
    // name for it, then appends one new copy per element of that kind (the
    // enabled ones only when asked). False, nothing appended, when the
    // scripted outcome fails or there is no such device.
    template <class Interface, class Make>
    bool ListCopies(const char* operation, const std::string& deviceKey,
                    const std::optional<simsite::DeviceInfo>& device, simsite::ElementKind kind,
                    std::vector<Interface*>& copies, Make make, bool enabledOnly = false)
    {
        if (!Call(operation, {deviceKey}))
            return false;
        if (!device) {
            FailNoSuchDevice(operation, "device " + deviceKey);
            return false;
        }
        for (const simsite::ElementInfo& element : device->Elements(kind)) {
            if (!enabledOnly || element.enabled)
                copies.push_back(m_copies.HandOut(make(Source(simsite::ViewOf(*device, kind, element)))));
        }
        return true;
    }

    // The device listing of every manager: journals the operation, then
    // appends build's record of each device of the family, in the site's
    // order. False, nothing appended, when the scripted outcome fails.
    template <class Record, class Build>
    bool ListDevices(const char* operation, simsite::DeviceFamily family, std::vector<Record>& devices, Build build)
    {
        if (!Call(operation, {}))
            return false;
        for (const simsite::DeviceInfo& device : DevicesOf(family))
            devices.push_back(build(m_strPluginID, device));
        return true;
    }

    // Blocks until the reports of every change the site told so far have
    // been made. Not to be called on the notifier thread.
    void FlushNotifications();
    // Runs report on the notifier thread, after the reports posted before.
    void PostReport(std::function<void()> report);

private:
    bool Attach();
    bool Keep(const std::function<bool(CEventLinkageStore&)>& write);
    void KeepAgainIfReplaced();
    std::vector<simsite::DeviceInfo> DevicesOf(simsite::DeviceFamily family) const;
    void Report(const simsite::ElementChange& change);

    simsite::CSite& m_site;
    const std::string m_strPluginID;
    // The linkage outlives the copies that refer to it, and the copies the
    // notifier that reports to them; the store outlives the linkage and the
    // switches.
    std::unique_ptr<CEventLinkageStore> m_pLinkageStore;
    // One keeper at a time opens the store again and writes to it.
    std::mutex m_keepMutex;
    CEventLinkage<corvane::TriggerActionStruct> m_actions;
    CEventLinkage<corvane::TriggerMultiCameraActionStruct> m_multiCameraActions;
    CEventTypeSwitches m_eventTypes;
    CCopyRegistry m_copies;
    Foundry::CMessageLoopWorkThread m_notifier;
    int m_nListenerID = -1;
};

}  // namespace DevicePlugins
