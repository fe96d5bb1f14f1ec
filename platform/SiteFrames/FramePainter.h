#pragma once

class QImage;

namespace simsite {

struct FrameInfo;

// Paints one frame of a simulated camera: a backdrop that drifts with the
// device time, a mark that moves with every frame, the camera name, the
// device time to the millisecond, the frame counter, the caption and the
// shapes. The image is made anew (RGB32, the frame's size) when its size or
// format differs, so a caller that keeps one image paints without allocating.
// A frame size below 16 x 16 or above 8192 x 8192 is painted at 16 x 16 or
// 8192 x 8192. Any thread; the painter keeps no state.
void PaintFrame(QImage& image, const FrameInfo& frame);

}  // namespace simsite
