#pragma once

#include "DevicePlugins/SiteElement.h"
#include "logical/PublicInterface/IAbstractController.h"
#include "logical/PublicInterface/IAbstractControllerObserver.h"

#include <cstdint>
#include <string>

namespace DevicePlugins {

// A channel-controller copy of the site.
class CSiteController final : public CSiteElement<corvane::IAbstractController, corvane::IAbstractControllerObserver>
{
public:
    explicit CSiteController(CElementSource source);

    std::string GetControllerGUID() const override;
    std::string GetControllerName() const override;
    std::int32_t GetControllerNo() const override;
    corvane::AbstractControllerStruct ToAbstractStruct() const override;
};

}  // namespace DevicePlugins
