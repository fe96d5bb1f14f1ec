#pragma once

#include <memory>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

class Ui_CAutoBackupDlg;

namespace Corvane {

// The "Auto Backup" dialog around the settings form: confirm stores the
// settings and closes only when the form's check passes; cancel and the
// close button store nothing. GUI thread.
class CAutoBackupDlg : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CAutoBackupDlg(QWidget* parent);
    ~CAutoBackupDlg() override;

    // Loads the stored settings again, dropping what was left unconfirmed.
    void InitData();

private:
    std::unique_ptr<Ui_CAutoBackupDlg> m_pUi;
};

}  // namespace Corvane
