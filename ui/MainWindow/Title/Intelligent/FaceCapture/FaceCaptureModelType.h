#pragma once

namespace Corvane {

// What a face-capture search compares: several cameras or groups over one
// period, or one camera or group over two periods. The page, its camera
// model and the search manager all take it by value.
enum FaceCaptureModelType : int
{
    MutiChannelSingleTime = 1,
    MutiGroupSingleTime = 2,
    SingleChannelMutiTime = 3,
    SingleGroupMutiTime = 4,
};

}  // namespace Corvane
