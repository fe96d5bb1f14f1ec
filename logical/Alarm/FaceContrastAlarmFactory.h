#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "NuvexSDK/FaceMatchAlarmRecords.h"
#include "logical/Alarm/BaseAlarmFactory.h"
#include "logical/PublicInterface/AlarmPictureBufferInfo.h"
#include "logical/PublicInterface/IAlarm.h"

namespace corvane {

struct IntelAlarmInfoStruct;

// Command 0x2902: a captured face compared with a device face library
// becomes one face comparison alarm with its details text, the person's
// record and two pictures, the captured face and the library's picture. A
// device sends the pictures in the report, or as URLs that the alarm-factory
// loop downloads from the device; then the scene picture is cut to the face
// and its surroundings.
class CFaceContrastAlarmFactory final : public CBaseAlarmFactory
{
public:
    // Bounds of what the report's lengths may claim; a longer piece is left
    // out (logged). A picture larger than the picture ring could not be kept.
    static constexpr std::uint32_t kMaxPictureBytes = 0xC00000;
    static constexpr std::uint32_t kMaxPictureUrlLength = 4096;
    static constexpr std::uint32_t kMaxDocumentBytes = 64 * 1024;

    // The copy of a report. Its pointers are cleared: what they led to is
    // copied or stored below.
    struct RawFaceContrastAlarm : CRawAlarmRecord<NVX_VCA_FACESNAP_MATCH_ALARM>
    {
        RawFaceContrastAlarm() = default;
        RawFaceContrastAlarm(const RawFaceContrastAlarm&) = delete;
        RawFaceContrastAlarm& operator=(const RawFaceContrastAlarm&) = delete;
        // Gives back the stored pictures the record still holds: those of a
        // report dropped or never produced. The alarm made from the report
        // takes them over and gives them back when the center destroys it.
        ~RawFaceContrastAlarm();

        // Pictures in the report: the captured face, the library picture and
        // the scene picture with the picture uploader (none where absent);
        // the captured face and the library picture also in the picture ring.
        std::uint32_t facePicID = IAlarm::kNoneID;
        std::vector<std::uint32_t> subPicIDs;  // the library picture's, then the scene picture's
        std::vector<AlarmPictureBufferInfo> picBuffers;
        // The person's extra items and the face library's description, the
        // documents' bytes as they came.
        std::string extendInfo;
        std::string libraryXml;
        // Pictures by URL.
        std::string scenePicUrl;
        std::string libraryPicUrl;
    };
    using CFaceContrastAlarmTask = CAlarmFactoryTask<RawFaceContrastAlarm>;

    // Builds the province and city names of the reports, in the language
    // loaded now, the first time a factory is made.
    CFaceContrastAlarmFactory();

    void ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length) override;

private:
    void ProduceEIT(RawFaceContrastAlarm& raw);
};

namespace details {

// The details text of a face comparison report, in the local 8-bit encoding,
// after setting the person and face fields of info (every one of them). The
// documents need no terminating NUL; a null one, or a length of 0, means
// none. Province and city names come from the names a factory built.
std::string GetAlarmDetails(IntelAlarmInfoStruct& info, const NVX_VCA_FACESNAP_MATCH_ALARM& report,
                            const unsigned char* extendInfo, const unsigned int& extendInfoLength,
                            const unsigned char* libraryXml, const unsigned int& libraryXmlLength);

}  // namespace details

}  // namespace corvane
