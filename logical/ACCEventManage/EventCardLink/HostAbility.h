#pragma once

// What the linkage pages read of an access-control host, capped: the
// capability and element lists come from the device, so a host that reports
// too much is cut to these bounds with a log line, never trusted whole.

#include <cstddef>
#include <string>
#include <vector>

namespace corvane {
class IAbstractMarbDevice;
struct ACSLinkageAbilityStruct;
}  // namespace corvane

namespace ACC {

inline constexpr int kMaxHostLinkages = 1024;
inline constexpr std::size_t kMaxAbilityKeywords = 512;
inline constexpr std::size_t kMaxAbilityKeywordLength = 64;
inline constexpr std::size_t kMaxHostElements = 512;

// The host's linkage capability; false (ability left default) when the device
// reports none. The capacity is kept within 0 to kMaxHostLinkages, at most
// kMaxAbilityKeywords keywords of each list are kept and longer ones dropped.
bool ReadHostAbility(const corvane::IAbstractMarbDevice& device, corvane::ACSLinkageAbilityStruct& ability);

// The keywords without the ";" entries a device lists as empty.
std::vector<std::string> WithoutEmptyKeywords(const std::vector<std::string>& keywords);

enum class HostElementKind
{
    AlarmInput,
    CaseAlarmInput,
    Door,
    CardReader,
    Zone,
};

struct HostElement
{
    int number = 0;
    std::string name;
};

// The host's elements of that kind in the device's order, at most
// kMaxHostElements; none when the device reports none.
std::vector<HostElement> ReadHostElements(const corvane::IAbstractMarbDevice& device, HostElementKind kind);

// The host's alarm-output count, at most kMaxHostElements.
int ReadHostAlarmOutputCount(const corvane::IAbstractMarbDevice& device);

}  // namespace ACC
