#pragma once

#include <cstdint>
#include <string>

namespace corvane {

// The record of one cloud-service account; the cloud manager fills it, the
// client reads the account name for the group the account is imported into.
struct AbstractSkyletAccountStruct
{
    std::int32_t AccountID = -1;
    std::string AccountName;
    std::string UserName;
    // The account's user on the cloud service's open interface; -1 when unknown.
    std::int64_t OpenSkyletUserID = -1;
};

}  // namespace corvane
