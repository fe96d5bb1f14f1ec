#include "ui/MainWindow/Title/Guide/GuideStepWidget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <iterator>
#include <QtDebug>

#include "ui/MainWindow/Title/Guide/GuideStepStyle.h"

namespace Ui {
namespace {

QLabel* GuideStepLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

QLabel* GuideStepInfo(QWidget* parent, const QString& name)
{
    QLabel* label = GuideStepLabel(parent, name);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumHeight(20);
    return label;
}

}  // namespace

void CGuideStepWidgetClass::setupUi(QFrame* widget)
{
    widget->resize(758, 52);
    gridLayout = new QGridLayout(widget);
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    m_pStepFrame = new QFrame(widget);
    m_pStepFrame->setObjectName(QStringLiteral("m_pStepFrame"));
    m_pStepFrame->setFixedHeight(52);
    m_pStepFrame->setFrameShape(QFrame::NoFrame);
    m_pStepFrame->setFrameShadow(QFrame::Raised);
    gridLayout->addWidget(m_pStepFrame, 0, 0);

    verticalLayout = new QVBoxLayout(m_pStepFrame);
    verticalLayout->setSpacing(2);
    verticalLayout->setContentsMargins(0, 6, 0, 0);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setSpacing(0);
    horizontalLayout->addItem(new QSpacerItem(160, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_pStep1Label = GuideStepLabel(m_pStepFrame, QStringLiteral("m_pStep1Label"));
    m_pStep12Label = GuideStepLabel(m_pStepFrame, QStringLiteral("m_pStep12Label"));
    m_pStep12Label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_pStep2Label = GuideStepLabel(m_pStepFrame, QStringLiteral("m_pStep2Label"));
    m_pStep2Label->setAlignment(Qt::AlignCenter);
    m_pStep23Label = GuideStepLabel(m_pStepFrame, QStringLiteral("m_pStep23Label"));
    m_pStep23Label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_pStep23Label->setMinimumHeight(4);
    m_pStep3Label = GuideStepLabel(m_pStepFrame, QStringLiteral("m_pStep3Label"));
    for (QLabel* label : {m_pStep1Label, m_pStep12Label, m_pStep2Label, m_pStep23Label, m_pStep3Label})
        horizontalLayout->addWidget(label);
    horizontalLayout->addItem(new QSpacerItem(160, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    verticalLayout->addLayout(horizontalLayout);

    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setSpacing(0);
    m_pStep1Info = GuideStepInfo(m_pStepFrame, QStringLiteral("m_pStep1Info"));
    m_pStep1Info->setMinimumWidth(225);
    m_pStep2Info = GuideStepInfo(m_pStepFrame, QStringLiteral("m_pStep2Info"));
    m_pStep2Info->setFixedWidth(306);
    m_pStep3Info = GuideStepInfo(m_pStepFrame, QStringLiteral("m_pStep3Info"));
    m_pStep3Info->setMinimumWidth(225);
    for (QLabel* label : {m_pStep1Info, m_pStep2Info, m_pStep3Info})
        horizontalLayout_2->addWidget(label);
    verticalLayout->addLayout(horizontalLayout_2);
}

}  // namespace Ui

namespace Corvane {
namespace {

// The pictures of steps 2 and 3 and whether each line is complete, by current step.
struct GuideStepPictures
{
    const char* step2;
    const char* step3;
    bool line12;
    bool line23;
};

constexpr GuideStepPictures kGuideStepPictures[] = {
    {"StepBg2.png", "StepBg3.png", false, false},
    {"StepCurrent2.png", "StepBg3.png", true, false},
    {"StepCurrent2.png", "StepCurrent3.png", true, true},
};

QString GuideStepPicture(const char* name)
{
    return QStringLiteral("AlarmGuide/") + QLatin1String(name);
}

}  // namespace

CGuideStepWidget::CGuideStepWidget(QWidget* parent) : QFrame(parent), CAbstractGuideDelegate(nullptr)
{
    InitGuideResources();
    m_ui.setupUi(this);
}

void CGuideStepWidget::SetSteps(const QStringList& steps)
{
    if (!m_strListSteps.isEmpty()) {
        qWarning() << "CGuideStepWidget::AddStep: m_strListSteps.size() > 0";
        return;
    }
    if (steps.size() <= 1) {
        qWarning() << "CGuideStepWidget::AddStep: strListSteps.size() <= 1";
        return;
    }
    m_strListSteps = steps;
    if (steps.size() != 3) {
        qWarning() << "CGuideStepWidget::AddStep: strListSteps.size() != 3";
        return;
    }
    m_ui.m_pStep1Info->setText(steps.at(0));
    m_ui.m_pStep2Info->setText(steps.at(1));
    m_ui.m_pStep3Info->setText(steps.at(2));
    SetCurrentStep(0);
}

void CGuideStepWidget::SetCurrentStep(int step)
{
    m_iCurrentStep = step;
    if (step < 0 || step >= static_cast<int>(std::size(kGuideStepPictures)))
        return;
    const GuideStepPictures& pictures = kGuideStepPictures[step];
    m_ui.m_pStep1Label->setStyleSheet(GuideStepIconStyle(GuideStepPicture("StepCurrent1.png")));
    m_ui.m_pStep12Label->setStyleSheet(GuideStepLineStyle(pictures.line12));
    m_ui.m_pStep2Label->setStyleSheet(GuideStepIconStyle(GuideStepPicture(pictures.step2)));
    m_ui.m_pStep23Label->setStyleSheet(GuideStepLineStyle(pictures.line23));
    m_ui.m_pStep3Label->setStyleSheet(GuideStepIconStyle(GuideStepPicture(pictures.step3)));
    update();
}

void CGuideStepWidget::Home()
{
    SetCurrentStep(0);
}

void CGuideStepWidget::Previous()
{
    SetCurrentStep(m_iCurrentStep - 1);
}

void CGuideStepWidget::Next()
{
    SetCurrentStep(m_iCurrentStep + 1);
}

bool CGuideStepWidget::Finished()
{
    return true;
}

}  // namespace Corvane
