#include "logical/PublicInterface/CameraDelegate.h"

namespace corvane {

CCameraDelegate::CCameraDelegate(const Foundry::CScopedRefptr<CCamera>& camera) : CCameraDelegateBase(camera) {}

CCameraDelegate::~CCameraDelegate() = default;

}  // namespace corvane
