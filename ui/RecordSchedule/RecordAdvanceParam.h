#pragma once

#include <cstdint>

#include "NuvexSDK/DeviceConfig.h"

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

    // The values as a record schedule holds them, and back into it.
    static RecordAdvanceParam Of(const NVX_RECORD_V40& record)
    {
        RecordAdvanceParam param;
        param.iPreRecordTime = static_cast<int>(record.dwPreRecordTime);
        param.iPostRecordTime = static_cast<int>(record.dwPostRecordTime);
        param.iRecordDuration = static_cast<int>(record.dwRecorderDuration);
        param.bRedundancy = record.byRedundancyRec != 0;
        param.bAudioRecord = record.byAudioRec != 0;
        param.iStreamType = record.byStreamType;
        return param;
    }
    void Into(NVX_RECORD_V40& record) const
    {
        record.dwPreRecordTime = static_cast<std::uint32_t>(iPreRecordTime);
        record.dwPostRecordTime = static_cast<std::uint32_t>(iPostRecordTime);
        record.dwRecorderDuration = static_cast<std::uint32_t>(iRecordDuration);
        record.byRedundancyRec = bRedundancy ? 1 : 0;
        record.byAudioRec = bAudioRecord ? 1 : 0;
        record.byStreamType = static_cast<std::uint8_t>(iStreamType);
    }
};

}  // namespace Corvane
