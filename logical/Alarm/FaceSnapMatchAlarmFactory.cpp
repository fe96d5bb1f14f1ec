#include "logical/Alarm/FaceSnapMatchAlarmFactory.h"

#include <cmath>
#include <cstring>
#include <ctime>
#include <functional>

#include "libFoundry/Log.h"
#include "logical/Alarm/AlarmImageUploader.h"
#include "logical/Alarm/FaceIntelAlarms.h"
#include "logical/Alarm/IntelAlarmFactoryFrame.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"

namespace corvane {

namespace {

namespace face_snap_match {

using Report = NVX_VCA_FACESNAP_MATCH_ALARM;
using Raw = CFaceSnapMatchAlarmFactory::RawFaceSnapMatchAlarm;

constexpr std::uint8_t kAllowList = 1;
constexpr std::uint8_t kBlockList = 2;
constexpr std::size_t kMaleSlot = 73;
constexpr std::size_t kFemaleSlot = 74;

// Up to its NUL within its stated length; none when it does not end within
// kMaxPictureUrlLength bytes (logged).
std::string UrlText(const std::uint8_t* data, std::uint32_t length, const char* what)
{
    if (data == nullptr || length == 0)
        return {};
    const std::size_t readable = std::min<std::size_t>(length, CFaceSnapMatchAlarmFactory::kMaxPictureUrlLength + 1);
    const std::size_t size = strnlen(reinterpret_cast<const char*>(data), readable);
    if (size > CFaceSnapMatchAlarmFactory::kMaxPictureUrlLength) {
        FOUNDRY_LOG_ERROR(details::kYarbLogger, "Face list report: its %s is longer than %u bytes; it is left out.",
                          what, static_cast<unsigned int>(CFaceSnapMatchAlarmFactory::kMaxPictureUrlLength));
        return {};
    }
    return std::string(reinterpret_cast<const char*>(data), size);
}

std::string SimilarityText(float similarity)
{
    const float percent = similarity * 100.0f;
    if (!(percent >= 0.0f && percent <= 100.0f))
        return {};
    return std::to_string(static_cast<int>(std::lround(percent))) + "%";
}

// A picture downloaded from the device, given back when it goes.
class CDownload
{
public:
    CDownload(const std::string& url, const AbstractDeviceStruct& device)
    {
        if (!url.empty())
            CAlarmImageUploader::Instance()->GetAlarmPicByUrl(m_pData, m_nLength, url, device);
    }
    CDownload(const CDownload&) = delete;
    CDownload& operator=(const CDownload&) = delete;
    ~CDownload() { CAlarmImageUploader::Instance()->FreePicBuffer(m_pData); }

    const unsigned char* Data() const { return m_pData; }
    std::uint32_t Length() const { return m_nLength; }

private:
    unsigned char* m_pData = nullptr;
    std::uint32_t m_nLength = 0;
};

// The URL form's pictures, with the login of the channel's device.
void FetchUrlPictures(Raw& raw, const std::string& deviceGUID)
{
    AbstractMarbDeviceStruct device;
    CInterfaceSet::Instance()->GetAbstractDeviceStructByDeviceGUID(device, deviceGUID);
    const CDownload scene(raw.scenePicUrl, device);
    const CDownload library(raw.libraryPicUrl, device);
    details::StoreReportPictures(scene.Data(), scene.Length(), library.Data(), library.Length(), raw.picID, raw.picID2);
}

}  // namespace face_snap_match

}  // namespace

std::string details::GetAlarmDetails(float similarity, int ageGroup, int gender, std::string name)
{
    using namespace face_snap_match;
    return SimilarityText(similarity) + DeviceText(name) + DetailsSlot(gender == 1 ? kMaleSlot : kFemaleSlot) +
           DetailsCodeText(details::kAgeGroupDetailsSlots, ageGroup);
}

void CFaceSnapMatchAlarmFactory::ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length)
{
    using namespace face_snap_match;
    auto task =
        details::NewWholeReportTask(this, &CFaceSnapMatchAlarmFactory::ProduceEIT, command, alarmer, report, length);
    if (!task)
        return;
    Raw& raw = task->Record();
    Report& copy = raw.report;
    if (copy.byPicTransType == NVX_FACE_MATCH_PIC_BYTES && copy.dwScenePicLen != 0) {
        details::StoreReportPictures(copy.pScenePic, copy.dwScenePicLen, copy.pLibraryPic, copy.dwLibraryPicLen,
                                     raw.picID, raw.picID2);
    } else if (copy.byPicTransType == NVX_FACE_MATCH_PIC_URL) {
        raw.scenePicUrl = UrlText(copy.pScenePic, copy.dwScenePicLen, "scene picture URL");
        raw.libraryPicUrl = UrlText(copy.pLibraryPic, copy.dwLibraryPicLen, "library picture URL");
    }
    copy.pSnapPic = copy.pExtendInfo = copy.pLibraryXml = copy.pLibraryPic = copy.pScenePic = nullptr;
    details::PostAlarmFactoryTask(std::move(task));
}

void CFaceSnapMatchAlarmFactory::ProduceEIT(RawFaceSnapMatchAlarm& raw)
{
    using namespace face_snap_match;
    const Report& report = raw.report;
    AbstractChannelStruct channel;
    if (!details::FindAlarmChannel(channel, report.byChannelNo, details::LoginIDOf(raw.alarmer))) {
        CORVANE_LOG_CHANNEL_NOT_FOUND(details::kYarbLogger, report.byChannelNo);
        return;
    }
    if (report.byListType != kAllowList && report.byListType != kBlockList)
        return;
    if (report.byPicTransType == NVX_FACE_MATCH_PIC_URL)
        FetchUrlPictures(raw, channel.DeviceGUID);
    const std::time_t now = std::time(nullptr);
    const std::string text = details::GetAlarmDetails(report.fSimilarity, report.byAgeGroup, report.bySnapSex,
                                                      details::ReportFieldText(report.szName));
    // The list alarms name no channel.
    channel.ChannelName.clear();
    if (report.byListType == kBlockList)
        details::PushToAlarmCenter(details::NewFixedTypeChannelAlarm<CFaceSnapBlackListIntelAlarm>(
            channel, now, now, text, raw.picID, raw.picID2));
    else
        details::PushToAlarmCenter(details::NewFixedTypeChannelAlarm<CFaceSnapWhiteListIntelAlarm>(
            channel, now, now, text, raw.picID, raw.picID2));
    raw.HandOverPictures();
}

}  // namespace corvane
