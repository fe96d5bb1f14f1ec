#pragma once

class QWidget;

namespace corvane {
class ICamera;
struct CameraStruct;
}  // namespace corvane

namespace CorvaPlayWindow {

// The operator's rights on a camera's recordings, asked of the client
// controller. With notify a refusal is told to the operator by the
// controller; these only answer. No client controller, or no camera (ID -1
// or null): refused without asking.
class CPlaybackPermission
{
public:
    bool CheckPlayback(const corvane::CameraStruct& camera, QWidget* parent, bool notify) const;
    bool CheckDownload(const corvane::ICamera* camera, QWidget* parent, bool notify) const;
    bool CheckSnapshot(const corvane::CameraStruct& camera, QWidget* parent, bool notify) const;
    bool CheckRecord(const corvane::CameraStruct& camera, QWidget* parent, bool notify) const;
};

}  // namespace CorvaPlayWindow
