#include "ui/CorvaApplication/TimeFrame.h"

#include "CorvaGUIToolkit/TextConvert.h"
#include "logical/System/User.h"
#include "ui/CorvaApplication/LoggedInUser.h"
#include "ui/CorvaApplication/UserInfoFrame.h"
#include "ui_TimeFrame.h"

CTimeFrame::CTimeFrame(QWidget* parent)
    : QFrame(parent), m_pUi(std::make_unique<Ui::CTimeFrame>()), m_clock(&QDateTime::currentDateTime)
{
    m_pUserInfoFrame = new CUserInfoFrame(this);
    m_pUserInfoFrame->hide();
    m_pUi->setupUi(this);
    connect(&m_tmrRefresh, &QTimer::timeout, this, &CTimeFrame::OnProcessState);
    m_tmrRefresh.start(kDefaultRefreshMs);
}

CTimeFrame::~CTimeFrame() = default;

void CTimeFrame::SetRefreshInterval(int ms)
{
    m_tmrRefresh.start(ms);
}

void CTimeFrame::SetClock(Clock clock)
{
    m_clock = std::move(clock);
}

void CTimeFrame::SetShowText(const QString& text)
{
    m_pUi->m_pTmrLbl->setText(text);
}

void CTimeFrame::CalculatePos()
{
    if (m_nShowMode != ShowUserName)
        return;
    // The pop-up's top edge lies on the frame's bottom row.
    const QPoint local((width() - 1) / 2 - m_pUserInfoFrame->width() / 2, (height() - 1) / 2 + height() / 2);
    m_pUserInfoFrame->move(mapToGlobal(local));
    m_pUserInfoFrame->show();
}

void CTimeFrame::mouseMoveEvent(QMouseEvent* event)
{
    CalculatePos();
    QFrame::mouseMoveEvent(event);
}

void CTimeFrame::enterEvent(QEvent* event)
{
    CalculatePos();
    QFrame::enterEvent(event);
}

void CTimeFrame::leaveEvent(QEvent* event)
{
    m_pUserInfoFrame->hide();
    QFrame::leaveEvent(event);
}

void CTimeFrame::OnProcessState()
{
    // Whole seconds: the clock shows no more, and a second tick within the same second changes nothing.
    const QDateTime now = QDateTime::fromSecsSinceEpoch(m_clock().toSecsSinceEpoch());
    if (now == m_dtLast)
        return;
    m_dtLast = now;
    const corvane::CUser* user = Corvane::LoggedInUser();
    if (!user)
        return;
    m_strShowText = m_nShowMode != ShowClock ? CorvaGUIToolkit::ConvertToUnicode(user->GetName())
                                             : m_dtLast.toString(QStringLiteral("hh:mm:ss"));
    m_pUi->m_pTmrLbl->setText(m_strShowText);
}
