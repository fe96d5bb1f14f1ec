#pragma once

#include <memory>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

namespace Ui {
class PromptUpdateDlg;
}

namespace corvane {

// Tells the operator that a newer client version exists: "Upgrade" opens the
// package's download address, and the check box turns these prompts off in
// the system options at once (even when the dialog is then cancelled).
class PromptUpdateDlg : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    PromptUpdateDlg(QString version, QString downloadAddress, QWidget* parent);
    ~PromptUpdateDlg() override;

private slots:
    void OnUpdateBtnClicked();
    void OnNotPromptClicked();

private:
    const QString m_strVersion;
    const QString m_strDownloadAddress;
    std::unique_ptr<Ui::PromptUpdateDlg> m_pUi;
};

}  // namespace corvane
