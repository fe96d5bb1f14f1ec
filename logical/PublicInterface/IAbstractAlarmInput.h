#pragma once

#include "logical/PublicInterface/IAbstractMarbDeviceElement.h"

namespace corvane {

// An alarm input of a plug-in device. The caller owns a copy until it hands it
// back to the manager that made it.
class IAbstractAlarmInput : public IAbstractMarbDeviceElement
{
public:
    ~IAbstractAlarmInput() override = default;
};

}  // namespace corvane
