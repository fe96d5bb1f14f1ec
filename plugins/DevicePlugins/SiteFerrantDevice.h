#pragma once

#include "DevicePlugins/EventLinkage.h"
#include "DevicePlugins/ObserverList.h"
#include "DevicePlugins/SiteDevice.h"
#include "logical/PublicInterface/IAbstractFerrantDevice.h"
#include "logical/PublicInterface/IAbstractFerrantDeviceObserver.h"
#include "logical/PublicInterface/TriggerActionStruct.h"

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Foundry {
class CMessageLoopBase;
}

namespace simsite {
class CSite;
}

namespace DevicePlugins {

// An intrusion-alarm panel of the site, driven by the panel manager. Login
// and SearchLog are journalled in the site as "<plug-in ID>.<operation>"
// (device ID, and begin and end for a search) and can be scripted to fail.
// A login takes the panel's PanelInfo::loginDelayMs on the site's device
// clock. A search answers with the panel's log entries in the range, on the
// reporter's thread, in reports of PanelInfo::logChunk records (one report,
// possibly empty, when that is 0). The client linkage of the panel's events
// lives in the manager's linkage, by panel ID; SetEvent is journalled and can
// be scripted to fail.
class CSiteFerrantDevice final : public CSiteDevice<corvane::IAbstractFerrantDevice>
{
public:
    // reporter must outlive the device's reports: the manager stops it first;
    // linkage must outlive the device.
    CSiteFerrantDevice(simsite::CSite& site, std::string pluginID, unsigned int deviceID,
                       Foundry::CMessageLoopBase& reporter, CEventLinkage<corvane::TriggerActionStruct>& linkage);

    bool Login() override;
    bool IsLogin() override;
    // False, with the last error set, when refused, when the site has no such
    // panel or when the panel is not logged in.
    bool SearchLog(std::int64_t begin, std::int64_t end) override;
    void RegisterObserver(corvane::IAbstractFerrantDeviceObserver* observer) override;
    void UnregisterObserver(corvane::IAbstractFerrantDeviceObserver* observer) override;
    bool GetEvent(corvane::TriggerActionStruct& action, corvane::Event::EventType type) const override;
    bool SetEvent(corvane::Event::EventType type, const corvane::TriggerActionStruct& action) override;

    // Tells the observers one log report with this text, on the calling thread.
    void ReportLog(const std::string& text);
    std::size_t GetObserverCount() const { return m_observers.Count(); }

private:
    bool Refused(const char* operation, std::vector<std::string> arguments) const;

    Foundry::CMessageLoopBase& m_reporter;
    CEventLinkage<corvane::TriggerActionStruct>& m_linkage;
    std::mutex m_loginMutex;
    // When a login asked for completes, on the site's device clock.
    std::optional<std::int64_t> m_loginDueMs;
    CObserverList<corvane::IAbstractFerrantDeviceObserver> m_observers;
};

}  // namespace DevicePlugins
