#pragma once

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

namespace Corvane {

// The fixed-size dialog a recorder panel opens its page in: the page is
// built with the dialog, so each opening reads the recorder afresh.
class CRecorderHostDialog : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CRecorderHostDialog(QWidget* parent) : CBaseDialogWithBottom(parent) {}

protected:
    // page is parented to the dialog's set-up widget; title and the "Close" text are the caller's translations.
    template <class Page>
    void SetUpHost(const QString& title, const QString& closeText)
    {
        SetContentWnd(new Page(GetSetUpUiWidget()));
        FinishHost(title, closeText);
    }

private:
    void FinishHost(const QString& title, const QString& closeText);
};

}  // namespace Corvane
