#pragma once

// What the alarm preview's sources share: the values that name nothing, the
// reads of an alarm row's preview cell and the look-ups through the client
// controller. Inside the preview dialog only.
#include <QModelIndex>
#include <QString>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "ui/AlarmEvent/AlarmModel.h"

namespace Corvane::alarm_preview {

// An alarm index, window entry or camera ID that names none.
constexpr unsigned int kNone = 0xFFFFFFFF;
constexpr int kFireDetectionAlarm = 100801;
// The fire scan stopped after the alarm and waits for the operator.
constexpr unsigned int kFireScanWaiting = 1;

// Row kinds of role AlarmRoleKind.
constexpr int kStopRow = 1;
constexpr int kPulseRow = 2;

// The search end of an alarm's instant playback: a pulse's time plus 5 s,
// the stop row's time of the same alarm and camera, else now plus 300 s;
// -1 for an alarm without ID.
std::int64_t AlarmPlaybackEndTime(const QAbstractItemModel& alarmModel, const QModelIndex& miAlarm, std::int64_t tNow);

inline unsigned int RowUInt(const QModelIndex& miAlarm, AlarmItemRole role)
{
    return miAlarm.data(role).toUInt();
}

inline QString RowText(const QModelIndex& miAlarm, AlarmItemRole role)
{
    return miAlarm.data(role).toString();
}

inline unsigned int RowAlarmIndex(const QModelIndex& miAlarm)
{
    return RowUInt(miAlarm, AlarmRoleIndex);
}

// The client controller while the client runs; null before its start and after its end.
inline CPublicClientController* Controller()
{
    return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
}

// The camera with that ID, or null.
inline corvane::ICamera* FindCamera(unsigned int uCameraID)
{
    CPublicClientController* controller = Controller();
    return controller ? controller->GetICameraByID(uCameraID) : nullptr;
}

// The style of a title bar's full-screen button: restore, or full screen.
QString MaxNormalBtnStyle(bool bRestore);

// A passing notice at the bottom right of the parent's screen.
inline void ShowNotice(const QString& strText, QWidget* pParent)
{
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        strText, pParent, false, false, false);
}

}  // namespace Corvane::alarm_preview
