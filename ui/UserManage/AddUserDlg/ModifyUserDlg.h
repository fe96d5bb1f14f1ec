#pragma once

#include "ui/UserManage/AddUserDlg/BaseAddUserDlg.h"

// Edits an account: a user may change the role and name only of accounts he
// outranks, and his own and his peers' password.
class CModifyUserDlg : public CBaseAddUserDlg
{
    Q_OBJECT

public:
    CModifyUserDlg(corvane::CUser* user, Ui::CUserConfigWidget& form, QObject* parent);

    corvane::CUser* GetCurrentConfigUser() const override { return m_pUser; }
    void SetUpStateByPms() override;

public slots:
    bool OnChangedUserInfo() override;

private slots:
    // A password field holding the mask is emptied for typing and gets it back when left empty.
    void OnPasswordFocusIn();
    void OnPasswordFocusOut();

private:
    corvane::CUser* m_pUser;
};
