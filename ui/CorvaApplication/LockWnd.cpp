#include "ui/CorvaApplication/LockWnd.h"

#include <algorithm>

#include <QKeyEvent>

#include "CorvaGUIToolkit/FieldFocus.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/RegExpValidator.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/TextFit.h"
#include "Dataloom/PublicClientController.h"
#include "logical/PublicInterface/SystemLogStruct.h"
#include "logical/System/User.h"
#include "ui/CorvaApplication/ConfirmKey.h"
#include "ui/CorvaApplication/LoggedInUser.h"
#include "ui_LockWnd.h"

namespace {

// The rule of every user-name and password field.
constexpr int kNameAndPasswordRule = 16;

// Widens the form's fixed captions and button where the installed font needs
// more than the form gives them; how many pixels wider the form became.
int WidenToFont(Ui::CLockWnd& form)
{
    // The captions share a column; the button stands beside it.
    const int captions = std::max(CorvaGUIToolkit::WidenToSizeHint(*form.m_pLabelName),
                                  CorvaGUIToolkit::WidenToSizeHint(*form.label_2));
    return captions + CorvaGUIToolkit::WidenToSizeHint(*form.pUnLockBtn);
}

}  // namespace

CLockWnd::CLockWnd(QWidget* parent) : CBaseDialog(parent), m_pUi(std::make_unique<Ui::CLockWnd>())
{
    SetTitle(tr("UnLock"));
    m_pUi->setupUi(GetSetUpUiWidget());
    setAttribute(Qt::WA_QuitOnClose, false);
    SetCloseBtnVisible(true);
    setFixedSize(318 + WidenToFont(*m_pUi), 160);
    m_pUi->pUserEdit->setValidator(new CorvaGUIToolkit::CRegExpValidator(kNameAndPasswordRule, this));
    m_pUi->pPassword->setValidator(new CorvaGUIToolkit::CRegExpValidator(kNameAndPasswordRule, this));
    connect(m_pUi->pUnLockBtn, &QPushButton::clicked, this, &CLockWnd::OnUnLock);
    m_login.SetParent(this);
    ReLoad();
}

CLockWnd::~CLockWnd() = default;

void CLockWnd::ReLoad()
{
    m_pUi->pUserEdit->clear();
    m_pUi->pPassword->clear();
    if (const corvane::CUser* user = Corvane::LoggedInUser())
        m_pUi->pUserEdit->setText(CorvaGUIToolkit::ConvertToUnicode(user->GetName()));
    CorvaGUIToolkit::FocusFirstEmpty({m_pUi->pUserEdit, m_pUi->pPassword});
}

void CLockWnd::OnUnLock()
{
    // The typed password goes no further than its digest.
    CParam param{m_pUi->pUserEdit->text(), CUserLogin::PasswordDigest(m_pUi->pPassword->text()), -1};
    if (m_login.UnLock(param)) {
        if (CPublicClientController* controller =
                CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance())
            controller->WriteSystemLog(corvane::SystemLogStruct::Unlock);
        accept();
        return;
    }
    m_pUi->pPassword->setFocus();
    m_pUi->pPassword->clear();
}

void CLockWnd::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        return;
    if (Corvane::IsConfirmKey(*event))
        OnUnLock();
    else
        CBaseDialog::keyPressEvent(event);
}
