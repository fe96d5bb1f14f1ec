#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlarmPageParts.h"

#include "CorvaGUIToolkit/File.h"
#include "CorvaGUIToolkit/SelectCutNum.h"
#include "CorvaGUIToolkit/SortFilterModel.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControlWnd.h"
#include "CorvaPlayWindow/ui/PTZ/PlayWindowsPtzMgr.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayWindow.h"
#include "Dataloom/EncodeLogicModel.h"
#include "Dataloom/LogicModel.h"
#include "ui/ResourceManage/GroupMgr.h"

namespace Corvane {

namespace {

// The resource tree's own filters: rows of this client, not of third parties.
constexpr int kAlarmTreeFilterRole = 670;
constexpr int kAlarmTreeSecondaryRole = 719;

const Livecore::CPreviewICamera* PreviewOf(const CStreamPlayWindow* window)
{
    const CLiveViewController* controller = window ? window->GetLiveViewController() : nullptr;
    return controller ? controller->GetPreview() : nullptr;
}

}  // namespace

QString AlarmPageStyleSheet()
{
    const QString client =
        CorvaGUIToolkit::CFile::ReadAll({QStringLiteral("Corvane.qss"), QStringLiteral("ControlPanel.qss")},
                                        QStringLiteral(":/Corvane/Qss/Qss/Corvane/"));
    return client +
           CorvaGUIToolkit::CFile::ReadAll(QStringLiteral(":/Corvane/Qss/Qss/CorvaPlayWindow/CorvaPlayWindow.qss"));
}

AlarmPagePtz MakeAlarmPagePtz(QWidget* page, QVector<CStreamPlayWindow*>& windows)
{
    auto* panel = new CPTZControlWnd(page, false, false, false);
    panel->SetLinkageStatus(false);
    panel->hide();
    auto* manager = new CPlayWindowsPtzMgr(page);
    manager->SetPtzControlWindow(panel);
    manager->SetPlayWindows(windows);
    return {panel, manager};
}

CorvaGUIToolkit::CSecondarySortFilterModel* MakeAlarmTreeFilter(Dataloom::CLogicModel& groupModel, QObject* parent)
{
    auto* filter = new CorvaGUIToolkit::CSecondarySortFilterModel(parent);
    filter->setDynamicSortFilter(true);
    filter->setFilterRole(kAlarmTreeFilterRole);
    filter->setFilterRegExp(QStringLiteral("0"));
    filter->SetSecondaryFilterRole(kAlarmTreeSecondaryRole);
    filter->SetSecondaryFilterRegExp(QStringLiteral("0|1"));
    filter->setSourceModel(&groupModel);
    groupModel.setHeaderData(0, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    return filter;
}

CorvaGUIToolkit::CSecondarySortFilterModel* MakeClientAlarmTreeFilter(QObject* parent,
                                                                      Dataloom::CLogicModel*& groupModel)
{
    groupModel = CorvaGUIToolkit::CUiSingleton<CGroupMgr>::Instance()->GetEncodeGroupMgrModel();
    return groupModel ? MakeAlarmTreeFilter(*groupModel, parent) : nullptr;
}

void ShowSplitChooserAbove(CorvaGUIToolkit::CSelectCutNum& chooser, const QWidget& button)
{
    chooser.UpdatetCustomLayoutBtns();
    chooser.setFocusPolicy(Qt::StrongFocus);
    chooser.show();
    const QPoint topLeft = button.mapToGlobal(QPoint(0, 0));
    chooser.move(topLeft.x() + button.width() - chooser.width(), topLeft.y() - chooser.height());
}

bool IsAlarmWindowLive(const CStreamPlayWindow* window)
{
    const Livecore::CPreviewICamera* preview = PreviewOf(window);
    return preview && preview->IsPreview();
}

corvane::ICamera* AlarmWindowLiveCamera(const CStreamPlayWindow* window)
{
    const Livecore::CPreviewICamera* preview = PreviewOf(window);
    return preview && preview->IsPreview() ? preview->GetPreviewCamera() : nullptr;
}

}  // namespace Corvane
