#pragma once

namespace Corvane {

// Registers the pictures of the picture-search pages and their descriptors;
// the library is static, so its resources are registered by hand. Idempotent.
void InitSmartPictureResources();

}  // namespace Corvane
