#pragma once

// The animation the client's wait dialogs turn while an operation runs: one
// resource (ui/Public/PublicWidget/Images), listed by the pages' resource files.

namespace Corvane {

constexpr char kWaitAnimationPath[] = ":/Corvane/Dialog/Images/Public/Control/Dialog/Loading.gif";

}  // namespace Corvane
