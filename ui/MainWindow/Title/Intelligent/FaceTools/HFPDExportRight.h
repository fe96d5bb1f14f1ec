#pragma once

class QWidget;

namespace corvane {
class IAbstractDevice;
class ICamera;
}  // namespace corvane

namespace Corvane {

// Exporting a frequent-person task's results makes the device build a
// package: the operator needs the configuration right on the camera's
// device, else on the device given. False, with the no-right notice over
// parent, without it or without camera and device.
bool MayExportHFPD(QWidget* parent, const corvane::ICamera* camera, const corvane::IAbstractDevice* device);

}  // namespace Corvane
