// Turns the client alarm events of the two mixed-target alarm types into
// records that own their pictures.
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixedTargetDetectionAlarmListener.h"

#include <QMetaType>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/ClientAlarmEventPool.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Log.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixedTargetDetectionAlarmInfo.h"

namespace Corvane {

namespace {

const char kMixedTargetListenerLogger[] = "MixedTargetAlarm";

constexpr corvane::Alarm::AlarmType kMultiTargetTypeAlarm = corvane::Alarm::AlarmType(100509);
constexpr corvane::Alarm::AlarmType kHumanBodyCaptureAlarm = corvane::Alarm::AlarmType(100104);

}  // namespace

CMixedTargetDetectionAlarmListener::CMixedTargetDetectionAlarmListener(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<MixedTargetDetectionAlarmInfo>("Corvane::MixedTargetDetectionAlarmInfo");
    CPublicClientController* controller =
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    if (!controller) {
        FOUNDRY_LOG_WARN(kMixedTargetListenerLogger, "No public client controller: no mixed-target alarm is heard.");
        return;
    }
    connect(controller, &CPublicClientController::SignalClientAlarmEvent, this,
            &CMixedTargetDetectionAlarmListener::OnClientAlarmEvent);
}

CMixedTargetDetectionAlarmListener::~CMixedTargetDetectionAlarmListener() = default;

void CMixedTargetDetectionAlarmListener::OnClientAlarmEvent(QObject* pEvent)
{
    const auto* event = dynamic_cast<const Dataloom::CClientAlarmEventPool*>(pEvent);
    if (!event || !event->IsAlarmPulse())
        return;
    const corvane::Alarm::AlarmType type = event->GetAlarmType();
    if (type != kMultiTargetTypeAlarm && type != kHumanBodyCaptureAlarm)
        return;
    MixedTargetDetectionAlarmInfo info(event->GetCameraID(), event->GetLinkCameraName(), event->GetIntelAlarmData());
    emit SignalNewAlarmComing(info);
}

}  // namespace Corvane
