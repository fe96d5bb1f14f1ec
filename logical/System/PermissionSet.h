#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "logical/PublicInterface/Permission.h"

namespace corvane {

// The rights of one account in memory, for checks that must not reach the
// database. A right matches exactly on type, IParam, SParam and DeviceGUID.
class CPermissionSet
{
public:
    CPermissionSet() = default;
    explicit CPermissionSet(const std::vector<Permission>& permissions);

    bool Contains(Permission::Type type, std::int32_t iParam, const std::string& sParam,
                  const std::string& deviceGUID) const;

private:
    using Key = std::tuple<std::int32_t, std::int32_t, std::string, std::string>;

    std::set<Key> m_setKeys;
};

}  // namespace corvane
