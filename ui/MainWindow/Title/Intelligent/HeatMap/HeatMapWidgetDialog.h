#pragma once

#include "ui/MainWindow/Title/Intelligent/ReportPageDialog.h"

namespace Corvane {

class CHeatMapWidget;

// The heat-map report page in a fixed-size dialog, for plug-ins.
class CHeatMapWidgetDialog : public CReportPageDialog
{
    Q_OBJECT

public:
    explicit CHeatMapWidgetDialog(QWidget* parent = nullptr);
    ~CHeatMapWidgetDialog() override;

private:
    CHeatMapWidget* m_pHeatMapWidget = nullptr;
};

}  // namespace Corvane
