#pragma once

namespace corvane {

// A cut of an alarm picture; each value is a fraction of the picture's width
// or height, so (0, 0, 1, 1) is the whole picture.
struct AlarmPictureRect
{
    float fLeft = 0.0f;
    float fTop = 0.0f;
    float fWidth = 0.0f;
    float fHeight = 0.0f;
};

}  // namespace corvane
