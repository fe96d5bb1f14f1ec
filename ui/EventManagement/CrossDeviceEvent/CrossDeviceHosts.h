#pragma once

// What the cross-device linkage page reads of an access-control host: a copy
// of the host held for one look-up, whether it offers linkage sources and is
// a ladder controller, the names of its doors and the name of the element a
// rule's source numbers.

#include <map>
#include <optional>
#include <string>

namespace corvane {
class IAbstractMarbDevice;
class IAbstractMarbDeviceManager;
}  // namespace corvane
namespace CORVANE {
struct CrossDeviceLinkCfgSourceStruct;
}

namespace ACC {

// A copy of the device with the GUID, given back when this goes; empty when
// the manager has no such device.
class CHostCopy
{
public:
    CHostCopy(corvane::IAbstractMarbDeviceManager& manager, const std::string& guid);
    ~CHostCopy();
    CHostCopy(const CHostCopy&) = delete;
    CHostCopy& operator=(const CHostCopy&) = delete;

    explicit operator bool() const { return m_pDevice != nullptr; }
    corvane::IAbstractMarbDevice& operator*() const { return *m_pDevice; }
    corvane::IAbstractMarbDevice* operator->() const { return m_pDevice; }

private:
    corvane::IAbstractMarbDeviceManager& m_manager;
    corvane::IAbstractMarbDevice* m_pDevice;
};

// A host lists linkage sources other than the empty ";" entries.
bool HasLinkageSources(const corvane::IAbstractMarbDevice& host);
bool IsLadderHost(const corvane::IAbstractMarbDevice& host);
// Door number to name (local 8-bit text), as far as the host lists its doors.
std::map<int, std::string> HostDoorNames(const corvane::IAbstractMarbDevice& host);

// The name of the element that reports the rule's source event, numbered by
// its event source id: the alarm input of an input alarm or its recovery
// (main type 1, sub-type 4 or 5), the zone of any other alarm-input event,
// the door of a door event, the card reader of a card-reader event or of a
// card linkage. None for device events or when the host has no such element.
std::optional<std::string> SourceElementName(const corvane::IAbstractMarbDevice& host,
                                             const CORVANE::CrossDeviceLinkCfgSourceStruct& source);

}  // namespace ACC
