#pragma once

#include "ui/UserManage/CorvaneUserLogin.h"

// First-run registration: the super user is created and logged in.
class CCorvaneRegist : public CCorvaneUserLogin
{
    Q_OBJECT

public:
    explicit CCorvaneRegist(QObject* parent = nullptr);

    // False with a notice when the user configuration refuses the account
    // (an account exists already, the name is taken, the limit is reached).
    bool Regist(CParam& param);
};
