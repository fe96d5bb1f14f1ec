#pragma once

#include "ui/MainWindow/Title/Intelligent/ReportPageDialog.h"

namespace Corvane {

class CPeopleCountingDlg;

// The people-counting report page in a fixed-size dialog, for plug-ins.
class CPeopleCountingDialog : public CReportPageDialog
{
    Q_OBJECT

public:
    explicit CPeopleCountingDialog(QWidget* parent = nullptr);
    ~CPeopleCountingDialog() override;

private:
    CPeopleCountingDlg* m_pPeopleCountingDlg = nullptr;
};

}  // namespace Corvane
