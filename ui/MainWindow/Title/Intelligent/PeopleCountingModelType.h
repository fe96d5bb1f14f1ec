#pragma once

namespace Corvane {

// The search modes of the people-counting report.
enum PeopleCountingModelType
{
    MultiCameraOnePeriod = 1,
    MultiGroupOnePeriod = 2,
    OneCameraTwoPeriods = 3,
    OneGroupTwoPeriods = 4,
    OneCameraOnePeriod = 5,
};

}  // namespace Corvane
