#pragma once

namespace Corvane {

// Registers the pictures of the mixed-target console and its page entry; once per process.
void InitMixedTargetAlarmResources();

}  // namespace Corvane
