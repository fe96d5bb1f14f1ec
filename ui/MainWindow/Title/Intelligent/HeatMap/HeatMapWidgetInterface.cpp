#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapWidgetInterface.h"

#include "ui/MainWindow/PageTexts.h"
#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapWidget.h"
#include "ui/MainWindow/Title/Intelligent/ReportPageResources.h"

namespace Corvane {

namespace {

const PageTexts kHeatMapPage{"HeatMap",
                             "CHeatMapWidgetInterface",
                             QT_TRANSLATE_NOOP("CHeatMapWidgetInterface", "HeatMap"),
                             QT_TRANSLATE_NOOP("CHeatMapWidgetInterface", "The statistical data to see the heat."),
                             ":/Corvane/ControlPanel/Images/ControlPanel/HeatMap.png",
                             ":/Corvane/Navigate/Images/Public/Component/Navigate/HeatMap.png",
                             ":/Corvane/Menu/Images/System/Menu/HeatMap.png"};

}  // namespace

CHeatMapWidgetInterface::CHeatMapWidgetInterface()
{
    InitReportPageResources();
}

CHeatMapWidgetInterface::~CHeatMapWidgetInterface()
{
    delete m_pHeatMapWidget.data();
}

QString CHeatMapWidgetInterface::GetFrameID() const
{
    return kHeatMapPage.FrameID();
}

QString CHeatMapWidgetInterface::GetPanelName() const
{
    return kHeatMapPage.Translate(kHeatMapPage.name);
}

QString CHeatMapWidgetInterface::GetPanelDescription() const
{
    return kHeatMapPage.Translate(kHeatMapPage.description);
}

QPixmap CHeatMapWidgetInterface::GetPanelIcon() const
{
    return PageTexts::Picture(kHeatMapPage.panelIcon);
}

QString CHeatMapWidgetInterface::GetTabName() const
{
    return GetPanelName();
}

QPixmap CHeatMapWidgetInterface::GetTabIcon() const
{
    return PageTexts::Picture(kHeatMapPage.tabIcon);
}

QString CHeatMapWidgetInterface::GetMenuName() const
{
    return GetPanelName();
}

QPixmap CHeatMapWidgetInterface::GetMenuIcon() const
{
    return PageTexts::Picture(kHeatMapPage.menuIcon);
}

QWidget* CHeatMapWidgetInterface::GetOperatorView() const
{
    return m_pHeatMapWidget.data();
}

void CHeatMapWidgetInterface::InitUi()
{
    if (!m_pHeatMapWidget)
        m_pHeatMapWidget = new CHeatMapWidget(nullptr);
}

}  // namespace Corvane
