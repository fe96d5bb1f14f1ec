#pragma once

namespace Corvane {

// Registers the comparison's pictures once.
void InitFaceImageCompareResources();

}  // namespace Corvane
