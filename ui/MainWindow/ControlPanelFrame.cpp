#include "ui/MainWindow/ControlPanelFrame.h"

#include <QCoreApplication>

#include "ui/CorvaApplication/IClientControlPanelAPI.h"
#include "ui/CorvaApplication/LayoutManager.h"
#include "ui/MainWindow/PanelFrame.h"

namespace Corvane {

namespace {

const char kControlPanelFrameID[] = "ControlPanel";

QString PageName()
{
    return QCoreApplication::translate("CControlPanelFrame", kControlPanelFrameID);
}

QPixmap Picture(const char* path)
{
    InitControlPanelResources();
    return QPixmap(QLatin1String(path));
}

IClientControlPanelAPI* ControlPanelAPI()
{
    return CLayoutManager::Instance()->GetClientControlPanelAPI();
}

}  // namespace

QString CControlPanelFrame::GetFrameID() const
{
    return QString::fromLatin1(kControlPanelFrameID);
}

QString CControlPanelFrame::GetPanelName() const
{
    return PageName();
}

QString CControlPanelFrame::GetPanelDescription() const
{
    return QString();
}

QPixmap CControlPanelFrame::GetPanelIcon() const
{
    return QPixmap();
}

QString CControlPanelFrame::GetTabName() const
{
    return PageName();
}

QPixmap CControlPanelFrame::GetTabIcon() const
{
    return Picture(":/Corvane/Navigate/Images/Public/Component/Navigate/ControlPanel.png");
}

QString CControlPanelFrame::GetMenuName() const
{
    return PageName();
}

QPixmap CControlPanelFrame::GetMenuIcon() const
{
    return Picture(":/Corvane/Menu/Images/System/Menu/ControlPanel.png");
}

QWidget* CControlPanelFrame::GetOperatorView() const
{
    return ControlPanelAPI()->GetOperatorView();
}

void CControlPanelFrame::InitUi()
{
    ControlPanelAPI()->InitUi();
}

void CControlPanelFrame::Close()
{
    ControlPanelAPI()->Close();
}

}  // namespace Corvane
