#include "ui/LocalLog/LogSearchInterface.h"

#include <QCoreApplication>
#include <QPixmap>

#include "ui/LocalLog/LocalLogWidget.h"

namespace Corvane {

namespace {

const char kLogSearchContext[] = "Corvane::CLogSearchInterface";

QString LogSearchText(const char* text)
{
    return QCoreApplication::translate(kLogSearchContext, text);
}

}  // namespace

CLogSearchInterface::CLogSearchInterface()
    : m_page([] { return new CLocalLogWidget(nullptr); },
             [](QWidget* page) { static_cast<CLocalLogWidget*>(page)->UpdateAfterSwitchUser(); })
{
}

CLogSearchInterface::~CLogSearchInterface() = default;

QString CLogSearchInterface::GetFrameID() const
{
    return QStringLiteral("LocalLog");
}

QString CLogSearchInterface::GetPanelName() const
{
    return LogSearchText(QT_TRANSLATE_NOOP("Corvane::CLogSearchInterface", "Log Search"));
}

QString CLogSearchInterface::GetPanelDescription() const
{
    return LogSearchText(
        QT_TRANSLATE_NOOP("Corvane::CLogSearchInterface", "Search, view and backup of local and remote logs."));
}

QPixmap CLogSearchInterface::GetPanelIcon() const
{
    return QPixmap(QStringLiteral(":/Corvane/ControlPanel/Images/ControlPanel/LocalLogSearch.png"));
}

QString CLogSearchInterface::GetTabName() const
{
    return GetPanelName();
}

QPixmap CLogSearchInterface::GetTabIcon() const
{
    return QPixmap(QStringLiteral(":/Corvane/Navigate/Images/Public/Component/Navigate/LocalLogSearch.png"));
}

QString CLogSearchInterface::GetMenuName() const
{
    return GetPanelName();
}

QPixmap CLogSearchInterface::GetMenuIcon() const
{
    return QPixmap(QStringLiteral(":/Corvane/Menu/Images/System/Menu/LocalLogSearch.png"));
}

QWidget* CLogSearchInterface::GetOperatorView() const
{
    return m_page.View();
}

void CLogSearchInterface::InitUi()
{
    m_page.Want();
}

void CLogSearchInterface::UpdateAfterSwitchUser()
{
    m_page.SwitchUser();
}

}  // namespace Corvane
