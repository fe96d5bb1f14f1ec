#pragma once

#include "ui/MainWindow/Title/Intelligent/ReportPageDialog.h"

namespace Corvane {

class CFaceCaptureWidget;

// The face-capture report page in a fixed-size dialog instead of a tab, for
// plug-ins.
class CFaceCaptureDialog : public CReportPageDialog
{
    Q_OBJECT

public:
    explicit CFaceCaptureDialog(QWidget* parent = nullptr);
    ~CFaceCaptureDialog() override;

    CFaceCaptureWidget* GetFaceCaptureWidget() const { return m_pFaceCaptureWidget; }

private:
    // A child of the dialog's set-up widget.
    CFaceCaptureWidget* m_pFaceCaptureWidget = nullptr;
};

}  // namespace Corvane
