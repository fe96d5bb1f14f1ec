#pragma once

#include "ui/UserManage/AddUserDlg/BaseAddUserDlg.h"

// Creates the account once its fields pass; nothing is stored before.
class CAddUserDlg : public CBaseAddUserDlg
{
    Q_OBJECT

public:
    CAddUserDlg(Ui::CUserConfigWidget& form, QObject* parent);

    // Null until the account is created.
    corvane::CUser* GetCurrentConfigUser() const override { return m_pCreatedUser; }
    // An administrator adds operators only.
    void SetUpStateByPms() override;

public slots:
    bool OnChangedUserInfo() override;

private:
    corvane::CUser* m_pCreatedUser = nullptr;
};
