#include "SimulatedSite/KeptRefusals.h"

#include "SimulatedSite/SiteLog.h"
#include "libFoundry/Log.h"

#include <algorithm>

namespace simsite {

bool KeptNumber(const std::string& name, int minimum, int maximum, int& number)
{
    // Ten digits at most: the value then fits a 64-bit sum without a parse that can throw.
    if (name.empty() || name.size() > 10 || name.find_first_not_of("0123456789") != std::string::npos ||
        (name.size() > 1 && name[0] == '0')) {
        return false;
    }
    long long value = 0;
    for (const char digit : name)
        value = value * 10 + (digit - '0');
    if (value < minimum || value > maximum)
        return false;
    number = int(value);
    return true;
}

void CKeptRefusals::Refuse(const std::string& reason)
{
    const auto found = std::find_if(m_vecReasons.begin(), m_vecReasons.end(),
                                    [&](const std::pair<std::string, int>& counted) { return counted.first == reason; });
    if (found == m_vecReasons.end())
        m_vecReasons.emplace_back(reason, 1);
    else
        ++found->second;
}

void CKeptRefusals::Log(const std::string& record) const
{
    if (m_vecReasons.empty())
        return;
    std::string reasons;
    for (const auto& [reason, count] : m_vecReasons)
        reasons += (reasons.empty() ? "" : "; ") + reason + (count > 1 ? " (" + std::to_string(count) + " times)" : "");
    FOUNDRY_LOG_ERROR(kSiteLogger, "%s: left out %s; the rest is taken.", record.c_str(), reasons.c_str());
}

}  // namespace simsite
