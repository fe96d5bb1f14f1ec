#pragma once

#include "libFoundry/ScopedRefptr.h"
#include "logical/Entity/Camera.h"
#include "logical/PublicInterface/CameraDelegateBase.h"
#include "logical/PublicInterface/ICamera.h"

namespace corvane {

// The copy of a camera that is not a cloud camera. It holds one reference to
// the node, which stays alive (deleted or not) until the copy is destroyed.
class CCameraDelegate final : public CCameraDelegateBase<ICamera, CCamera>
{
public:
    explicit CCameraDelegate(const Foundry::CScopedRefptr<CCamera>& camera);
    ~CCameraDelegate() override;
};

}  // namespace corvane
