#pragma once

// What the face-comparison and the target-capture alarm pages build alike:
// their style sheet, the filter in front of the camera tree, and what a
// video window shows.
#include <QString>

class CStreamPlayWindow;
class QObject;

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
bool IsAlarmWindowLive(const CStreamPlayWindow* window);
// The camera the window shows live; null when it shows none.
corvane::ICamera* AlarmWindowLiveCamera(const CStreamPlayWindow* window);

}  // namespace Corvane
