#pragma once

namespace Corvane {

// Registers the pictures and style sheets of the face-comparison alarm page
// and its descriptor; once per process, whatever the number of calls.
void InitFaceComparisonAlarmResources();

}  // namespace Corvane
