#include "DevicePlugins/SiteController.h"

#include <utility>

namespace DevicePlugins {

namespace {

// Online, offline, enabled, disabled, renamed, state changed, removed: a
// controller has no online state of its own.
constexpr KindTable kControllerKinds = {kNotReported, kNotReported, kNotReported, kNotReported, 3, kNotReported, 1000};

}  // namespace

CSiteController::CSiteController(CElementSource source)
    : CSiteElement(std::move(source), &corvane::IAbstractControllerObserver::UpdateControllerState, kControllerKinds)
{
}

std::string CSiteController::GetControllerGUID() const
{
    return Source().ElementGUID();
}

std::string CSiteController::GetControllerName() const
{
    return Element().name;
}

std::int32_t CSiteController::GetControllerNo() const
{
    return Element().number;
}

corvane::AbstractControllerStruct CSiteController::ToAbstractStruct() const
{
    return Records::Controller(Source().PluginID(), View());
}

}  // namespace DevicePlugins
