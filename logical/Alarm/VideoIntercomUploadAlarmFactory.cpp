#include "logical/Alarm/VideoIntercomUploadAlarmFactory.h"

#include <ctime>
#include <functional>

#include "libFoundry/Log.h"
#include "logical/Alarm/AlarmImageUploader.h"
#include "logical/Alarm/AlarmTranslation.h"
#include "logical/Alarm/EquipmentIntelAlarms.h"
#include "logical/Alarm/Internal/DeviceAlarmFactoryFrame.h"

namespace corvane {

namespace {

namespace intercom_upload_factory {

constexpr const char* kIntercomLogger = "Intercom";

std::string UnlockText(unsigned int unlockKind)
{
    return unlockKind >= 1 && unlockKind <= 9 ? g_struVideoIntercomTranslation.strSlot[20 + unlockKind]
                                              : std::string();
}

// Stores the event's picture with the uploader; none when there is none or
// the record's length cannot be right.
std::uint32_t TakePicture(const tagNVX_VIDEO_INTERCOM_EVENT& report)
{
    if (report.dwPicDataLen == 0)
        return IAlarm::kNoneID;
    if (report.pPicData == nullptr || report.dwPicDataLen > CVideoIntercomUploadAlarmFactory::kMaxPictureBytes) {
        FOUNDRY_LOG_ERROR(kIntercomLogger, "Video-intercom event: picture of %u bytes %s; left out.",
                          report.dwPicDataLen, report.pPicData == nullptr ? "without data" : "beyond the bound");
        return IAlarm::kNoneID;
    }
    return CAlarmImageUploader::Instance()->PushAlarmPic(report.pPicData, report.dwPicDataLen, false);
}

}  // namespace intercom_upload_factory

}  // namespace

std::string details::GetEventInfo(const tagNVX_VIDEO_INTERCOM_EVENT& report)
{
    const auto& info = report.uEventInfo;
    switch (report.byEventType) {
        case 1:
            return intercom_upload_factory::UnlockText(info.struUnlock.byUnlockType) + "_" +
                   FieldText(info.struUnlock.szControlSource);
        case 2:
            return FieldText(info.szInfo);
        default:
            return {};
    }
}

void CVideoIntercomUploadAlarmFactory::ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report,
                                                      unsigned int length)
{
    if (!details::HoldsReport(command, alarmer, report, length, sizeof(tagNVX_VIDEO_INTERCOM_EVENT)))
        return;
    auto task = details::NewFixedReportTask<RawVideoIntercomUploadAlarm>(
        [this](auto& raw) { ProduceEIT(raw); }, command, *alarmer,
        report);
    RawVideoIntercomUploadAlarm& raw = task->Record();
    // The picture's bytes are the device's only while this call runs.
    raw.picID = intercom_upload_factory::TakePicture(raw.report);
    raw.report.pPicData = nullptr;
    details::PostAlarmFactoryTask(std::move(task));
}

void CVideoIntercomUploadAlarmFactory::ProduceEIT(const RawVideoIntercomUploadAlarm& raw)
{
    details::CStoredPictureRelease picture({raw.picID});
    const int loginID = details::LoginIDOf(raw.alarmer);
    const std::string text = details::GetEventInfo(raw.report);
    if (raw.report.byEventType == 2) {
        // A device-information alarm shows no picture: the release gives it back.
        details::RaiseDeviceInfoAlarm(Alarm::AlarmType(100608), loginID, text);
        return;
    }
    AbstractChannelStruct channel;
    if (!details::FindAlarmChannel(channel, 1, loginID))
        return;
    const std::time_t now = std::time(nullptr);
    auto alarm = details::NewFixedTypeChannelAlarm<CVideoIntercomUploadAlarm>(channel, now, now, text, raw.picID);
    picture.Keep();
    details::PushToAlarmCenter(std::move(alarm));
}

}  // namespace corvane
