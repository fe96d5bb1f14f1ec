#include "ReportApp/ReportPage.h"

#include <QWidget>

namespace ReportApp {

CReportPage::CReportPage(std::unique_ptr<corvane::IAbstractWidget> descriptor) : m_pDescriptor(std::move(descriptor)) {}

CReportPage::~CReportPage() = default;

QString CReportPage::GetFrameID() const
{
    return m_pDescriptor->GetFrameID();
}

QString CReportPage::GetPanelName() const
{
    return m_pDescriptor->GetPanelName();
}

QString CReportPage::GetPanelDescription() const
{
    return m_pDescriptor->GetPanelDescription();
}

QPixmap CReportPage::GetPanelIcon() const
{
    return m_pDescriptor->GetPanelIcon();
}

QString CReportPage::GetTabName() const
{
    return m_pDescriptor->GetTabName();
}

QPixmap CReportPage::GetTabIcon() const
{
    return m_pDescriptor->GetTabIcon();
}

QString CReportPage::GetMenuName() const
{
    return m_pDescriptor->GetMenuName();
}

QPixmap CReportPage::GetMenuIcon() const
{
    return m_pDescriptor->GetMenuIcon();
}

// The descriptor builds its page once; later calls only hand it out.
QWidget* CReportPage::GetOperatorView() const
{
    if (!m_pDescriptor->GetOperatorView())
        m_pDescriptor->InitUi();
    return m_pDescriptor->GetOperatorView();
}

void CReportPage::InitUi()
{
    m_pDescriptor->InitUi();
}

bool CReportPage::ShowView()
{
    return m_pDescriptor->ShowView();
}

void CReportPage::HideView()
{
    m_pDescriptor->HideView();
}

void CReportPage::UpdateAfterSwitchUser()
{
    m_pDescriptor->UpdateAfterSwitchUser();
}

bool CReportPage::IsWorking() const
{
    return m_pDescriptor->IsWorking();
}

void CReportPage::StopWorking()
{
    m_pDescriptor->StopWorking();
}

QString CReportPage::GetWorkInfomation() const
{
    return m_pDescriptor->GetWorkInfomation();
}

void CReportPage::Close()
{
    m_pDescriptor->Close();
}

}  // namespace ReportApp
