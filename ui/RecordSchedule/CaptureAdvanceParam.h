#pragma once

namespace Corvane {

// The capture values the advanced snapshot dialog edits: resolution and
// quality codes, the interval (0 for capture off) and the event picture count.
struct CaptureAdvanceParam
{
    int iContinuousResolution = 0;
    int iContinuousQuality = 0;
    int iContinuousInterval = 0;
    int iEventResolution = 0;
    int iEventQuality = 0;
    int iEventInterval = 0;
    int iEventCount = 0;

    bool operator==(const CaptureAdvanceParam& other) const
    {
        return iContinuousResolution == other.iContinuousResolution &&
               iContinuousQuality == other.iContinuousQuality && iContinuousInterval == other.iContinuousInterval &&
               iEventResolution == other.iEventResolution && iEventQuality == other.iEventQuality &&
               iEventInterval == other.iEventInterval && iEventCount == other.iEventCount;
    }
    bool operator!=(const CaptureAdvanceParam& other) const { return !(*this == other); }
};

}  // namespace Corvane
