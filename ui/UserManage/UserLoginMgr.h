#pragma once

#include "ui/UserManage/AbstractUserLoginMgr.h"
#include "ui/UserManage/CorvaneUserLogin.h"

// The login shape of the form, for logging in and switching user: the list
// of users, the password and the automatic-login box.
class CUserLoginMgr : public CAbstractUserLoginMgr
{
    Q_OBJECT

public:
    CUserLoginMgr(Ui::UserLoginWidget& form, QWidget* window);

    void Init() override;
    // A refused login empties the password field.
    bool Login() override;
    bool Switch() override;

    // The widget the switch question and the notices are shown over.
    void SetParent(QWidget* parent) { m_login.SetParent(parent); }
    // Lists every user, each with whether it may change the local settings,
    // and selects the one who logged in last.
    void LoadCorvaneParams();
    // The recorder edition's form: "admin" offered while no account exists,
    // no password, and the automatic-login box as the console's option.
    void LoadNVRParams();
    bool AutoLogin() { return m_login.AutoLogin(); }

private:
    CCorvaneUserLogin m_login;
};
