#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingDialog.h"

#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingDlg.h"

namespace Corvane {

// The page searches with the smart-capability flag exactly when the dialog
// has its set-up area to hold it.
CPeopleCountingDialog::CPeopleCountingDialog(QWidget* parent) : CReportPageDialog(parent)
{
    m_pPeopleCountingDlg = new CPeopleCountingDlg(GetSetUpUiWidget() != nullptr, nullptr);
    SetPage(m_pPeopleCountingDlg, tr("PeopleCounting"), tr("Close"));
}

CPeopleCountingDialog::~CPeopleCountingDialog() = default;

}  // namespace Corvane
