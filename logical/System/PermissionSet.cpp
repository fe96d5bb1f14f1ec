#include "logical/System/PermissionSet.h"

namespace corvane {

CPermissionSet::CPermissionSet(const std::vector<Permission>& permissions)
{
    for (const Permission& permission : permissions)
        m_setKeys.emplace(permission.type, permission.IParam, permission.SParam, permission.DeviceGUID);
}

bool CPermissionSet::Contains(Permission::Type type, std::int32_t iParam, const std::string& sParam,
                              const std::string& deviceGUID) const
{
    return m_setKeys.count(Key(type, iParam, sParam, deviceGUID)) != 0;
}

}  // namespace corvane
