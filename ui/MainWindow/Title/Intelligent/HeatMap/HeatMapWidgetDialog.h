#pragma once

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

namespace Corvane {

class CHeatMapWidget;

// The heat-map report page in a fixed-size dialog, for plug-ins.
class CHeatMapWidgetDialog : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CHeatMapWidgetDialog(QWidget* parent = nullptr);
    ~CHeatMapWidgetDialog() override;

private slots:
    void OnClose();

private:
    CHeatMapWidget* m_pHeatMapWidget = nullptr;
};

}  // namespace Corvane
