#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "CorvaPlayWindow/controller/LiveView/LiveViewControllerPlugin.h"

namespace corvane {
class ICamera;
class IGroupManager;
}  // namespace corvane

namespace LiveViewApp {

// The plug-in's cameras, as its video windows and playback controllers are
// handed them: copies taken from the client's group manager on first use and
// kept, at the same address, until the plug-in ends, so that a window may
// hold one as long as it plays. GUI thread.
class CHostCameras final : public CLiveViewControllerPlugin
{
public:
    // Without a group manager no camera is known.
    explicit CHostCameras(corvane::IGroupManager* groupManager);
    ~CHostCameras() override;

    // Null for an ID the group manager does not know (logged).
    corvane::ICamera* ConverIdToPointer(unsigned int id) const override;

private:
    using CameraCopy = std::unique_ptr<corvane::ICamera, std::function<void(corvane::ICamera*)>>;

    corvane::IGroupManager* const m_pGroupManager;
    // Copies made on first ask and kept until the plug-in ends: a cache of
    // the look-up, hence mutable.
    mutable std::map<std::uint32_t, CameraCopy> m_mapCameras;
};

}  // namespace LiveViewApp
