#include "ui/EventManagement/CrossDeviceEvent/CrossDeviceHosts.h"

#include "logical/ACCEventManage/CrossDeviceLinkCfgStruct.h"
#include "logical/ACCEventManage/EventCardLink/HostAbility.h"
#include "logical/PublicInterface/ACSLinkageAbilityStruct.h"
#include "logical/PublicInterface/AbstractACSCardReaderStruct.h"
#include "logical/PublicInterface/AbstractACSDoorStruct.h"
#include "logical/PublicInterface/AbstractAlarmInputStruct.h"
#include "logical/PublicInterface/AbstractRegionStruct.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"

namespace ACC {

namespace {

constexpr int kEventLinkage = 0;
constexpr int kCardLinkage = 1;
constexpr int kAlarmInEvent = 1;
constexpr int kDoorEvent = 2;
constexpr int kCardReaderEvent = 3;
constexpr int kInputAlarm = 4;
constexpr int kInputAlarmRecovery = 5;

// Fills record with the element numbered no; its name when found.
template <class Record, class Find>
std::optional<std::string> NameOf(Find find, std::string Record::*name, int no)
{
    Record record;
    if (no < 0 || !find(record, static_cast<unsigned int>(no)))
        return std::nullopt;
    return record.*name;
}

}  // namespace

CHostCopy::CHostCopy(corvane::IAbstractMarbDeviceManager& manager, const std::string& guid)
    : m_manager(manager), m_pDevice(guid.empty() ? nullptr : manager.CreateAbstractMarbDeviceCopy(guid))
{
}

CHostCopy::~CHostCopy()
{
    if (m_pDevice)
        m_manager.DestroyAbstractMarbDeviceCopy(m_pDevice);
}

bool HasLinkageSources(const corvane::IAbstractMarbDevice& host)
{
    corvane::ACSLinkageAbilityStruct ability;
    return ReadHostAbility(host, ability) && !WithoutEmptyKeywords(ability.SourceAbility).empty();
}

bool IsLadderHost(const corvane::IAbstractMarbDevice& host)
{
    corvane::ACSLinkageAbilityStruct ability;
    return ReadHostAbility(host, ability) && ability.LadderControl;
}

std::map<int, std::string> HostDoorNames(const corvane::IAbstractMarbDevice& host)
{
    std::map<int, std::string> names;
    for (const HostElement& door : ReadHostElements(host, HostElementKind::Door))
        names[door.number] = door.name;
    return names;
}

std::optional<std::string> SourceElementName(const corvane::IAbstractMarbDevice& host,
                                             const CORVANE::CrossDeviceLinkCfgSourceStruct& source)
{
    using namespace corvane;
    const int no = source.iEventSourceID;
    const auto cardReader = [&host](AbstractACSCardReaderStruct& record, unsigned int number) {
        return host.GetCardReaderStructByNo(record, number);
    };
    if (source.iProMode == kCardLinkage)
        return NameOf(cardReader, &AbstractACSCardReaderStruct::CardReaderName, no);
    if (source.iProMode != kEventLinkage)
        return std::nullopt;
    switch (source.iMainType) {
    case kAlarmInEvent:
        if (source.iSubType == kInputAlarm || source.iSubType == kInputAlarmRecovery)
            return NameOf([&host](AbstractAlarmInputStruct& record,
                                  unsigned int number) { return host.GetAlarmInputStructByNo(record, number); },
                          &AbstractAlarmInputStruct::AlarmInputName, no);
        return NameOf([&host](AbstractRegionStruct& record,
                              unsigned int number) { return host.GetRegionStructByNo(record, number); },
                      &AbstractRegionStruct::RegionName, no);
    case kDoorEvent:
        return NameOf([&host](AbstractACSDoorStruct& record,
                              unsigned int number) { return host.GetDoorStructByNo(record, number); },
                      &AbstractACSDoorStruct::DoorName, no);
    case kCardReaderEvent:
        return NameOf(cardReader, &AbstractACSCardReaderStruct::CardReaderName, no);
    default:
        return std::nullopt;
    }
}

}  // namespace ACC
