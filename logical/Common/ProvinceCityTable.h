#pragma once

// The regions that devices code in face-library records: the province-level
// regions and their prefecture-level cities, each by the two-digit pair of
// its six-digit administrative region code. The keys are the English source
// texts of the translations, letter for letter.

#include <vector>

namespace Corvane {

struct RegionCity
{
    int code;
    const char* key;
    // The key that the name lookup translates instead, where it differs.
    const char* lookupKey = nullptr;

    const char* LookupKey() const { return lookupKey ? lookupKey : key; }
};

struct RegionProvince
{
    int code;
    const char* key;
    std::vector<RegionCity> cities;  // in list order
};

// The 34 provinces in ascending code order.
const std::vector<RegionProvince>& ProvinceCityTable();

}  // namespace Corvane
