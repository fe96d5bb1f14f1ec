#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/HumanSnapAlarmModel.h"

#include <QDateTime>
#include <QMetaType>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/ClientAlarmEventPool.h"
#include "Dataloom/PublicClientController.h"

namespace Corvane {

CHumanSnapAlarmModel::CHumanSnapAlarmModel(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<ObjectSnapAlarmInfo>("Corvane::ObjectSnapAlarmInfo");
    // Without the client's controller there are no alarms to take.
    if (CPublicClientController* controller =
            CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance())
        connect(controller, SIGNAL(SignalClientAlarmEvent(QObject*)), this, SLOT(OnClientAlarmEvent(QObject*)));
}

CHumanSnapAlarmModel::~CHumanSnapAlarmModel() = default;

void CHumanSnapAlarmModel::OnClientAlarmEvent(QObject* pEvent)
{
    const auto* pool = qobject_cast<const Dataloom::CClientAlarmEventPool*>(pEvent);
    if (!pool || !pool->IsAlarmPulse() || int(pool->GetAlarmType()) != ObjectSnapAlarmInfo::kTargetCaptureAlarm)
        return;
    ObjectSnapAlarmInfo info;
    info.uCameraID = pool->GetCameraID();
    const QDateTime pulse = QDateTime::fromSecsSinceEpoch(qint64(std::uint32_t(pool->GetAlarmPulseTime())));
    info.strTime = pulse.toString(QStringLiteral("hh:mm:ss"));
    info.strDateTime = pulse.toString(QStringLiteral("yyyy.MM.dd hh:mm:ss"));
    info.vsPicBufferInfo = pool->GetAlarmPicBufferInfo();
    emit SignalNewAlarmToTable(info);
}

}  // namespace Corvane
