#pragma once

#include <memory>

#include "CorvaGUIToolkit/BaseDialog.h"
#include "ui/UserManage/CorvaneUserLogin.h"

namespace Ui {
class CLockWnd;
}

// Asks for a user name and password to unlock the client. The password is
// handed to the login logic only as its digest; the window closes accepted
// once the login logic takes the credentials, and otherwise stays open with
// the password cleared.
class CLockWnd : public CorvaGUIToolkit::CBaseDialog
{
    Q_OBJECT

public:
    explicit CLockWnd(QWidget* parent = nullptr);
    ~CLockWnd() override;

    // Empties both fields, then fills in the logged-in user's name; the
    // focus goes to the first field left empty.
    void ReLoad();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void OnUnLock();

private:
    std::unique_ptr<Ui::CLockWnd> m_pUi;
    CCorvaneUserLogin m_login;
};
