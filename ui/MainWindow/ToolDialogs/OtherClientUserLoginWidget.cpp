#include "ui/MainWindow/ToolDialogs/OtherClientUserLoginWidget.h"

#include <string>

#include <QKeyEvent>
#include <QPushButton>

#include "CorvaGUIToolkit/RegExpValidator.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/ToolTip.h"
#include "libFoundry/EncryptLevel.h"
#include "ui_OtherClientUserLoginWidget.h"

// Outside any namespace, as Qt's resource initialisation requires: the
// pictures of the two boxes.
static void InitOtherClientUserLoginResources()
{
    Q_INIT_RESOURCE(UserManage);
}

namespace corvane {
namespace {

// The rule of every user-name and password box.
constexpr int kOtherClientLoginRule = 16;

}  // namespace

COtherClientUserLoginWidget::COtherClientUserLoginWidget(QWidget* /*parent*/)
    : CBaseDialogWithBottom(nullptr), m_pUi(std::make_unique<Ui_OtherClientUserLoginWidget>())
{
    InitOtherClientUserLoginResources();
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(365, 200);
    GetLeftBtn()->hide();
    SetConfirmBtnText(tr("Start Synchronize"));
    GetCancelBtn()->setText(tr("Cancel"));
    SetCloseBtnVisible(true);
    for (QLineEdit* box : {static_cast<QLineEdit*>(m_pUi->m_pLineEditUserName),
                           static_cast<QLineEdit*>(m_pUi->m_pLineEditPassword)})
        box->setValidator(new CorvaGUIToolkit::CRegExpValidator(kOtherClientLoginRule, box));
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnOkBtnClicked()));
    connect(m_pUi->m_pLineEditPassword, &QLineEdit::textChanged, this,
            &COtherClientUserLoginWidget::OnPasswordTextChanged);
    SetTitle(tr("Verify Portalis User"));
    QFont bold = m_pUi->m_pLabelTip->font();
    bold.setWeight(QFont::Bold);
    for (QLabel* tip : {m_pUi->m_pLabelTip, m_pUi->m_pLabelTip2}) {
        tip->setFont(bold);
        tip->clear();
    }
    m_pUi->m_pLabelTip2->hide();
}

COtherClientUserLoginWidget::~COtherClientUserLoginWidget() = default;

void COtherClientUserLoginWidget::SetMode(Mode /*mode*/) {}

void COtherClientUserLoginWidget::SetUserInfo(const QString& userName, const QString& password, bool autoLogin)
{
    m_strUserName = userName;
    m_strPassword = password;
    m_bAutoLogin = autoLogin;
    m_pUi->m_pLineEditUserName->setText(userName);
    m_pUi->m_pLineEditPassword->setText(password);
}

void COtherClientUserLoginWidget::GetUserInfo(QString& userName, QString& password, bool& autoLogin) const
{
    userName = m_strUserName;
    password = m_strPassword;
    autoLogin = m_bAutoLogin;
}

// The password is refused whenever it is the user name or its reverse, not
// only when the strength rule rates it 0.
bool COtherClientUserLoginWidget::CheckValid()
{
    const QString userName = m_pUi->m_pLineEditUserName->text();
    if (userName.isEmpty())
        return Refuse(*m_pUi->m_pLineEditUserName, tr("User Name can not be empty"));
    const std::string name = CorvaGUIToolkit::ConvertFromUnicode(userName);
    const std::string password = CorvaGUIToolkit::ConvertFromUnicode(m_pUi->m_pLineEditPassword->text());
    if (password == name || password == std::string(name.rbegin(), name.rend()))
        return Refuse(*m_pUi->m_pLineEditPassword,
                      tr("Password can not same with username or reverse with username."));
    if (Foundry::EncryptLevel::GetEnCryptLevel(name, password) == 0)
        return Refuse(*m_pUi->m_pLineEditPassword,
                      tr("Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase "
                         "and special character for your password with at least two kinds of them contained."));
    return true;
}

bool COtherClientUserLoginWidget::Refuse(QWidget& box, const QString& text)
{
    box.setFocus();
    CorvaGUIToolkit::CToolTip::ShowText(box.mapToGlobal(QPoint(0, 0)), text);
    return false;
}

void COtherClientUserLoginWidget::ShowLevelInfo(int /*level*/) {}

void COtherClientUserLoginWidget::OnOkBtnClicked()
{
    if (!CheckValid())
        return;
    m_strUserName = m_pUi->m_pLineEditUserName->text();
    m_strPassword = m_pUi->m_pLineEditPassword->text();
    accept();
}

void COtherClientUserLoginWidget::OnPasswordTextChanged(const QString& /*text*/) {}

// Only the confirm button confirms: a Return typed into a box must not start
// a synchronisation.
void COtherClientUserLoginWidget::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            event->accept();
            return;
        default:
            CBaseDialogWithBottom::keyPressEvent(event);
    }
}

}  // namespace corvane
