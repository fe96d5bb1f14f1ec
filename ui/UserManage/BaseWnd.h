#pragma once

#include <memory>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

namespace Ui {
class UserLoginWidget;
}
class CCorvaneUserRegistMgr;
class CUserLoginMgr;

// The window around the shared login form, with both form managers; each
// window puts the form into its shape and uses one of them. Accepted only
// when its registration, login or switch succeeded.
class CBaseWnd : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CBaseWnd(QWidget* parent = nullptr);
    ~CBaseWnd() override;

public slots:
    virtual void OnOkBtnClicked() = 0;
    virtual void OnPasswordTextChanged(const QString& strText);
    void OnCancelBtnClicked();
    void OnCurrentUserChanged(int iIndex);
    void OnUserTextChanged(const QString& strUser);

protected:
    virtual void InitFrame() = 0;
    // Points at the first wrong field; true when every field is fit to go on.
    virtual bool CheckIsValid() = 0;

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    void LoadUserLoginMgr();
    // Gives the field the focus and a tip under it.
    static void ShowFieldTip(QWidget* field, const QString& text);

    std::unique_ptr<Ui::UserLoginWidget> m_pUi;
    std::unique_ptr<CCorvaneUserRegistMgr> m_pRegistMgr;
    std::unique_ptr<CUserLoginMgr> m_pLoginMgr;

private:
    // The automatic-login box follows the user named in the list.
    void RefreshAutoLoginBox();
};
