#include "Dataloom/ControllerAlarmListener.h"

#include <string>
#include <utility>

#include "Dataloom/ClientAlarmEventQueue.h"
#include "Dataloom/PublicClientController.h"
#include "logical/PublicInterface/IAcsAlarm.h"
#include "logical/PublicInterface/IAlarm.h"
#include "logical/PublicInterface/IAlarmDetails.h"
#include "logical/PublicInterface/IAlarmPulse.h"
#include "logical/PublicInterface/IDeviceInfoAlarmDetails.h"
#include "logical/PublicInterface/IExtraInfoAlarm.h"
#include "logical/PublicInterface/IIntelAlarmInfo.h"

namespace Dataloom {

namespace {

bool IsAcsObject(std::int32_t objectType)
{
    return objectType >= corvane::IAlarm::ObjectAcsDevice && objectType <= corvane::IAlarm::ObjectAcsZone;
}

// A board, fan, sub-system, switch or sensor of a device: the client names
// no such element, so the alarm's own name for it is all that tells it apart.
bool IsDeviceElement(std::int32_t objectType)
{
    switch (objectType) {
        case corvane::IAlarm::ObjectSubBoard:
        case corvane::IAlarm::ObjectFan:
        case corvane::IAlarm::ObjectSubSystem:
        case corvane::IAlarm::ObjectSwitch:
        case corvane::IAlarm::ObjectSensor:
            return true;
        default:
            return false;
    }
}

// The details text; an alarm without details shows its extra-information
// text, or the name of the device element it concerns.
std::string DetailText(const corvane::IAlarm& alarm)
{
    if (const corvane::IAlarmDetails* details = alarm.GetAlarmDetails())
        return details->GetDetails();
    if (const auto* extra = dynamic_cast<const corvane::IExtraInfoAlarm*>(&alarm))
        return extra->GetExtraInfo();
    return IsDeviceElement(alarm.GetObjectType()) ? alarm.GetObjectName() : std::string();
}

// The zone and the Contact-ID code come with the details of the alarms that
// devices report about themselves.
void CopyDetails(const corvane::IAlarm& alarm, ClientAlarmEventRecord& record)
{
    record.detail = DetailText(alarm);
    const corvane::IAlarmDetails* details = alarm.GetAlarmDetails();
    if (const auto* deviceInfo = dynamic_cast<const corvane::IDeviceInfoAlarmDetails*>(details)) {
        record.regionNo = deviceInfo->GetRegionNo();
        record.cidCode = deviceInfo->GetCIDCode();
    }
}

// An alarm without pulse keeps the pulse number none, as its alarm-log row does.
void CopyPulse(const corvane::IAlarmPulse* pulse, ClientAlarmEventRecord& record)
{
    record.pulseTime = pulse ? pulse->GetTriggerTime() : record.alarmTime;
    record.pulseNo = pulse ? pulse->GetPulseNo() : ClientAlarmEventRecord::kNoneID;
}

// The alarm's picture bytes are the alarm layer's and may be written over
// once the alarm has gone: the event keeps copies.
std::vector<ClientAlarmPicture> CopyClientAlarmPictures(const std::vector<corvane::AlarmPictureBufferInfo>& pictures)
{
    std::vector<ClientAlarmPicture> copies;
    copies.reserve(pictures.size());
    for (const corvane::AlarmPictureBufferInfo& picture : pictures) {
        ClientAlarmPicture copy;
        if (picture.HasPicture())
            copy.bytes.assign(picture.pPicBuffer, picture.nPicLen);
        copy.rects = picture.vecRects;
        copy.reserved = picture.bReserved;
        copies.push_back(std::move(copy));
    }
    return copies;
}

// A target capture's picture cut to a body and to its face is the one the
// target-capture page shows as a match: it carries the picture flag.
void MarkFaceAndBodyPictures(ClientAlarmEventRecord& record)
{
    constexpr int kTargetCaptureAlarm = 100104;
    if (int(record.alarmType) != kTargetCaptureAlarm)
        return;
    for (ClientAlarmPicture& picture : record.pictures)
        picture.reserved = picture.reserved || picture.rects.size() >= 2;
}

ClientAlarmEventRecord ClientAlarmRecordOf(const corvane::IAlarm& alarm, ClientAlarmEventRecord::Action action)
{
    ClientAlarmEventRecord record;
    record.action = action;
    record.alarmType = alarm.GetAlarmType();
    record.alarmID = alarm.GetAlarmID();
    record.objectType = alarm.GetObjectType();
    record.objectID = alarm.GetObjectID();
    record.objectGUID = alarm.GetObjectGUID();
    record.objectName = alarm.GetObjectName();
    record.deviceName = alarm.GetDeviceName();
    record.deviceGUID = alarm.GetAbstrctDeviceGUID();
    record.deviceCategory = alarm.GetDeviceCategory();
    record.pluginID = alarm.GetPluginID();
    record.linkCameraID = alarm.GetCameraID();
    if (IsAcsObject(record.objectType))
        record.acsObjectID = record.objectGUID;
    record.alarmTime = alarm.GetOccurredTime();
    CopyPulse(alarm.GetLastAlarmPulse(), record);
    CopyDetails(alarm, record);
    if (const auto* intel = dynamic_cast<const corvane::IIntelAlarmInfo*>(&alarm))
        record.intelInfo = intel->GetIntelAlarmInfoData();
    if (const auto* acs = dynamic_cast<const corvane::IAcsAlarm*>(&alarm))
        record.acsInfo = acs->GetAcsAlarmData();
    record.pictureUrlType = std::uint32_t(alarm.GetAlarmPictureUrlType());
    record.fireScanWaitMode = alarm.GetFireScanWaitMode();
    record.subChannelIDs = alarm.GetSubChannelIDs();
    record.pictures = CopyClientAlarmPictures(alarm.GetAlarmPicBufferInfo());
    MarkFaceAndBodyPictures(record);
    return record;
}

}  // namespace

CControllerAlarmListener::CControllerAlarmListener(CPublicClientController& controller) : m_controller(controller) {}

bool CControllerAlarmListener::FilterAlarmType(corvane::Alarm::AlarmType /*type*/) const
{
    return false;
}

bool CControllerAlarmListener::FilterDevice(std::uint32_t /*deviceID*/, const std::string& /*pluginID*/) const
{
    return false;
}

bool CControllerAlarmListener::FilterChannel(std::uint32_t /*channelID*/) const
{
    return false;
}

bool CControllerAlarmListener::FilterAlarmInput(std::uint32_t /*alarmInputID*/) const
{
    return false;
}

void CControllerAlarmListener::BeginAlarm(const corvane::IAlarm* alarm)
{
    Publish(alarm, ClientAlarmEventRecord::AlarmStart);
}

void CControllerAlarmListener::EndAlarm(const corvane::IAlarm* alarm)
{
    Publish(alarm, ClientAlarmEventRecord::AlarmStop);
}

void CControllerAlarmListener::AlarmPulseCallBack(const corvane::IAlarm* alarm)
{
    Publish(alarm, ClientAlarmEventRecord::AlarmPulse);
}

void CControllerAlarmListener::SetAlarmUrl(std::uint32_t alarmID, std::uint32_t pulseNo, std::time_t time,
                                           const std::string& channelGUID, const std::string& url, std::uint32_t kind)
{
    m_controller.PostClientAlarmEventUrl({alarmID, pulseNo, channelGUID, url, time, kind});
}

// The alarm is valid only during the call: the event takes copies. What the
// resource tree knows of the alarm's elements the controller adds.
void CControllerAlarmListener::Publish(const corvane::IAlarm* alarm, ClientAlarmEventRecord::Action action)
{
    if (alarm == nullptr)
        return;
    m_controller.PostClientAlarmEvent(ClientAlarmRecordOf(*alarm, action));
}

}  // namespace Dataloom
