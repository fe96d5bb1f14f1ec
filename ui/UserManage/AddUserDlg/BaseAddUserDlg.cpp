#include "ui/UserManage/AddUserDlg/BaseAddUserDlg.h"

#include "UserManage/UserConfigDialog/ui_UserConfigWidget.h"

#include "CorvaGUIToolkit/RegExpValidator.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/ToolTip.h"
#include "CorvaGUIToolkit/WindowUtil.h"
#include "Dataloom/InformationMgr.h"
#include "libFoundry/EncryptLevel.h"
#include "libFoundry/Singleton.h"
#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "ui/UserManage/CorvaneUserCom.h"

namespace baseadduserdlg {

// The rule of every user-name and password field.
constexpr int kNameAndPasswordRule = 16;
constexpr int kMaskLength = 16;

std::string Bytes(const QString& text)
{
    return CorvaGUIToolkit::ConvertFromUnicode(text);
}

}  // namespace baseadduserdlg

CBaseAddUserDlg::CBaseAddUserDlg(Ui::CUserConfigWidget& form, QObject* parent)
    : QObject(parent), m_form(form), m_strMask(baseadduserdlg::kMaskLength, QChar(0x0C))
{
    CBaseAddUserDlg::LoadUserRoles();
    for (QLineEdit* field :
         {static_cast<QLineEdit*>(m_form.pUserName), static_cast<QLineEdit*>(m_form.pPassword),
          static_cast<QLineEdit*>(m_form.pVerifyPassword), static_cast<QLineEdit*>(m_form.m_pLineEditOriginPassword)})
        field->setValidator(new CorvaGUIToolkit::CRegExpValidator(baseadduserdlg::kNameAndPasswordRule, this));
    for (QLineEdit* field : {static_cast<QLineEdit*>(m_form.pPassword), static_cast<QLineEdit*>(m_form.pVerifyPassword),
                             static_cast<QLineEdit*>(m_form.m_pLineEditOriginPassword)})
        field->setContextMenuPolicy(Qt::NoContextMenu);
    connect(m_form.pPassword, &QLineEdit::textChanged, this, &CBaseAddUserDlg::OnTextChanged);
}

void CBaseAddUserDlg::LoadUserRoles()
{
    m_form.pUserType->clear();
    for (const corvane::UserRole::Type role : {corvane::UserRole::Administrator, corvane::UserRole::Operator})
        m_form.pUserType->AddItem(CCorvaneUserCom::UserLevelToString(role), QString(), int(role));
}

bool CBaseAddUserDlg::CheckValid() const
{
    const QString name = m_form.pUserName->text();
    const QString password = m_form.pPassword->text();
    if (name.isEmpty()) {
        Refuse(m_form.pUserName, tr("User name cannot be empty."));
        return false;
    }
    if (!m_form.m_pLineEditOriginPassword->isHidden()) {
        const QString old = m_form.m_pLineEditOriginPassword->text();
        if (old.isEmpty()) {
            Refuse(m_form.m_pLineEditOriginPassword, tr("The old password is required."));
            return false;
        }
        const corvane::CUser* account = GetCurrentConfigUser();
        const corvane::CUserConfig* config = Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetUserConfig();
        std::uint32_t id = 0;
        if (account && config &&
            !config->CheckUser(id, account->GetName(),
                               corvane::CUserConfig::PasswordDigest(baseadduserdlg::Bytes(old)))) {
            Refuse(m_form.m_pLineEditOriginPassword, tr("Incorrect old password."));
            return false;
        }
    }
    if (password == m_strMask)
        return true;
    const std::string nameBytes = baseadduserdlg::Bytes(name);
    const std::string passwordBytes = baseadduserdlg::Bytes(password);
    if (Foundry::EncryptLevel::GetEnCryptLevel(nameBytes, passwordBytes) == 0) {
        const bool likeName =
            passwordBytes == nameBytes || passwordBytes == std::string(nameBytes.rbegin(), nameBytes.rend());
        Refuse(m_form.pPassword,
               likeName ? tr("Password can not same with username or reverse with username.")
                        : tr("Valid password range [8-16]. You can use a combination of numbers, lowercase, "
                             "uppercase and special character for your password with at least two kinds of them "
                             "contained."));
        return false;
    }
    if (password != m_form.pVerifyPassword->text()) {
        Refuse(m_form.pVerifyPassword, tr("The password you typed do not match."));
        return false;
    }
    return true;
}

bool CBaseAddUserDlg::HasRegistered() const
{
    const corvane::CUserConfig* config = Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetUserConfig();
    return !config || config->FindUserByName(baseadduserdlg::Bytes(m_form.pUserName->text())) != nullptr;
}

void CBaseAddUserDlg::ShowLevelInfo(int level)
{
    const char* const pictures[] = {
        ":/Corvane/Icon/Images/Public/Icon/grey.png", ":/Corvane/Icon/Images/Public/Icon/red.png",
        ":/Corvane/Icon/Images/Public/Icon/yellow.png", ":/Corvane/Icon/Images/Public/Icon/green.png"};
    const bool known = level >= 1 && level <= 3;
    QLabel* const bars[] = {m_form.m_pLabelLevel1, m_form.m_pLabelLevel2, m_form.m_pLabelLevel3};
    for (int bar = 0; bar < 3; ++bar) {
        bars[bar]->setVisible(true);
        const bool lit = known && bar < level;
        bars[bar]->setPixmap(QPixmap(QString::fromLatin1(pictures[lit ? level : 0])));
    }
}

void CBaseAddUserDlg::OnTextChanged(const QString& text)
{
    ShowLevelInfo(Foundry::EncryptLevel::GetEnCryptLevel(baseadduserdlg::Bytes(m_form.pUserName->text()),
                                                         baseadduserdlg::Bytes(text)));
}

void CBaseAddUserDlg::Refuse(QWidget* field, const QString& text)
{
    field->setFocus(Qt::OtherFocusReason);
    CorvaGUIToolkit::CToolTip::ShowUnder(*field, text);
}

int CBaseAddUserDlg::ChosenRole() const
{
    return m_form.pUserType->currentData(Qt::UserRole).toInt();
}

void CBaseAddUserDlg::ShowNotice(const QString& text) const
{
    Dataloom::CInformationMgr().ShowInformationAtScreenRightBottom(
        text, CorvaGUIToolkit::GetParentWindow(m_form.pUserName), false, false, false);
}
