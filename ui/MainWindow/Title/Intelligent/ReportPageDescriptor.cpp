#include "ui/MainWindow/Title/Intelligent/ReportPageDescriptor.h"

#include <QWidget>

#include "ui/MainWindow/Title/Intelligent/ReportPageResources.h"

namespace Corvane {

CReportPageDescriptor::CReportPageDescriptor(const PageTexts& texts)
    : CFirstViewPage(texts, [this] { return MakePage(); })
{
    InitReportPageResources();
}

CReportPageDescriptor::~CReportPageDescriptor() = default;

}  // namespace Corvane
