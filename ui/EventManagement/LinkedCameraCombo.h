#pragma once

// The linked-camera combo of the event pages: the stored camera shown (none
// when the list lacks it) and the camera chosen.

#include <cstdint>
#include <functional>

class CGroupComboBox;
class QObject;

namespace Corvane {

// The chosen camera's ID; -1 when none is chosen.
std::int32_t ChosenCameraID(const CGroupComboBox& combo);
// Shows that camera, or none when the list holds no such camera (-1
// included): a page never shows a camera its linkage does not name.
void ShowLinkedCamera(CGroupComboBox& combo, std::int32_t cameraID);
// The stored camera as the combo can show it: -1 when the list holds no such
// camera, so that a page the operator has not touched reads as unchanged.
std::int32_t ShownCameraID(const CGroupComboBox& combo, std::int32_t cameraID);
// The combo takes the first camera that arrives in its list when it shows
// none; the pages show no camera the operator did not choose. While owner
// lives, cameras arriving in the list leave a combo that showed none
// showing stored() (the ID of the camera the page holds, -1 for none) as
// ShowLinkedCamera does.
void KeepChosenCameraOnArrival(QObject& owner, CGroupComboBox& combo, std::function<std::int32_t()> stored);

}  // namespace Corvane
