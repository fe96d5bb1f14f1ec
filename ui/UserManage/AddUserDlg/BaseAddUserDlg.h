#pragma once

#include <QObject>
#include <QString>

namespace Ui {
class CUserConfigWidget;
}
namespace corvane {
class CUser;
}
class QWidget;

// The account fields of the user configuration dialog: the role choice, what
// the logged-in user may edit, the password strength as it is typed, the
// checks with a tip at the wrong field, and the write to the user store. The
// widgets are the dialog's; this object only works on them.
class CBaseAddUserDlg : public QObject
{
    Q_OBJECT

public:
    CBaseAddUserDlg(Ui::CUserConfigWidget& form, QObject* parent);

    // Administrator, then Operator.
    virtual void LoadUserRoles();
    // The account created or edited.
    virtual corvane::CUser* GetCurrentConfigUser() const = 0;
    virtual void SetUpStateByPms() = 0;

    bool CheckValid() const;
    bool HasRegistered() const;
    void ShowLevelInfo(int level);

public slots:
    // True once the account is written.
    virtual bool OnChangedUserInfo() = 0;
    void OnTextChanged(const QString& text);

protected:
    // Stands in both password fields for a password left as it is.
    const QString& Mask() const { return m_strMask; }
    // Puts the focus on the field and the tip under it.
    static void Refuse(QWidget* field, const QString& text);
    // The role chosen in the role combo.
    int ChosenRole() const;
    // Tells the operator at the lower right of the screen.
    void ShowNotice(const QString& text) const;

    Ui::CUserConfigWidget& m_form;

private:
    const QString m_strMask;
};
