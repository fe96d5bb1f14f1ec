// The frequent-person alarm model: client alarm events in, records out.
#include "ui/MainWindow/Title/Intelligent/FaceTools/HighFrequencyAlarmModel.h"

#include <QDateTime>
#include <QMetaType>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "Dataloom/ClientAlarmEventPool.h"
#include "Dataloom/PublicClientController.h"

namespace Corvane {

CHighFrequencyAlarmModel::CHighFrequencyAlarmModel(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<HighFrequencyAlarmInfo>("Corvane::HighFrequencyAlarmInfo");
    connect(CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(),
            &CPublicClientController::SignalClientAlarmEvent, this, &CHighFrequencyAlarmModel::OnClientAlarmEvent);
}

CHighFrequencyAlarmModel::~CHighFrequencyAlarmModel() = default;

void CHighFrequencyAlarmModel::OnClientAlarmEvent(QObject* pEvent)
{
    const auto* pool = qobject_cast<const Dataloom::CClientAlarmEventPool*>(pEvent);
    if (pool == nullptr || !pool->IsAlarmPulse() ||
        int(pool->GetAlarmType()) != HighFrequencyAlarmInfo::kHighFrequencyAlarm)
        return;
    CPublicClientController* controller = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    m_struAlarmInfo.nCameraID = int(pool->GetCameraID());
    m_struAlarmInfo.pCamera = controller->GetICameraByID(pool->GetCameraID());
    m_struAlarmInfo.strTime =
        QDateTime::fromSecsSinceEpoch(qint64(std::uint32_t(pool->GetAlarmPulseTime()))).toString("yyyy-MM-dd hh:mm:ss");
    m_struAlarmInfo.SetIntelAlarmData(pool->GetIntelAlarmData());
    m_struAlarmInfo.CopyPictures(pool->GetAlarmPicBufferInfo());
    m_struAlarmInfo.strCamera = CorvaGUIToolkit::ConvertToUnicode(pool->GetObjectName()) + "_" +
                                CorvaGUIToolkit::ConvertToUnicode(pool->GetDeviceName());
    emit SignalNewAlarmToTable(m_struAlarmInfo);
}

}  // namespace Corvane
