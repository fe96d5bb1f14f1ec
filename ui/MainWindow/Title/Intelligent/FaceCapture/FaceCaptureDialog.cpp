#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureDialog.h"

#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureWidget.h"

namespace Corvane {

CFaceCaptureDialog::CFaceCaptureDialog(QWidget* parent) : CReportPageDialog(parent)
{
    m_pFaceCaptureWidget = new CFaceCaptureWidget(GetSetUpUiWidget());
    SetPage(m_pFaceCaptureWidget, tr("FaceCapture"), tr("Close"));
}

CFaceCaptureDialog::~CFaceCaptureDialog() = default;

}  // namespace Corvane
