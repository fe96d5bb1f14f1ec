#pragma once

// What the plug-in's pages share.
namespace LiveViewApp {

inline constexpr const char kLogger[] = "LiveViewApp";
// The camera ID of no camera.
inline constexpr unsigned int kNoCamera = 0xFFFFFFFF;

}  // namespace LiveViewApp
