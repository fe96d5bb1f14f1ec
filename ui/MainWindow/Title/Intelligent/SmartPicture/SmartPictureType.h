#pragma once

namespace Corvane {

// The kind of a picture-search page. The window's own search mode numbers
// the kinds differently (0 face, 1 vehicle, 2 behaviour, 3 human). Pages of
// later kinds (4 and up) travel as the same type, so it holds any int.
enum SmartPictureType : int
{
    SmartPictureFace = 0,
    SmartPictureBehavior = 1,
    SmartPictureVehicle = 2,
    SmartPictureHuman = 3,
};

}  // namespace Corvane
