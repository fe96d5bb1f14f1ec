#include "DevicePlugins/ManagerCore.h"

#include "DevicePlugins/EventLinkageStore.h"
#include "DevicePlugins/SiteCall.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Log.h"
#include "libFoundry/Task.h"

#include <functional>
#include <future>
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

template <class Record>
bool Restore(CEventLinkageStore& store, CEventLinkage<Record>& linkage)
{
    typename CEventLinkageStore::Records<Record> records;
    const bool read = store.Load(records);
    linkage.Restore(std::move(records),
                    [&store](const std::string& elementGUID, std::int32_t eventType, const Record& record) {
                        return store.Save(elementGUID, eventType, record);
                    });
    return read;
}

bool Restore(CEventLinkageStore& store, CEventTypeSwitches& switches)
{
    CEventLinkageStore::Records<bool> kept;
    const bool read = store.Load(kept);
    switches.Restore(std::move(kept), [&store](const std::string& objectGUID,
                                               const std::vector<std::int32_t>& types, bool enabled) {
        return store.SaveSwitches(objectGUID, types, enabled);
    });
    return read;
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
    auto store = std::make_unique<CEventLinkageStore>(path, m_strPluginID);
    if (!store->Open())
        return false;
    const bool actions = Restore(*store, m_actions);
    const bool multiCameraActions = Restore(*store, m_multiCameraActions);
    const bool eventTypes = Restore(*store, m_eventTypes);
    m_pLinkageStore = std::move(store);
    return actions && multiCameraActions && eventTypes;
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
