#pragma once

#include <cstdint>
#include <string>

#include "logical/PublicInterface/AbstractControllerStruct.h"
#include "logical/PublicInterface/IAbstractMarbDeviceElement.h"

namespace corvane {

class IAbstractControllerObserver;

// A channel controller of a plug-in device. The caller owns a copy until it
// hands it back to the manager that made it.
class IAbstractController : public IAbstractMarbDeviceElement
{
public:
    ~IAbstractController() override = default;

    // Stable for the element's life: it names the element across restarts.
    virtual std::string GetControllerGUID() const = 0;
    virtual std::string GetControllerName() const = 0;
    virtual std::int32_t GetControllerNo() const = 0;
    // The controller's own record, as the controller describes itself.
    virtual AbstractControllerStruct ToAbstractStruct() const = 0;
    // After UnregisterObserver returns, the observer is called no more.
    virtual void RegisterObserver(IAbstractControllerObserver* observer) = 0;
    virtual void UnregisterObserver(IAbstractControllerObserver* observer) = 0;
};

}  // namespace corvane
