#include "ui/UserManage/BaseWnd.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

#include "CorvaGUIToolkit/RegExpValidator.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/ToolTip.h"
#include "libFoundry/Singleton.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "ui/UserManage/CorvaneUserRegistMgr.h"
#include "ui/UserManage/UserLoginMgr.h"
#include "ui_UserLoginWidget.h"

// The form's pictures are compiled into this static library; its resources
// are registered only when something refers to them.
static void InitUserManageResources()
{
    Q_INIT_RESOURCE(UserManage);
}

namespace {

// The toolkit's rule of every user-name and password field.
constexpr int kUserNameValidator = 16;

}  // namespace

CBaseWnd::CBaseWnd(QWidget* parent)
    : CorvaGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui::UserLoginWidget>())
{
    InitUserManageResources();
    m_pUi->setupUi(GetSetUpUiWidget());

    GetLeftBtn()->setText(tr("Retrieve Password"));
    GetLeftBtn()->hide();
    GetConfirmBtn()->setText(tr("Login"));
    GetCancelBtn()->setText(tr("Cancel"));
    SetCloseBtnVisible(true);

    // The fields take the room the window has to spare; the caption column
    // stays as wide as its captions or icons, which thus stand by their fields.
    m_pUi->horizontalSpacer->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    for (int column = 1; column < m_pUi->gridLayout->columnCount(); ++column)
        m_pUi->gridLayout->setColumnStretch(column, 1);

    QFont tipFont = m_pUi->m_pLabelTip->font();
    tipFont.setPixelSize(13);
    m_pUi->m_pLabelTip->setFont(tipFont);

    for (QLineEdit* edit : {m_pUi->pUserComboBox->lineEdit(), static_cast<QLineEdit*>(m_pUi->m_pEditUserName),
                            static_cast<QLineEdit*>(m_pUi->pPassword), static_cast<QLineEdit*>(m_pUi->pVerPassword)}) {
        edit->setValidator(new CorvaGUIToolkit::CRegExpValidator(kUserNameValidator, edit));
    }

    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnOkBtnClicked()));
    ReConnect(GetCancelBtn(), SIGNAL(clicked()), this, SLOT(OnCancelBtnClicked()));
    connect(m_pUi->pPassword, &QLineEdit::textChanged, this, &CBaseWnd::OnPasswordTextChanged);

    LoadUserLoginMgr();
}

CBaseWnd::~CBaseWnd() = default;

void CBaseWnd::OnPasswordTextChanged(const QString& /*strText*/) {}

void CBaseWnd::OnCancelBtnClicked()
{
    m_pUi->pVerPassword->clear();
    reject();
}

void CBaseWnd::OnCurrentUserChanged(int /*iIndex*/)
{
    RefreshAutoLoginBox();
}

void CBaseWnd::OnUserTextChanged(const QString& /*strUser*/)
{
    RefreshAutoLoginBox();
}

void CBaseWnd::RefreshAutoLoginBox()
{
    corvane::CUserConfig* users = Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetUserConfig();
    if (!users)
        return;
    CorvaGUIToolkit::CComboBox* list = m_pUi->pUserComboBox;
    const corvane::CUser* user =
        users->FindUserByName(CorvaGUIToolkit::ConvertFromUnicode(list->currentText().trimmed()));
    if (user) {
        const int index = list->findText(CorvaGUIToolkit::ConvertToUnicode(user->GetName()),
                                         Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            list->setCurrentIndex(index);
        const corvane::CSystemConfig* config =
            Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetSystemConfig();
        m_pUi->m_pChkAutoLogin->setEnabled(list->currentData(Qt::UserRole).toBool());
        m_pUi->m_pChkAutoLogin->setChecked(config && config->IsEnableAutoLogin());
    } else {
        m_pUi->m_pChkAutoLogin->setEnabled(false);
        m_pUi->m_pChkAutoLogin->setChecked(false);
    }
    GetLeftBtn()->hide();
}

void CBaseWnd::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Select:
            OnOkBtnClicked();
            return;
        default:
            CorvaGUIToolkit::CBaseDialogWithBottom::keyPressEvent(event);
    }
}

void CBaseWnd::closeEvent(QCloseEvent* event)
{
    event->ignore();
    reject();
}

void CBaseWnd::LoadUserLoginMgr()
{
    m_pRegistMgr = std::make_unique<CCorvaneUserRegistMgr>(*m_pUi, this);
    m_pLoginMgr = std::make_unique<CUserLoginMgr>(*m_pUi, this);
}

void CBaseWnd::ShowFieldTip(QWidget* field, const QString& text)
{
    field->setFocus();
    CorvaGUIToolkit::CToolTip::ShowUnder(*field, text);
}
