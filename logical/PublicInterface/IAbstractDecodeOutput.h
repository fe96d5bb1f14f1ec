#pragma once

#include "logical/PublicInterface/IAbstractEntity.h"

namespace corvane {

// A decode output of a plug-in decoding device. The caller owns a copy until it
// hands it back to the manager that made it.
class IAbstractDecodeOutput : public IAbstractEntity
{
public:
    ~IAbstractDecodeOutput() override = default;
};

}  // namespace corvane
