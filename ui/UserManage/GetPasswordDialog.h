#pragma once

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

namespace Ui {
class GetPasswordUi;
}

// Shows an encrypted string that support turns into a forgotten password, and
// copies it. The client's own windows do not open it; a plug-in may.
class CGetPasswordDialog : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CGetPasswordDialog(QWidget* parent = nullptr);
    ~CGetPasswordDialog() override;

    // Shown as given, blanks included.
    void SetEncryptCode(const QString& code);

private slots:
    // The ordinary clipboard gets the string without surrounding blanks.
    void OnCopyBtnClicked();

private:
    Ui::GetPasswordUi* m_pUi;
};
