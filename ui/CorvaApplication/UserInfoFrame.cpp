#include "ui/CorvaApplication/UserInfoFrame.h"

#include <ctime>

#include "CorvaGUIToolkit/TextConvert.h"
#include "logical/System/User.h"
#include "ui/CorvaApplication/LoggedInUser.h"
#include "ui/UserManage/CorvaneUserCom.h"
#include "ui_UserInfoFrame.h"

namespace {

// "9:05 2024-03-01": hour without a leading zero, no seconds. Empty before the
// first login, when no time is recorded.
QString LoginTimeText(std::int64_t loginTime)
{
    const std::time_t time = static_cast<std::time_t>(loginTime);
    std::tm local{};
    if (loginTime < 0 || !localtime_r(&time, &local))
        return QString();
    return QString::asprintf("%d:%02d %04d-%02d-%02d", local.tm_hour, local.tm_min, local.tm_year + 1900,
                             local.tm_mon + 1, local.tm_mday);
}

}  // namespace

CUserInfoFrame::CUserInfoFrame(QWidget* parent)
    : QFrame(parent, Qt::ToolTip | Qt::FramelessWindowHint), m_pUi(std::make_unique<Ui::CUserInfoFrame>())
{
    m_pUi->setupUi(this);
    setObjectName(QStringLiteral("UserInfoFrame"));
}

CUserInfoFrame::~CUserInfoFrame() = default;

void CUserInfoFrame::ShowUserInfo(const corvane::CUser* user)
{
    m_pUi->m_pLblName->setText(CorvaGUIToolkit::ConvertToUnicode(user->GetName()));
    m_pUi->m_pLblType->setText(CCorvaneUserCom::UserLevelToString(user->GetRole()));
    m_pUi->m_pLblLoginTime->setText(LoginTimeText(user->GetLastLoginTime()));
}

void CUserInfoFrame::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    if (const corvane::CUser* user = Corvane::LoggedInUser())
        ShowUserInfo(user);
}
