#pragma once

// What the face-comparison and the target-capture alarm pages build alike:
// their style sheet, the filter in front of the camera tree, the hidden PTZ
// panel of their video windows, and what a video window shows; and the split
// chooser they share with the alarm preview.
#include <QObject>
#include <QString>
#include <QVector>

class CPTZControlWnd;
class CPlayWindowsPtzMgr;
class CStreamPlayWindow;
class QObject;
class QWidget;

namespace CorvaGUIToolkit {
class CSecondarySortFilterModel;
class CSelectCutNum;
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
// The client's encoder group model (in groupModel) behind an alarm tree
// filter owned by parent; both null while the client has none.
CorvaGUIToolkit::CSecondarySortFilterModel* MakeClientAlarmTreeFilter(QObject* parent,
                                                                      Dataloom::CLogicModel*& groupModel);
// The client's encoder groups on the tree, whose double click goes to the
// page's OnCameraItemDClicked(QModelIndex); the tree stays bare while the
// client has none. Returns the filter (owned by page), null then.
template <class Tree>
CorvaGUIToolkit::CSecondarySortFilterModel* ShowAlarmCameraTree(Tree& tree, QObject* page,
                                                                Dataloom::CLogicModel*& groupModel)
{
    CorvaGUIToolkit::CSecondarySortFilterModel* filter = MakeClientAlarmTreeFilter(page, groupModel);
    if (filter)
        tree.SetModel(filter);
    QObject::connect(&tree, SIGNAL(SignalItemDoubleClicked(QModelIndex)), page,
                     SLOT(OnCameraItemDClicked(QModelIndex)));
    return filter;
}
// Shows the split chooser, its custom layouts brought up to date, just above
// the button, their right edges in line.
void ShowSplitChooserAbove(CorvaGUIToolkit::CSelectCutNum& chooser, const QWidget& button);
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
