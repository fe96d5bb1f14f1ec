#include "logical/Entity/GuardedName.h"

#include <utility>

namespace corvane {

CGuardedName::CGuardedName(std::string name) : m_strName(std::move(name)) {}

std::string CGuardedName::Get() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_strName;
}

bool CGuardedName::Set(const std::string& name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_strName == name)
        return false;
    m_strName = name;
    return true;
}

}  // namespace corvane
