#pragma once

// The login of a companion client program (the access-control or the
// video-wall client) that the System menu asks for before it exchanges data
// with that program.

#include <memory>

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

class Ui_OtherClientUserLoginWidget;

namespace corvane {

// Accepted only through its confirm button and only once CheckValid passed;
// Return and Enter do nothing. A top-level window of its own. GUI thread.
class COtherClientUserLoginWidget : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    enum Mode
    {
        kRegisterMode = 0,  // the companion has no administrator yet
        kLoginMode = 1,
    };

    // The parent is not used.
    explicit COtherClientUserLoginWidget(QWidget* parent);
    ~COtherClientUserLoginWidget() override;

    // Both modes show the same form.
    void SetMode(Mode mode);
    void SetUserInfo(const QString& userName, const QString& password, bool autoLogin);
    // After an accepted dialog the login typed; the flag is the one given to
    // SetUserInfo (false when none was), as the form has no control for it.
    void GetUserInfo(QString& userName, QString& password, bool& autoLogin) const;

    // A user name, and a password of the strength rule that is neither the
    // user name nor the user name reversed; the first fault is shown as a
    // tool tip at its box, which takes the focus.
    bool CheckValid();
    // The dialog shows no strength indicator.
    void ShowLevelInfo(int level);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void OnOkBtnClicked();
    void OnPasswordTextChanged(const QString& text);

private:
    bool Refuse(QWidget& box, const QString& text);

    std::unique_ptr<Ui_OtherClientUserLoginWidget> m_pUi;
    QString m_strUserName;
    QString m_strPassword;
    bool m_bAutoLogin = false;
};

}  // namespace corvane
