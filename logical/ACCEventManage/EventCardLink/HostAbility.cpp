#include "logical/ACCEventManage/EventCardLink/HostAbility.h"

#include <algorithm>

#include "libFoundry/Log.h"
#include "logical/PublicInterface/ACSLinkageAbilityStruct.h"
#include "logical/PublicInterface/AbstractACSCardReaderStruct.h"
#include "logical/PublicInterface/AbstractACSDoorStruct.h"
#include "logical/PublicInterface/AbstractAlarmInputStruct.h"
#include "logical/PublicInterface/AbstractRegionStruct.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"

namespace ACC {

namespace {

const char kHostAbilityLogger[] = "ACC";

void CapKeywords(std::vector<std::string>& keywords, const std::string& host, const char* list)
{
    const std::size_t reported = keywords.size();
    keywords.erase(std::remove_if(keywords.begin(), keywords.end(),
                                  [](const std::string& keyword) { return keyword.size() > kMaxAbilityKeywordLength; }),
                   keywords.end());
    if (keywords.size() > kMaxAbilityKeywords)
        keywords.resize(kMaxAbilityKeywords);
    if (keywords.size() != reported)
        FOUNDRY_LOG_ERROR(kHostAbilityLogger, "Host %s reports %zu %s keywords; %zu kept.", host.c_str(), reported,
                          list, keywords.size());
}

template <class Record>
std::vector<HostElement> Elements(const corvane::IAbstractMarbDevice& device,
                                  bool (corvane::IAbstractMarbDevice::*list)(std::vector<Record>&) const,
                                  std::uint32_t Record::*number, std::string Record::*name)
{
    std::vector<Record> records;
    (device.*list)(records);
    if (records.size() > kMaxHostElements) {
        FOUNDRY_LOG_ERROR(kHostAbilityLogger, "Host %s reports %zu elements of a kind; %zu kept.",
                          device.GetDeviceGUID().c_str(), records.size(), kMaxHostElements);
        records.resize(kMaxHostElements);
    }
    std::vector<HostElement> elements;
    elements.reserve(records.size());
    for (const Record& record : records)
        elements.push_back({static_cast<int>(record.*number), record.*name});
    return elements;
}

}  // namespace

bool ReadHostAbility(const corvane::IAbstractMarbDevice& device, corvane::ACSLinkageAbilityStruct& ability)
{
    corvane::ACSLinkageAbilityStruct reported;
    if (!device.GetACSLinkageAbility(reported))
        return false;
    const std::string host = device.GetDeviceGUID();
    if (reported.MaxLinkageCount < 0 || reported.MaxLinkageCount > kMaxHostLinkages) {
        FOUNDRY_LOG_ERROR(kHostAbilityLogger, "Host %s reports a linkage capacity of %d; %d kept.", host.c_str(),
                          reported.MaxLinkageCount, std::clamp(reported.MaxLinkageCount, 0, kMaxHostLinkages));
        reported.MaxLinkageCount = std::clamp(reported.MaxLinkageCount, 0, kMaxHostLinkages);
    }
    CapKeywords(reported.SourceAbility, host, "source");
    CapKeywords(reported.ModeAbility, host, "mode");
    CapKeywords(reported.TargetAbility, host, "target");
    ability = std::move(reported);
    return true;
}

std::vector<std::string> WithoutEmptyKeywords(const std::vector<std::string>& keywords)
{
    std::vector<std::string> kept;
    std::copy_if(keywords.begin(), keywords.end(), std::back_inserter(kept),
                 [](const std::string& keyword) { return keyword != ";"; });
    return kept;
}

std::vector<HostElement> ReadHostElements(const corvane::IAbstractMarbDevice& device, HostElementKind kind)
{
    using Device = corvane::IAbstractMarbDevice;
    using AlarmInput = corvane::AbstractAlarmInputStruct;
    switch (kind) {
        case HostElementKind::AlarmInput:
            return Elements(device, &Device::GetAlarmInputStructs, &AlarmInput::AlarmInputNo,
                            &AlarmInput::AlarmInputName);
        case HostElementKind::CaseAlarmInput:
            return Elements(device, &Device::GetCaseAlarmInputStructs, &AlarmInput::AlarmInputNo,
                            &AlarmInput::AlarmInputName);
        case HostElementKind::Door:
            return Elements(device, &Device::GetDoorStructs, &corvane::AbstractACSDoorStruct::DoorNo,
                            &corvane::AbstractACSDoorStruct::DoorName);
        case HostElementKind::CardReader:
            return Elements(device, &Device::GetCardReaderStructs, &corvane::AbstractACSCardReaderStruct::CardReaderNo,
                            &corvane::AbstractACSCardReaderStruct::CardReaderName);
        case HostElementKind::Zone:
            return Elements(device, &Device::GetRegionStructs, &corvane::AbstractRegionStruct::RegionNo,
                            &corvane::AbstractRegionStruct::RegionName);
    }
    return {};
}

int ReadHostAlarmOutputCount(const corvane::IAbstractMarbDevice& device)
{
    return static_cast<int>(std::min<unsigned int>(device.GetAlarmOutputCount(), kMaxHostElements));
}

}  // namespace ACC
