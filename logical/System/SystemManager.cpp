#include "logical/System/SystemManager.h"

#include "logical/System/SystemConfig.h"

namespace corvane {

CSystemManager::CSystemManager() : m_pSystemConfig(std::make_unique<CSystemConfig>()) {}

CSystemManager::~CSystemManager() = default;

void CSystemManager::InitManager()
{
    // Each configuration object loads its table here; the system options
    // have none yet and keep their defaults.
}

void CSystemManager::UninitManager()
{
    // The objects release their data here; the system options hold none.
}

}  // namespace corvane
