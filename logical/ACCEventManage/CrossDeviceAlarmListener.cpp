#include "logical/ACCEventManage/CrossDeviceAlarmListener.h"

#include "Dataloom/PublicClientController.h"
#include "libFoundry/Log.h"

namespace CORVANE {

namespace {

const char kCrossDeviceAlarmListenerLogger[] = "ACC";
// Events whose type says they start no linkage.
constexpr int kNoLinkageEventType = 2;

}  // namespace

CCrossDeviceAlarmListener::CCrossDeviceAlarmListener(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<ACC::ACCAlarmInfoStruct>("ACC::ACCAlarmInfoStruct");
    connect(this, &CCrossDeviceAlarmListener::SignalAlarmTrigger, this, &CCrossDeviceAlarmListener::OnAlarmTrigger);

    CPublicClientController* controller =
        CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    if (controller == nullptr) {
        FOUNDRY_LOG_WARN(kCrossDeviceAlarmListenerLogger,
                         "No public client controller: client alarm events are not heard.");
        return;
    }
    // By name: the controller publishes the signal only where it raises client alarm events.
    if (!connect(controller, SIGNAL(SignalClientAlarmEvent(QObject*)), this, SLOT(OnClientAlarmEvent(QObject*))))
        FOUNDRY_LOG_ERROR(kCrossDeviceAlarmListenerLogger,
                          "The public client controller has no SignalClientAlarmEvent(QObject*): client "
                          "alarm events are not heard.");
}

void CCrossDeviceAlarmListener::OnClientAlarmEvent(QObject* pEvent)
{
    if (pEvent == nullptr)
        return;
    FOUNDRY_LOG_DEBUG(kCrossDeviceAlarmListenerLogger,
                      "Client alarm event not linked: client alarm event records cannot be read yet.");
}

void CCrossDeviceAlarmListener::OnAlarmTrigger(const ACC::ACCAlarmInfoStruct& struAlarm)
{
    if (struAlarm.iEventType == kNoLinkageEventType)
        return;
    FOUNDRY_LOG_DEBUG(kCrossDeviceAlarmListenerLogger,
                      "Access-control alarm %s of device %s not linked: no cross-device rules yet.",
                      struAlarm.strAlarmId.c_str(), struAlarm.strDeviceGuid.c_str());
}

}  // namespace CORVANE
