#include "ui/MainWindow/Title/Intelligent/ReportPageDescriptor.h"

#include <QWidget>

#include "ui/MainWindow/Title/Intelligent/ReportPageResources.h"

namespace Corvane {

CReportPageDescriptor::CReportPageDescriptor(const PageTexts& texts)
    : m_texts(texts), m_page([this] { return MakePage(); })
{
    InitReportPageResources();
}

CReportPageDescriptor::~CReportPageDescriptor() = default;

QString CReportPageDescriptor::GetFrameID() const
{
    return m_texts.FrameID();
}

QString CReportPageDescriptor::GetPanelName() const
{
    return m_texts.Translate(m_texts.name);
}

QString CReportPageDescriptor::GetPanelDescription() const
{
    return m_texts.Translate(m_texts.description);
}

QPixmap CReportPageDescriptor::GetPanelIcon() const
{
    return PageTexts::Picture(m_texts.panelIcon);
}

QString CReportPageDescriptor::GetTabName() const
{
    return GetPanelName();
}

QPixmap CReportPageDescriptor::GetTabIcon() const
{
    return PageTexts::Picture(m_texts.tabIcon);
}

QString CReportPageDescriptor::GetMenuName() const
{
    return GetPanelName();
}

QPixmap CReportPageDescriptor::GetMenuIcon() const
{
    return PageTexts::Picture(m_texts.menuIcon);
}

QWidget* CReportPageDescriptor::GetOperatorView() const
{
    return m_page.View();
}

void CReportPageDescriptor::InitUi()
{
    m_page.Want();
}

}  // namespace Corvane
