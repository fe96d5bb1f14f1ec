#include "ui/EventManagement/EventCardLink/HostElementWatch.h"

#include <cstdint>
#include <functional>
#include <utility>

#include "logical/PublicInterface/IACSDoorObserver.h"
#include "logical/PublicInterface/IAbstractACSCardReader.h"
#include "logical/PublicInterface/IAbstractACSDoor.h"
#include "logical/PublicInterface/IAbstractAlarmInput.h"
#include "logical/PublicInterface/IAbstractAlarmInputObserver.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"

namespace ACC {

// One element, observed from its making till its end, when the element is
// given back: no notice reaches it after that.
class CHostElementWatch::CWatched final : public corvane::IACSDoorObserver, public corvane::IAbstractAlarmInputObserver
{
public:
    CWatched(CHostElementWatch& watch, std::string guid, int role)
        : m_watch(watch), m_strGUID(std::move(guid)), m_nRole(role)
    {
    }
    ~CWatched() override
    {
        if (m_release)
            m_release();
    }
    CWatched(const CWatched&) = delete;
    CWatched& operator=(const CWatched&) = delete;

    void SetRelease(std::function<void()> release) { m_release = std::move(release); }

    // Plug-in threads.
    void UpdateACSDoorState(const corvane::IACSDoorObserver::Param& param) override
    {
        if (param.kind == kDoorRenamed)
            emit m_watch.SignalElementRenamed(m_strGUID, m_nRole);
    }
    void UpdateAbstractAlarmInputState(const corvane::IAbstractAlarmInputObserver::Param& param) override
    {
        if (param.kind == corvane::IAbstractAlarmInputObserver::kRenamed)
            emit m_watch.SignalElementRenamed(m_strGUID, m_nRole);
    }

private:
    // The kind a door or card reader tells a name change by.
    static constexpr std::int32_t kDoorRenamed = 3;

    CHostElementWatch& m_watch;
    const std::string m_strGUID;
    const int m_nRole;
    std::function<void()> m_release;
};

CHostElementWatch::CHostElementWatch(corvane::IAbstractMarbDeviceManager& manager, QObject* parent)
    : QObject(parent), m_manager(manager)
{
}

CHostElementWatch::~CHostElementWatch()
{
    m_mapHosts.clear();
}

template <class Element, class Observer>
void CHostElementWatch::Add(std::vector<std::unique_ptr<CWatched>>& watched, const std::vector<Element*>& elements,
                            std::string (Element::*guid)() const, int role,
                            bool (corvane::IAbstractMarbDeviceManager::*giveBack)(const Element*))
{
    corvane::IAbstractMarbDeviceManager& manager = m_manager;
    for (Element* element : elements) {
        if (!element)
            continue;
        auto entry = std::make_unique<CWatched>(*this, (element->*guid)(), role);
        Observer* observer = entry.get();
        element->RegisterObserver(observer);
        entry->SetRelease([&manager, element, observer, giveBack] {
            element->UnregisterObserver(observer);
            (manager.*giveBack)(element);
        });
        watched.push_back(std::move(entry));
    }
}

void CHostElementWatch::Watch(const std::string& hostGUID)
{
    using Manager = corvane::IAbstractMarbDeviceManager;
    Forget(hostGUID);
    std::vector<std::unique_ptr<CWatched>>& watched = m_mapHosts[hostGUID];
    std::vector<corvane::IAbstractACSDoor*> doors;
    m_manager.CreateAbstractACSDoorCopys(doors, hostGUID, 0);
    Add<corvane::IAbstractACSDoor, corvane::IACSDoorObserver>(watched, doors, &corvane::IAbstractACSDoor::GetDoorGUID,
                                                              kDoorRole, &Manager::DestroyAbstractACSDoorCopy);
    std::vector<corvane::IAbstractACSCardReader*> readers;
    m_manager.CreateAbstractACSCardReaderCopys(readers, hostGUID);
    Add<corvane::IAbstractACSCardReader, corvane::IACSDoorObserver>(
        watched, readers, &corvane::IAbstractACSCardReader::GetCardReaderGUID, kCardReaderRole,
        &Manager::DestroyAbstractACSCardReaderCopy);
    std::vector<corvane::IAbstractAlarmInput*> inputs;
    m_manager.CreateAbstractAlarmInputCopys(inputs, hostGUID);
    Add<corvane::IAbstractAlarmInput, corvane::IAbstractAlarmInputObserver>(
        watched, inputs, &corvane::IAbstractAlarmInput::GetAlarmInputGUID, kAlarmInputRole,
        &Manager::DestroyAbstractAlarmInputCopy);
}

void CHostElementWatch::Forget(const std::string& hostGUID)
{
    m_mapHosts.erase(hostGUID);
}

}  // namespace ACC
