#include "ui/MainWindow/Title/Intelligent/ReportPageDescriptor.h"

#include <QWidget>

#include "ui/MainWindow/Title/Intelligent/ReportPageResources.h"

namespace Corvane {

CReportPageDescriptor::CReportPageDescriptor(const PageTexts& texts)
    : CIdlePage(texts), m_page([this] { return MakePage(); })
{
    InitReportPageResources();
}

CReportPageDescriptor::~CReportPageDescriptor() = default;

QWidget* CReportPageDescriptor::GetOperatorView() const
{
    return m_page.View();
}

void CReportPageDescriptor::InitUi()
{
    m_page.Want();
}

}  // namespace Corvane
