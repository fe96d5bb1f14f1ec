#pragma once

#include "ui/UserManage/BaseWnd.h"

// The login window: a user chosen from the list (or typed) and the password.
class CUserLoginWnd : public CBaseWnd
{
    Q_OBJECT

public:
    explicit CUserLoginWnd(QWidget* parent = nullptr);
    // The flag selects nothing in this client.
    CUserLoginWnd(bool flag, QWidget* parent = nullptr);

    // Logs the last user in again without showing the window.
    bool AutoLogin();

public slots:
    void OnOkBtnClicked() override;

protected:
    void InitFrame() override;
    // The name, the user, then the password against the stored digest.
    bool CheckIsValid() override;
};
