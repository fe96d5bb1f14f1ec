#include "ui/UserManage/UserRegisterWnd.h"

#include <QPixmap>
#include <QPushButton>

#include "CorvaGUIToolkit/FieldFocus.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "ui/UserManage/CorvaneUserRegistMgr.h"
#include "libFoundry/EncryptLevel.h"
#include "ui_UserLoginWidget.h"

namespace {

const char kGrey[] = ":/Corvane/Icon/Images/Public/Icon/grey.png";
const char kRed[] = ":/Corvane/Icon/Images/Public/Icon/red.png";
const char kYellow[] = ":/Corvane/Icon/Images/Public/Icon/yellow.png";
const char kGreen[] = ":/Corvane/Icon/Images/Public/Icon/green.png";

}  // namespace

CUserRegisterWnd::CUserRegisterWnd(QWidget* parent) : CBaseWnd(parent)
{
    InitFrame();
    CorvaGUIToolkit::FocusFirstEmpty({m_pUi->m_pEditUserName, m_pUi->pPassword, m_pUi->pVerPassword});
}

void CUserRegisterWnd::InitFrame()
{
    SetTitle(tr("Register Administrator"));
    setFixedSize(380, 280);
    GetConfirmBtn()->setText(tr("Register"));
    m_pRegistMgr->Init();
}

void CUserRegisterWnd::OnOkBtnClicked()
{
    if (CheckIsValid() && m_pRegistMgr->Login())
        accept();
}

bool CUserRegisterWnd::CheckIsValid()
{
    const QString name = m_pUi->m_pEditUserName->text();
    const QString password = m_pUi->pPassword->text();
    if (name.isEmpty()) {
        ShowFieldTip(m_pUi->m_pEditUserName, tr("Please register super user."));
        return false;
    }
    const std::string name8 = CorvaGUIToolkit::ConvertFromUnicode(name);
    const std::string password8 = CorvaGUIToolkit::ConvertFromUnicode(password);
    if (Foundry::EncryptLevel::GetEnCryptLevel(name8, password8) != 0) {
        if (m_pUi->pVerPassword->text() == password)
            return true;
        ShowFieldTip(m_pUi->pVerPassword, tr("Password you typed do not match."));
        return false;
    }
    if (password8 == name8 || password8 == std::string(name8.rbegin(), name8.rend())) {
        ShowFieldTip(m_pUi->pPassword, tr("Password can not same with username or reverse with username."));
    } else {
        ShowFieldTip(m_pUi->pPassword,
                     tr("Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and "
                        "special character for your password with at least two kinds of them contained."));
    }
    return false;
}

void CUserRegisterWnd::OnPasswordTextChanged(const QString& strText)
{
    const std::string name = CorvaGUIToolkit::ConvertFromUnicode(m_pUi->m_pEditUserName->text());
    ShowLevelInfo(Foundry::EncryptLevel::GetEnCryptLevel(name, CorvaGUIToolkit::ConvertFromUnicode(strText)));
}

void CUserRegisterWnd::ShowLevelInfo(int level)
{
    const char* pictures[3] = {kGrey, kGrey, kGrey};
    switch (level) {
        case 1:
            pictures[0] = kRed;
            break;
        case 2:
            pictures[0] = pictures[1] = kYellow;
            break;
        case 3:
            pictures[0] = pictures[1] = pictures[2] = kGreen;
            break;
        default:
            break;
    }
    m_pUi->m_pLabelLevel1->setPixmap(QPixmap(QString::fromLatin1(pictures[0])));
    m_pUi->m_pLabelLevel2->setPixmap(QPixmap(QString::fromLatin1(pictures[1])));
    m_pUi->m_pLabelLevel3->setPixmap(QPixmap(QString::fromLatin1(pictures[2])));
}
