#pragma once

#include <QWidget>

#include "ui/UserManage/Param.h"

namespace Ui {
class UserLoginWidget;
}

// Puts the shared login form into the shape of one window and carries out
// the window's OK action. A QWidget only for its translation context: it is
// never shown.
class CAbstractUserLoginMgr : public QWidget
{
    Q_OBJECT

public:
    // The form and the window stay the caller's and outlive the manager.
    CAbstractUserLoginMgr(Ui::UserLoginWidget& form, QWidget* window);

    virtual void Init() = 0;
    virtual bool Login() = 0;
    virtual bool Switch() = 0;

protected:
    // The name as given, the typed password as its digest; false without a
    // system configuration.
    bool MakeParam(const QString& name, CParam& param) const;
    // Stores the automatic-login box as the console's option, when it differs.
    void SaveAutoLoginChoice() const;

    Ui::UserLoginWidget& m_ui;
    QWidget* m_pWindow;
};
