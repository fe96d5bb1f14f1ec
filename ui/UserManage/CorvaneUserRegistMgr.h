#pragma once

#include "ui/UserManage/AbstractUserLoginMgr.h"
#include "ui/UserManage/CorvaneRegist.h"

// The registration shape of the form: the new super user's name, the
// password with its strength and its repetition.
class CCorvaneUserRegistMgr : public CAbstractUserLoginMgr
{
    Q_OBJECT

public:
    CCorvaneUserRegistMgr(Ui::UserLoginWidget& form, QWidget* window);

    void Init() override;
    // Registers the super user from the form and logs it in.
    bool Login() override;
    // Nothing to switch at registration.
    bool Switch() override { return true; }

private:
    CCorvaneRegist m_regist;
};
