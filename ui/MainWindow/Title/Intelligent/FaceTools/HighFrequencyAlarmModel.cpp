// The frequent-person alarm model: client alarm events in, records out.
#include "ui/MainWindow/Title/Intelligent/FaceTools/HighFrequencyAlarmModel.h"

#include <QDateTime>
#include <QMetaType>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/ClientAlarmEventPool.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Log.h"

namespace Corvane {

namespace {

constexpr char kHighFrequencyLogger[] = "HighFrequencyAlarm";

CPublicClientController* ExistingController()
{
    return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
}

}  // namespace

CHighFrequencyAlarmModel::CHighFrequencyAlarmModel(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<HighFrequencyAlarmInfo>("Corvane::HighFrequencyAlarmInfo");
    CPublicClientController* controller = ExistingController();
    if (!controller) {
        FOUNDRY_LOG_WARN(kHighFrequencyLogger, "No client controller: no frequent-person alarm comes in.");
        return;
    }
    connect(controller, &CPublicClientController::SignalClientAlarmEvent, this,
            &CHighFrequencyAlarmModel::OnClientAlarmEvent);
}

CHighFrequencyAlarmModel::~CHighFrequencyAlarmModel() = default;

void CHighFrequencyAlarmModel::OnClientAlarmEvent(QObject* pEvent)
{
    const auto* pool = qobject_cast<const Dataloom::CClientAlarmEventPool*>(pEvent);
    if (pool == nullptr || !pool->IsAlarmPulse() ||
        int(pool->GetAlarmType()) != HighFrequencyAlarmInfo::kHighFrequencyAlarm)
        return;
    CPublicClientController* controller = ExistingController();
    if (!controller) {
        FOUNDRY_LOG_WARN(kHighFrequencyLogger, "No client controller: frequent-person alarm %u is dropped.",
                         pool->GetAlarmID());
        return;
    }
    m_struAlarmInfo.nCameraID = int(pool->GetCameraID());
    m_struAlarmInfo.pCamera = controller->GetICameraByID(pool->GetCameraID());
    m_struAlarmInfo.strTime =
        QDateTime::fromSecsSinceEpoch(qint64(pool->GetAlarmPulseTime())).toString("yyyy-MM-dd hh:mm:ss");
    m_struAlarmInfo.SetIntelAlarmData(pool->GetIntelAlarmData());
    m_struAlarmInfo.CopyPictures(pool->GetAlarmPicBufferInfo());
    m_struAlarmInfo.strCamera = pool->GetLinkCameraName();
    emit SignalNewAlarmToTable(m_struAlarmInfo);
}

}  // namespace Corvane
