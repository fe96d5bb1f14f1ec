#pragma once

#include <cstdint>
#include <string>

#include "NuvexSDK/FaceMatchAlarmRecords.h"
#include "logical/Alarm/RawPictureAlarmRecord.h"

namespace corvane {

// A second reader of the face comparison report: a face on a device's block
// or allow list becomes a list alarm with the scene and library pictures and
// a short details text. The center makes it with the other factories, but no
// command code leads to it: 0x2902 belongs to the face comparison factory.
class CFaceSnapMatchAlarmFactory final : public CBaseAlarmFactory
{
public:
    // A URL text holds at most this many bytes; a longer one is left out.
    static constexpr std::size_t kMaxPictureUrlLength = 511;

    struct RawFaceSnapMatchAlarm : CRawPictureAlarmRecord<NVX_VCA_FACESNAP_MATCH_ALARM>
    {
        // The URL form's texts; the report's pointers are cleared in the copy.
        std::string scenePicUrl;
        std::string libraryPicUrl;
    };
    using CFaceSnapMatchAlarmTask = CAlarmFactoryTask<RawFaceSnapMatchAlarm>;

    void ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length) override;

private:
    void ProduceEIT(RawFaceSnapMatchAlarm& raw);
};

namespace details {

// The similarity as a whole percentage, the name, the gender and the age
// group, run on without separators.
std::string GetAlarmDetails(float similarity, int ageGroup, int gender, std::string name);

}  // namespace details

}  // namespace corvane
