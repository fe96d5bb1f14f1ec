#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapWidgetInterface.h"

#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapWidget.h"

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

CHeatMapWidgetInterface::CHeatMapWidgetInterface() : CReportPageDescriptor(kHeatMapPage) {}

// Out of line, so that the class's vtable lives with the client alone.
CHeatMapWidgetInterface::~CHeatMapWidgetInterface() = default;

QWidget* CHeatMapWidgetInterface::MakePage() const
{
    return new CHeatMapWidget(nullptr);
}

}  // namespace Corvane
