// The question whether to save a changed page, as the self-loading pages put it.

#include "ui/EventManagement/SelfLoadingEventConfig.h"

#include "CorvaGUIToolkit/WarningDlg.h"

void CSelfLoadingEventConfig::AskToSaveChanges(const QString& title, const QString& question, bool dropOnNo)
{
    const int answer = CorvaGUIToolkit::CWarningDlg::CheckMessageInfo(title, question, m_pParent);
    if (answer == 1)
        OnBtnSave();
    else if (dropOnNo)
        Restore();
}
