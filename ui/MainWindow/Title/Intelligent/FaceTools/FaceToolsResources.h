#pragma once

namespace Corvane {

// Registers the frequent-person pages' pictures once.
void InitFaceToolsResources();

}  // namespace Corvane
