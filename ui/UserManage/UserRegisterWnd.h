#pragma once

#include "ui/UserManage/BaseWnd.h"

// First-run registration of the super user, who is then logged in.
class CUserRegisterWnd : public CBaseWnd
{
    Q_OBJECT

public:
    explicit CUserRegisterWnd(QWidget* parent = nullptr);

public slots:
    void OnOkBtnClicked() override;
    // The strength indicators follow the password as it is typed.
    void OnPasswordTextChanged(const QString& strText) override;

protected:
    void InitFrame() override;
    // The name, then the password's strength, then its repetition.
    bool CheckIsValid() override;

private:
    // Level 0 (or any unknown value) greys all three indicators.
    void ShowLevelInfo(int level);
};
