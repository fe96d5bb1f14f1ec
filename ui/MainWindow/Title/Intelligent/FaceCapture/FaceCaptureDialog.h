#pragma once

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

namespace Corvane {

class CFaceCaptureWidget;

// The face-capture report page in a fixed-size dialog instead of a tab, for
// plug-ins: both the title bar's close button and the bottom "Close" close it.
class CFaceCaptureDialog : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CFaceCaptureDialog(QWidget* parent = nullptr);
    ~CFaceCaptureDialog() override;

    CFaceCaptureWidget* GetFaceCaptureWidget() const { return m_pFaceCaptureWidget; }

private slots:
    void OnClose();

private:
    // A child of the dialog's set-up widget.
    CFaceCaptureWidget* m_pFaceCaptureWidget = nullptr;
};

}  // namespace Corvane
