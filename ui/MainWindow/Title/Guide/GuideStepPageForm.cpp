#include "ui/MainWindow/Title/Guide/GuideStepPageForm.h"

#include <QGridLayout>
#include <QStackedWidget>

#include "ui/MainWindow/Title/Guide/GuideStepWidget.h"

namespace Ui {

void CGuideStepPageFormClass::setupUi(QFrame* widget)
{
    widget->resize(714, 378);
    gridLayout = new QGridLayout(widget);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    m_pStepFrame = new Corvane::CGuideStepWidget(widget);
    m_pStepFrame->setObjectName(QStringLiteral("m_pStepFrame"));
    m_pStepFrame->setFixedHeight(52);
    m_pStepFrame->setFrameShape(QFrame::NoFrame);
    m_pStepFrame->setFrameShadow(QFrame::Plain);
    gridLayout->addWidget(m_pStepFrame, 0, 0);
    pGuideWidget = new QStackedWidget(widget);
    pGuideWidget->setObjectName(QStringLiteral("pGuideWidget"));
    gridLayout->addWidget(pGuideWidget, 1, 0);
}

}  // namespace Ui
