#pragma once

// What the face-comparison and the target-capture alarm pages build alike:
// their style sheet, the filter in front of the camera tree, the hidden PTZ
// panel of their video windows, and what a video window shows.
#include <QString>
#include <QVector>

class CPTZControlWnd;
class CPlayWindowsPtzMgr;
class CStreamPlayWindow;
class QObject;
class QWidget;

namespace CorvaGUIToolkit {
class CSecondarySortFilterModel;
}

namespace Dataloom {
class CLogicModel;
}

namespace corvane {
class ICamera;
}

namespace Corvane {

// The client's and the video windows' style sheets, one after the other.
QString AlarmPageStyleSheet();
// The client's own camera rows of the group model, its header left-aligned.
CorvaGUIToolkit::CSecondarySortFilterModel* MakeAlarmTreeFilter(Dataloom::CLogicModel& groupModel, QObject* parent);
// The hidden PTZ panel that serves the video windows' own PTZ functions, and
// its manager over the windows; both owned by the page.
struct AlarmPagePtz
{
    CPTZControlWnd* panel;
    CPlayWindowsPtzMgr* manager;
};
AlarmPagePtz MakeAlarmPagePtz(QWidget* page, QVector<CStreamPlayWindow*>& windows);
bool IsAlarmWindowLive(const CStreamPlayWindow* window);
// The camera the window shows live; null when it shows none.
corvane::ICamera* AlarmWindowLiveCamera(const CStreamPlayWindow* window);

}  // namespace Corvane
