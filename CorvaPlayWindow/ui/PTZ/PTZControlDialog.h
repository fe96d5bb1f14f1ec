#pragma once

#include "CorvaGUIToolkit/BaseDialog.h"

class CPTZControlWnd;

// A small frameless tool dialog with one PTZ panel: the pages that draw rules
// over a camera's video open it beside themselves to aim the camera first.
// Closing it ends the panel's PTZ connection and only hides the dialog.
class CPTZControlDialog : public CorvaGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    explicit CPTZControlDialog(QWidget* parent);

    CPTZControlWnd* GetPtzControlWnd() const { return m_pPtzControlWnd; }

    // The hosts use the panel directly.
    CPTZControlWnd* m_pPtzControlWnd = nullptr;

public slots:
    void OnClickedCloseBtn();
    void reject() override;
};
