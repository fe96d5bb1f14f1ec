#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapWidgetDialog.h"

#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapWidget.h"

namespace Corvane {

CHeatMapWidgetDialog::CHeatMapWidgetDialog(QWidget* parent) : CReportPageDialog(parent)
{
    m_pHeatMapWidget = new CHeatMapWidget(GetSetUpUiWidget());
    SetPage(m_pHeatMapWidget, tr("HeatMap"), tr("Close"));
}

CHeatMapWidgetDialog::~CHeatMapWidgetDialog() = default;

}  // namespace Corvane
