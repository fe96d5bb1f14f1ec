#pragma once

#include <cstddef>

#include "NuvexSDK/AnalysisAlarmRecords.h"
#include "logical/Alarm/RawPictureAlarmRecord.h"

namespace corvane {

// Command 0x1113: a TPS traffic event, read as the traffic incidents are and
// with the vehicle control list besides. Of its picture records (at most the
// nine the record holds) the first scene or close-up carried in the report
// goes with the alarm.
class CTPSAlarmFactory final : public CBaseAlarmFactory
{
public:
    using RawTPSAlarm = CRawPictureAlarmRecord<NVX_TPS_ALARM>;
    using CTPSAlarmTask = CAlarmFactoryTask<RawTPSAlarm>;

    void ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length) override;

private:
    void ProduceEIT(RawTPSAlarm& raw);
};

namespace details {

// The first of the report's first count picture records (never past the
// array) that carries its bytes in the report and whose type is one of
// types; null when none.
template <std::size_t N, std::size_t M>
const NVX_TRAFFIC_PICTURE* FirstTrafficPicture(const NVX_TRAFFIC_PICTURE (&pictures)[N], std::size_t count,
                                               const std::uint8_t (&types)[M])
{
    for (std::size_t i = 0; i < count && i < N; ++i) {
        const NVX_TRAFFIC_PICTURE& picture = pictures[i];
        if (picture.byDataType != 0 || picture.dwDataLen == 0)
            continue;
        for (const std::uint8_t type : types)
            if (picture.byType == type)
                return &picture;
    }
    return nullptr;
}

// Clears every picture pointer of the copy.
template <std::size_t N>
void ClearTrafficPictures(NVX_TRAFFIC_PICTURE (&pictures)[N])
{
    for (NVX_TRAFFIC_PICTURE& picture : pictures)
        picture.pBuffer = nullptr;
}

}  // namespace details

}  // namespace corvane
