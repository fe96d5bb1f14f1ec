#include "DevicePlugins/SiteFerrantDevice.h"

#include "DevicePlugins/SiteCall.h"
#include "DevicePlugins/SiteLookup.h"
#include "NuvexSDK/NuvexSDK.h"
#include "SimulatedSite/DeviceLogs.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Log.h"
#include "libFoundry/MessageLoopBase.h"
#include "libFoundry/Task.h"

#include <cstdio>
#include <memory>
#include <utility>

namespace DevicePlugins {

namespace {

using Observer = corvane::IAbstractFerrantDeviceObserver;

// The panel's wire form of a time of its wall clock: "yyyy-MM-dd hh:mm:ss".
std::string PanelTimeText(std::int64_t seconds)
{
    int fields[6] = {};
    simsite::DeviceFields(seconds, fields);
    char text[32] = {};
    std::snprintf(text, sizeof(text), "%04d-%02d-%02d %02d:%02d:%02d", fields[0], fields[1], fields[2], fields[3],
                  fields[4], fields[5]);
    return text;
}

// The records of the range (on the panel's wall clock), "@@" between records and "##" between fields,
// chunk records per report (all in one when chunk is 0); one empty report
// when none is in the range, so the searcher hears an answer.
std::vector<std::string> LogReports(const simsite::PanelInfo& panel, std::int64_t begin, std::int64_t end)
{
    std::vector<std::string> reports;
    std::size_t inReport = 0;
    for (const simsite::PanelLogEntry& entry : panel.log) {
        if (entry.time < begin || entry.time > end)
            continue;
        if (reports.empty() || (panel.logChunk > 0 && inReport == static_cast<std::size_t>(panel.logChunk))) {
            reports.emplace_back();
            inReport = 0;
        }
        std::string& report = reports.back();
        if (inReport++ > 0)
            report += "@@";
        report += PanelTimeText(entry.time) + "##" + entry.description;
    }
    if (reports.empty())
        reports.emplace_back();
    return reports;
}

class CReportTask : public Foundry::CTask
{
public:
    CReportTask(CSiteFerrantDevice& device, std::vector<std::string> reports)
        : m_device(device), m_reports(std::move(reports))
    {
    }
    void Exec() override
    {
        for (const std::string& report : m_reports)
            m_device.ReportLog(report);
    }

private:
    CSiteFerrantDevice& m_device;
    const std::vector<std::string> m_reports;
};

}  // namespace

CSiteFerrantDevice::CSiteFerrantDevice(simsite::CSite& site, std::string pluginID, unsigned int deviceID,
                                       Foundry::CMessageLoopBase& reporter,
                                       CEventLinkage<corvane::TriggerActionStruct>& linkage)
    : CSiteDevice(site, std::move(pluginID), simsite::DeviceFamily::AlarmPanel, deviceID), m_reporter(reporter),
      m_linkage(linkage)
{
}

bool CSiteFerrantDevice::GetEvent(corvane::TriggerActionStruct& action, corvane::Event::EventType type) const
{
    return m_linkage.Get(std::to_string(m_uDeviceID), static_cast<std::int32_t>(type), action);
}

bool CSiteFerrantDevice::SetEvent(corvane::Event::EventType type, const corvane::TriggerActionStruct& action)
{
    const std::string id = std::to_string(m_uDeviceID);
    if (Refused("SetEvent", {id, std::to_string(static_cast<std::int32_t>(type))}))
        return false;
    return m_linkage.Set(id, static_cast<std::int32_t>(type), action);
}

bool CSiteFerrantDevice::Refused(const char* operation, std::vector<std::string> arguments) const
{
    if (!CallSite(m_site, m_strPluginID, operation, std::move(arguments)))
        return true;
    if (FindDeviceByID(m_site, simsite::DeviceFamily::AlarmPanel, m_uDeviceID))
        return false;
    FOUNDRY_LOG_ERROR(m_strPluginID.c_str(), "%s: the site has no panel %u.", operation, m_uDeviceID);
    SetPluginError(kErrorNoSuchDevice);
    return true;
}

bool CSiteFerrantDevice::Login()
{
    if (Refused("Login", {std::to_string(m_uDeviceID)}))
        return false;
    const std::optional<simsite::DeviceInfo> panel =
        FindDeviceByID(m_site, simsite::DeviceFamily::AlarmPanel, m_uDeviceID);
    std::lock_guard<std::mutex> lock(m_loginMutex);
    if (panel && panel->loginID < 0 && !m_loginDueMs)
        m_loginDueMs = m_site.Media().NowMs() + panel->panel.loginDelayMs;
    return true;
}

bool CSiteFerrantDevice::IsLogin()
{
    const std::optional<simsite::DeviceInfo> panel =
        FindDeviceByID(m_site, simsite::DeviceFamily::AlarmPanel, m_uDeviceID);
    if (!panel)
        return false;
    if (panel->loginID >= 0)
        return true;
    std::lock_guard<std::mutex> lock(m_loginMutex);
    if (!m_loginDueMs || m_site.Media().NowMs() < *m_loginDueMs)
        return false;
    m_loginDueMs.reset();
    return m_site.LogInDevice(simsite::DeviceFamily::AlarmPanel, static_cast<int>(m_uDeviceID)) >= 0;
}

bool CSiteFerrantDevice::SearchLog(std::int64_t begin, std::int64_t end)
{
    if (Refused("SearchLog", {std::to_string(m_uDeviceID), std::to_string(begin), std::to_string(end)}))
        return false;
    if (!IsLogin()) {
        FOUNDRY_LOG_WARN(m_strPluginID.c_str(), "SearchLog: panel %u is not logged in.", m_uDeviceID);
        SetPluginError(static_cast<std::int32_t>(NVX_ERR_UNKNOWN_LOGIN));
        return false;
    }
    const std::optional<simsite::DeviceInfo> panel =
        FindDeviceByID(m_site, simsite::DeviceFamily::AlarmPanel, m_uDeviceID);
    if (!panel)
        return false;
    // The panel's clock shows local time.
    const std::int64_t wallBegin = simsite::DeviceNow(begin * 1000);
    const std::int64_t wallEnd = simsite::DeviceNow(end * 1000);
    m_reporter.PostTask(std::make_unique<CReportTask>(*this, LogReports(panel->panel, wallBegin, wallEnd)));
    return true;
}

void CSiteFerrantDevice::RegisterObserver(Observer* observer)
{
    m_observers.Add(observer);
}

void CSiteFerrantDevice::UnregisterObserver(Observer* observer)
{
    m_observers.Remove(observer);
}

void CSiteFerrantDevice::ReportLog(const std::string& text)
{
    Observer::Param param;
    param.deviceID = static_cast<std::int32_t>(m_uDeviceID);
    param.kind = Observer::kLogData;
    param.strLog = text;
    m_observers.Notify(&Observer::UpdateFerrantDeviceState, param);
}

}  // namespace DevicePlugins
