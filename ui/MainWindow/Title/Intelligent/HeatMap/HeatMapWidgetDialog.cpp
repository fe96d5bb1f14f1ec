#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapWidgetDialog.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapWidget.h"

namespace Corvane {

CHeatMapWidgetDialog::CHeatMapWidgetDialog(QWidget* parent) : CorvaGUIToolkit::CBaseDialogWithBottom(parent)
{
    m_pHeatMapWidget = new CHeatMapWidget(GetSetUpUiWidget());
    auto* layout = new QVBoxLayout(GetSetUpUiWidget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pHeatMapWidget);
    SetCloseBtnVisible(true);
    GetConfirmBtn()->hide();
    SetTitle(tr("HeatMap"));
    GetCancelBtn()->setText(tr("Close"));
    setFixedSize(1020, 750);
    ReConnect(GetCloseBtn(), SIGNAL(clicked()), this, SLOT(OnClose()));
    ReConnect(GetCancelBtn(), SIGNAL(clicked()), this, SLOT(OnClose()));
}

CHeatMapWidgetDialog::~CHeatMapWidgetDialog() = default;

void CHeatMapWidgetDialog::OnClose()
{
    close();
}

}  // namespace Corvane
