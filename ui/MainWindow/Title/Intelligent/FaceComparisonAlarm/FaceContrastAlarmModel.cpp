// The face-comparison alarm model: client alarm events in, records out.
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FaceContrastAlarmModel.h"

#include <QDateTime>
#include <QMetaType>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "Dataloom/ClientAlarmEventPool.h"
#include "Dataloom/PublicClientController.h"

namespace Corvane {

namespace {

bool IsFaceContrastAlarmType(int type)
{
    return type == FaceContrastAlarmInfo::kFaceComparisonAlarm || type == FaceContrastAlarmInfo::kStrangerAlarm;
}

QString FaceContrastAlarmTimeText(std::time_t pulseTime)
{
    return QDateTime::fromSecsSinceEpoch(qint64(std::uint32_t(pulseTime))).toString("yyyy-MM-dd hh:mm:ss");
}

}  // namespace

CFaceContrastAlarmModel::CFaceContrastAlarmModel(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<FaceContrastAlarmInfo>("Corvane::FaceContrastAlarmInfo");
    // Without the client's controller there are no alarms to take.
    if (CPublicClientController* controller =
            CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance())
        connect(controller, &CPublicClientController::SignalClientAlarmEvent, this,
                &CFaceContrastAlarmModel::OnClientAlarmEvent);
}

CFaceContrastAlarmModel::~CFaceContrastAlarmModel() = default;

void CFaceContrastAlarmModel::OnClientAlarmEvent(QObject* pEvent)
{
    const auto* pool = qobject_cast<const Dataloom::CClientAlarmEventPool*>(pEvent);
    if (pool == nullptr || !pool->IsAlarmPulse())
        return;
    const int type = int(pool->GetAlarmType());
    if (!IsFaceContrastAlarmType(type))
        return;

    m_struAlarmInfo.nCameraID = int(pool->GetCameraID());
    m_struAlarmInfo.strTime = FaceContrastAlarmTimeText(pool->GetAlarmPulseTime());
    m_struAlarmInfo.SetIntelAlarmData(pool->GetIntelAlarmData());
    m_struAlarmInfo.CopyPictures(pool->GetAlarmPicBufferInfo());
    m_struAlarmInfo.strCamera = CorvaGUIToolkit::ConvertToUnicode(pool->GetObjectName()) + "_" +
                                CorvaGUIToolkit::ConvertToUnicode(pool->GetDeviceName());
    m_struAlarmInfo.nAlarmType = type;
    emit SignalNewAlarmToTable(m_struAlarmInfo);
}

}  // namespace Corvane
