#pragma once

#include "ui/UserManage/UserLoginWnd.h"

// Switching to another user from the running client; accepted when the
// logged-in user changed (or the chosen one was logged in already).
class CUserSwitchWnd : public CUserLoginWnd
{
    Q_OBJECT

public:
    explicit CUserSwitchWnd(QWidget* parent = nullptr);

public slots:
    void OnOkBtnClicked() override;
};
