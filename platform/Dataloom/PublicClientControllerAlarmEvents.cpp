// Alarms through the controller: listening to the alarm center, the records
// the listener posts, completed from the resource tree and handed to the GUI
// thread as client alarm events, and the event type whose linkage applies to
// an alarm.
#include "Dataloom/PublicClientController.h"

#include <utility>
#include <variant>

#include "Dataloom/AlarmEventTypeMap.h"
#include "Dataloom/ClientAlarmEventQueue.h"
#include "Dataloom/DataloomLog.h"
#include "Dataloom/ResourceGUIDIndex.h"
#include "libFoundry/Log.h"
#include "logical/PublicInterface/CameraStruct.h"
#include "logical/PublicInterface/IAlarm.h"
#include "logical/PublicInterface/IAlarmCenter.h"
#include "logical/PublicInterface/IGroupManager.h"

namespace {

using Dataloom::kDataloomLogger;

constexpr std::uint32_t kNoneID = Dataloom::ClientAlarmEventRecord::kNoneID;

bool IsVideoChannelObject(std::int32_t objectType)
{
    return objectType == corvane::IAlarm::ObjectChannel || objectType == corvane::IAlarm::ObjectChannelUrl;
}

// What the resource tree knows of an alarm's elements. The camera the alarm
// belongs to and its channel: a channel alarm's own camera, for any other
// alarm the camera linked to its source. The name of that linked camera, and
// an alarm input's own ID.
void CompleteFromTree(const corvane::IGroupManager* groups, Dataloom::CResourceGUIDIndex* index,
                      Dataloom::ClientAlarmEventRecord& record)
{
    const bool channel = IsVideoChannelObject(record.objectType);
    record.cameraID = channel ? kNoneID : record.linkCameraID;
    if (channel)
        record.channelGUID = record.objectGUID;
    if (!groups || !index)
        return;
    if (channel)
        record.cameraID = index->FindCamera(record.objectGUID, record.pluginID).value_or(kNoneID);
    corvane::CameraStruct linked;
    if (record.linkCameraID != kNoneID && groups->GetCameraStructByID(linked, record.linkCameraID)) {
        record.linkCameraName = linked.CameraName;
        if (!channel)
            record.channelGUID = linked.ChannelGUID;
    }
    if (record.objectType == corvane::IAlarm::ObjectAlarmInput)
        record.alarmInputID = index->FindAlarmInput(record.objectGUID, record.pluginID).value_or(kNoneID);
}

}  // namespace

bool CPublicClientController::StartListenAlarm()
{
    if (m_bListening)
        return true;
    if (!m_pAlarmListener || !m_pAlarmCenter) {
        FOUNDRY_LOG_ERROR(kDataloomLogger, "Alarms not listened to: %s.",
                          m_pAlarmListener ? "no alarm center was given" : "the alarm listener was not set up");
        return false;
    }
    m_bListening = m_pAlarmCenter->RegisterListener(m_pAlarmListener.get());
    return m_bListening;
}

// The listener calls on the alarm center's threads: the group manager is
// asked there, and the event goes out on the controller's own thread. A
// controller deleted first takes the queue with it.
void CPublicClientController::PostClientAlarmEvent(Dataloom::ClientAlarmEventRecord record)
{
    CompleteFromTree(m_pGroupManager, m_pResourceIndex.get(), record);
    m_pAlarmEventQueue->Push(std::move(record));
}

void CPublicClientController::PostClientAlarmEventUrl(Dataloom::ClientAlarmUrlNotice notice)
{
    m_pAlarmEventQueue->Push(std::move(notice));
}

void CPublicClientController::EmitClientAlarmEvent(Dataloom::ClientAlarmEventRecord record)
{
    Dataloom::CClientAlarmEventPool event(std::move(record));
    emit SignalClientAlarmEvent(&event);
}

void CPublicClientController::EmitClientAlarmEventUrl(const Dataloom::ClientAlarmUrlNotice& notice)
{
    emit SignalClientAlarmEventUrl(notice.alarmID, notice.pulseNo, notice.channelGUID,
                                   QString::fromStdString(notice.url), notice.time, notice.urlKind);
}

corvane::Event::EventType CPublicClientController::AlarmTypeToEventType(corvane::Alarm::AlarmType type) const
{
    return corvane::Event::EventType(Dataloom::AlarmEventTypeOf(type));
}
