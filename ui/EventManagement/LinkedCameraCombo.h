#pragma once

// The linked-camera combo of the device pages that keep the client linkage
// of a plug-in object: the row of a stored camera and the camera chosen.

#include <cstdint>
#include <functional>

#include <QModelIndex>

class CGroupComboBox;
class QObject;

namespace Corvane {

// The combo's row of that camera; invalid for -1, without a list, or when
// the list holds no such camera.
QModelIndex LinkedCameraRow(const CGroupComboBox& combo, std::int32_t cameraID);
// The chosen camera's ID; -1 when none is chosen.
std::int32_t ChosenCameraID(const CGroupComboBox& combo);
// The combo takes the first camera that arrives in its list when it shows
// none; the pages show no camera the operator did not choose. While owner
// lives, cameras arriving in the list leave a combo that showed none
// showing stored() (the camera the page holds), or none when invalid.
void KeepChosenCameraOnArrival(QObject& owner, CGroupComboBox& combo, std::function<QModelIndex()> stored);

}  // namespace Corvane
