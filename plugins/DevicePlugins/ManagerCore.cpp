#include "DevicePlugins/ManagerCore.h"

#include "DevicePlugins/EventLinkageStore.h"
#include "DevicePlugins/SiteCall.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Log.h"
#include "libFoundry/Task.h"

#include <functional>
#include <future>
#include <mutex>
#include <utility>

namespace DevicePlugins {

namespace {

class CFunctionTask : public Foundry::CTask
{
public:
    explicit CFunctionTask(std::function<void()> function) : m_function(std::move(function)) {}
    void Exec() override { m_function(); }

private:
    std::function<void()> m_function;
};

// The linkage the site file gives the element's event.
bool DeclaredAction(const simsite::CSite& site, const std::string& elementGUID, std::int32_t eventType,
                    corvane::TriggerActionStruct& out)
{
    const std::optional<simsite::ElementView> view = site.FindElement(elementGUID);
    if (!view)
        return false;
    for (const simsite::LinkageInfo& linkage : view->element.linkage) {
        if (linkage.eventType == eventType) {
            out = {linkage.sound,   linkage.soundID, linkage.email,       linkage.map,
                   linkage.preview, linkage.monitor, linkage.linkCameraID};
            return true;
        }
    }
    return false;
}

// Takes what the store holds for the events nothing was set for yet.
template <class Records, class Target>
bool Adopt(CEventLinkageStore& store, Target& target)
{
    Records records;
    if (!store.Load(records))
        return false;
    target.Adopt(std::move(records));
    return true;
}

}  // namespace

CManagerCore::CManagerCore(simsite::CSite& site, std::string pluginID)
    : m_site(site), m_strPluginID(std::move(pluginID)), m_copies(m_strPluginID), m_notifier(m_strPluginID + " notifier")
{
    m_actions.SetDeclared(
        [&site](const std::string& elementGUID, std::int32_t eventType, corvane::TriggerActionStruct& out) {
            return DeclaredAction(site, elementGUID, eventType, out);
        });
    m_notifier.Start();
    // The site tells on the changing thread; the copies report on ours.
    m_nListenerID = m_site.AddElementListener([this](const simsite::ElementChange& change) {
        m_notifier.PostTask(std::make_unique<CFunctionTask>([this, change] { Report(change); }));
    });
}

CManagerCore::~CManagerCore()
{
    m_site.RemoveElementListener(m_nListenerID);
    m_notifier.Stop();
}

bool CManagerCore::KeepLinkageIn(const std::string& path)
{
    m_pLinkageStore = std::make_unique<CEventLinkageStore>(path, m_strPluginID);
    m_actions.SetKeeper([this](const std::string& elementGUID,
                               const CEventLinkageStore::EventRecords<corvane::TriggerActionStruct>& records) {
        return Keep([&](CEventLinkageStore& store) { return store.Save(elementGUID, records); });
    });
    m_multiCameraActions.SetKeeper(
        [this](const std::string& elementGUID,
               const CEventLinkageStore::EventRecords<corvane::TriggerMultiCameraActionStruct>& records) {
            return Keep([&](CEventLinkageStore& store) { return store.Save(elementGUID, records); });
        });
    m_eventTypes.SetKeeper([this](const std::string& objectGUID, const std::vector<std::int32_t>& types, bool enabled) {
        return Keep([&](CEventLinkageStore& store) { return store.SaveSwitches(objectGUID, types, enabled); });
    });
    std::lock_guard<std::mutex> lock(m_keepMutex);
    return Attach();
}

// Each of the three is read even when another fails.
bool CManagerCore::Attach()
{
    const bool kept = m_pLinkageStore->Open();
    const bool actions = Adopt<CEventLinkageStore::Records<corvane::TriggerActionStruct>>(*m_pLinkageStore, m_actions);
    const bool multiCameraActions = Adopt<CEventLinkageStore::Records<corvane::TriggerMultiCameraActionStruct>>(
        *m_pLinkageStore, m_multiCameraActions);
    const bool eventTypes = Adopt<CEventLinkageStore::Records<bool>>(*m_pLinkageStore, m_eventTypes);
    KeepAgainIfReplaced();
    return kept && actions && multiCameraActions && eventTypes;
}

// A file that could not be used is tried again at each write, so that the
// linkage is kept once it can be, without a restart.
bool CManagerCore::Keep(const std::function<bool(CEventLinkageStore&)>& write)
{
    std::lock_guard<std::mutex> lock(m_keepMutex);
    if (m_pLinkageStore->CanOpenAgain())
        Attach();
    const bool kept = write(*m_pLinkageStore);
    KeepAgainIfReplaced();
    return kept;
}

// The file found damaged after it was read was replaced by an empty one:
// what this run holds, sound, goes into it.
void CManagerCore::KeepAgainIfReplaced()
{
    if (!m_pLinkageStore->TakeReplaced())
        return;
    for (const auto& [key, record] : m_actions.Records())
        m_pLinkageStore->Save(key.first, key.second, record);
    for (const auto& [key, record] : m_multiCameraActions.Records())
        m_pLinkageStore->Save(key.first, key.second, record);
    for (const auto& [key, enabled] : m_eventTypes.Switches())
        m_pLinkageStore->SaveSwitches(key.first, {key.second}, enabled);
}

CElementSource CManagerCore::Source(simsite::ElementView view) const
{
    return CElementSource(m_site, m_strPluginID, std::move(view));
}

bool CManagerCore::Call(const char* operation, std::vector<std::string> arguments) const
{
    return CallSite(m_site, m_strPluginID, operation, std::move(arguments));
}

void CManagerCore::FailNoSuchDevice(const char* operation, const std::string& what) const
{
    FOUNDRY_LOG_ERROR(m_strPluginID.c_str(), "%s: the site has no %s.", operation, what.c_str());
    SetPluginError(kErrorNoSuchDevice);
}

// Devices that are only on the network are not the manager's until added.
std::vector<simsite::DeviceInfo> CManagerCore::DevicesOf(simsite::DeviceFamily family) const
{
    return m_site.GetAddedDevices(family);
}

void CManagerCore::FlushNotifications()
{
    std::promise<void> done;
    m_notifier.PostTask(std::make_unique<CFunctionTask>([&done] { done.set_value(); }));
    done.get_future().wait();
}

void CManagerCore::PostReport(std::function<void()> report)
{
    m_notifier.PostTask(std::make_unique<CFunctionTask>(std::move(report)));
}

void CManagerCore::Report(const simsite::ElementChange& change)
{
    for (const std::shared_ptr<IElementCopy>& copy : m_copies.CopiesOf(change.elementGUID))
        copy->Deliver(change);
}

}  // namespace DevicePlugins
