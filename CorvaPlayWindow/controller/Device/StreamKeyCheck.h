#pragma once

namespace corvane {
class ICamera;
}  // namespace corvane

namespace CorvaPlayWindow {

// Whether the camera's device checks stream keys and rejects the camera's:
// a digest of a fresh challenge and the key goes to the device, which
// refuses it with last error 1111. Every other outcome is no rejection.
bool IsStreamKeyRejected(const corvane::ICamera* camera);

}  // namespace CorvaPlayWindow
