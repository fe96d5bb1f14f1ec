#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayWindowAlarmListener.h"

#include <tuple>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaPlayWindow/ui/PlayWindow/CameraAlarmTypes.h"
#include "Dataloom/ClientAlarmEventPool.h"
#include "Dataloom/PublicClientController.h"
#include "logical/PublicInterface/ICamera.h"

namespace CorvaPlayWindow {

namespace {

constexpr std::uint32_t kNoAlarmCamera = 0xFFFFFFFF;

bool HasAlarmCameraID(const corvane::ICamera* camera)
{
    return camera != nullptr && camera->GetCameraID() != kNoAlarmCamera;
}

AlarmChannelKey AlarmKeyOfCamera(const corvane::ICamera& camera)
{
    return {camera.GetChannelGUID(), camera.GetPluginID()};
}

// The camera linked to the event's source, as the client controller knows it;
// an empty key when there is none.
AlarmChannelKey LinkedAlarmCameraKey(const Dataloom::CClientAlarmEventPool& event)
{
    if (event.GetLinkCameraID() == kNoAlarmCamera)
        return {};
    CPublicClientController* controller =
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    const corvane::ICamera* linked = controller ? controller->GetICameraByID(event.GetLinkCameraID()) : nullptr;
    return linked ? AlarmKeyOfCamera(*linked) : AlarmChannelKey();
}

}  // namespace

bool AlarmChannelKey::operator<(const AlarmChannelKey& other) const
{
    return std::tie(guidAlarmChannel, strAlarmPID) < std::tie(other.guidAlarmChannel, other.strAlarmPID);
}

CStreamPlayWindowAlarmListener::CStreamPlayWindowAlarmListener()
{
    qRegisterMetaType<corvane::Alarm::AlarmType>("Alarm::AlarmType");
    CPublicClientController* controller =
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    if (controller != nullptr)
        connect(controller, &CPublicClientController::SignalClientAlarmEvent, this,
                &CStreamPlayWindowAlarmListener::OnClientAlarmEvent);
}

bool CStreamPlayWindowAlarmListener::IsCameraAlarmType(const corvane::Alarm::AlarmType& enumAlarmType) const
{
    return FindCameraAlarmTypeRule(enumAlarmType) != nullptr;
}

bool CStreamPlayWindowAlarmListener::FilterAlarmType(corvane::Alarm::AlarmType enumAlarmType) const
{
    return !IsCameraAlarmType(enumAlarmType);
}

bool CStreamPlayWindowAlarmListener::IsCameraAlarm(corvane::ICamera* pCamera,
                                                   corvane::Alarm::AlarmType enumAlarmType) const
{
    return FindAlarm(pCamera, enumAlarmType) != nullptr;
}

bool CStreamPlayWindowAlarmListener::GetCameraAlarmType(corvane::ICamera* pCamera, QList<QVariant>& lstAlarms) const
{
    lstAlarms.clear();
    if (!HasAlarmCameraID(pCamera))
        return false;
    for (const corvane::Alarm::AlarmType type : ReportedCameraAlarmTypes()) {
        if (const AlarmParam* alarm = FindAlarm(pCamera, type))
            lstAlarms.append(QVariant::fromValue(*alarm));
    }
    return true;
}

// Only begins and ends of camera alarm types change the state; the key is the
// camera the type's rule names, and an alarm keyed by a linked camera that is
// not known is dropped.
void CStreamPlayWindowAlarmListener::OnClientAlarmEvent(QObject* pEvent)
{
    const auto* event = qobject_cast<const Dataloom::CClientAlarmEventPool*>(pEvent);
    if (event == nullptr || event->GetCameraID() == kNoAlarmCamera || event->IsAlarmPulse())
        return;
    const CameraAlarmTypeRule* rule = FindCameraAlarmTypeRule(event->GetAlarmType());
    if (rule == nullptr)
        return;
    const QString name = event->GetAlarmName();
    AlarmChannelKey key;
    switch (rule->key) {
        case CameraAlarmKey::LinkedCamera:
            key = LinkedAlarmCameraKey(*event);
            if (key.guidAlarmChannel.empty())
                return;
            break;
        case CameraAlarmKey::OwnCamera:
            key = {event->GetChannelGUID(), event->GetPluginID()};
            break;
        case CameraAlarmKey::Untracked:
            return;
    }
    UpdateAlarm(*rule, key, event->IsAlarmStart(), name);
}

void CStreamPlayWindowAlarmListener::UpdateAlarm(const CameraAlarmTypeRule& rule, const AlarmChannelKey& key,
                                                 bool bStart, const QString& strAlarmName)
{
    AlarmTable& table = m_alarmTables[rule.type];
    if (bStart)
        table[key] = AlarmParam{rule.type, rule.keepsName ? strAlarmName : QString()};
    else
        table.erase(key);
    emit SignalUpdateAlarmState(key.guidAlarmChannel, key.strAlarmPID, rule.type, bStart, strAlarmName);
}

const AlarmParam* CStreamPlayWindowAlarmListener::FindAlarm(corvane::ICamera* pCamera,
                                                            corvane::Alarm::AlarmType enumAlarmType) const
{
    if (!HasAlarmCameraID(pCamera))
        return nullptr;
    const auto table = m_alarmTables.find(enumAlarmType);
    if (table == m_alarmTables.end())
        return nullptr;
    const auto alarm = table->second.find(AlarmKeyOfCamera(*pCamera));
    return alarm != table->second.end() ? &alarm->second : nullptr;
}

}  // namespace CorvaPlayWindow
