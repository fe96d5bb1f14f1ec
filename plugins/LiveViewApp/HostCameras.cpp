#include "LiveViewApp/HostCameras.h"

#include "LiveViewApp/PageConstants.h"
#include "libFoundry/Log.h"
#include "logical/PublicInterface/ICamera.h"
#include "logical/PublicInterface/IGroupManager.h"

namespace LiveViewApp {

CHostCameras::CHostCameras(corvane::IGroupManager* groupManager) : m_pGroupManager(groupManager) {}

CHostCameras::~CHostCameras() = default;

corvane::ICamera* CHostCameras::ConverIdToPointer(unsigned int id) const
{
    const auto known = m_mapCameras.find(id);
    if (known != m_mapCameras.end())
        return known->second.get();
    corvane::IGroupManager* manager = m_pGroupManager;
    corvane::ICamera* copy = manager ? manager->CreateCameraCopy(id) : nullptr;
    if (!copy) {
        FOUNDRY_LOG_ERROR(kLogger, "No camera with ID %u to show.", id);
        return nullptr;
    }
    m_mapCameras.emplace(id,
                         CameraCopy(copy, [manager](corvane::ICamera* camera) { manager->DestroyCameraCopy(camera); }));
    return copy;
}

}  // namespace LiveViewApp
