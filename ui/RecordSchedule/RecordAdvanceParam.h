#pragma once

namespace Corvane {

// The recording values beside a weekly schedule, as the advanced record
// settings edit them.
struct RecordAdvanceParam
{
    int iPreRecordTime = 0;
    int iPostRecordTime = 0;
    int iRecordDuration = 0;
    bool bRedundancy = false;
    bool bAudioRecord = false;
    int iStreamType = 0;

    bool operator==(const RecordAdvanceParam& other) const
    {
        return iPreRecordTime == other.iPreRecordTime && iPostRecordTime == other.iPostRecordTime &&
               iRecordDuration == other.iRecordDuration && bRedundancy == other.bRedundancy &&
               bAudioRecord == other.bAudioRecord && iStreamType == other.iStreamType;
    }
    bool operator!=(const RecordAdvanceParam& other) const { return !(*this == other); }
};

}  // namespace Corvane
