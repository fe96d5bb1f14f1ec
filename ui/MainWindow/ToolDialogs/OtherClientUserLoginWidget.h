#pragma once

// The login asked of the operator for a companion client program (the
// access-control or the video-wall client): user name, password and whether
// to log in automatically next time.

#include "CorvaGUIToolkit/BaseDialogWithBottom.h"

class QCheckBox;
class QLineEdit;

namespace corvane {

class COtherClientUserLoginWidget : public CorvaGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    enum Mode
    {
        kRegisterMode = 0,  // the companion has no administrator yet
        kLoginMode = 1,
    };

    explicit COtherClientUserLoginWidget(QWidget* parent);

    // Both modes show the same form.
    void SetMode(Mode mode);
    void SetUserInfo(const QString& userName, const QString& password, bool flag);
    // What was entered; read after exec() returned 1.
    void GetUserInfo(QString& userName, QString& password, bool& flag) const;

private:
    QLineEdit* m_pUserNameEdit = nullptr;
    QLineEdit* m_pPasswordEdit = nullptr;
    QCheckBox* m_pAutoLoginCheck = nullptr;
};

}  // namespace corvane
