#pragma once

namespace CorvaGUIToolkit {

// Whether the Direct3D runtime the fish-eye and panoramic renderers need is
// present. This desktop has none, so those views are never offered.
bool IsContainD3DDLL();

}  // namespace CorvaGUIToolkit
