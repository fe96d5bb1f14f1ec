#pragma once

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

namespace Corvane {

// A report page in a fixed-size dialog instead of a tab, for plug-ins: both
// the title bar's close button and the bottom "Close" close it. The derived
// dialog builds its page in GetSetUpUiWidget() and hands it to SetPage.
class CReportPageDialog : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    ~CReportPageDialog() override;

protected:
    explicit CReportPageDialog(QWidget* parent);

    // Fills the dialog with the page, a child of GetSetUpUiWidget(); the
    // texts come translated in the derived dialog's context.
    void SetPage(QWidget* page, const QString& title, const QString& closeText);

private slots:
    void OnClose();
};

}  // namespace Corvane
