#include "ui/MainWindow/Title/Guide/AlarmHostHomePage.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>

#include "CorvaGUIToolkit/PushButton.h"
#include "ui/MainWindow/Title/Guide/AlarmGuideStyle.h"
#include "ui/Public/PublicWidget/GuideFrame.h"

namespace Ui {

void CAlarmHostHomeClass::setupUi(QFrame* widget)
{
    widget->resize(1000, 680);
    pHomePageFrame = Corvane::FillWithGuideFrame(widget, QStringLiteral("pHomePageFrame"), gridLayout);

    // The picture's device stands in the upper part; the title and the
    // button below it.
    gridLayout_2 = new QGridLayout(pHomePageFrame);
    gridLayout_2->addItem(new QSpacerItem(20, 420, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 1);
    m_pDescriptionLabel = new QLabel(pHomePageFrame);
    m_pDescriptionLabel->setObjectName(QStringLiteral("m_pDescriptionLabel"));
    m_pDescriptionLabel->setMinimumSize(400, 50);
    m_pDescriptionLabel->setAlignment(Qt::AlignCenter);
    QFont font = m_pDescriptionLabel->font();
    font.setFamily(QStringLiteral("幼圆"));
    m_pDescriptionLabel->setFont(font);
    gridLayout_2->addWidget(m_pDescriptionLabel, 1, 1, Qt::AlignHCenter);
    m_pBtnEnter = new CorvaGUIToolkit::CPushButton(pHomePageFrame);
    m_pBtnEnter->setObjectName(QStringLiteral("m_pBtnEnter"));
    m_pBtnEnter->setFixedSize(140, 34);
    gridLayout_2->addWidget(m_pBtnEnter, 2, 1, Qt::AlignHCenter);
    gridLayout_2->addItem(new QSpacerItem(20, 150, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 1);
    gridLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    gridLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    retranslateUi();
}

void CAlarmHostHomeClass::retranslateUi()
{
    m_pBtnEnter->setText(QCoreApplication::translate("CAlarmHostHomeClass", "Enter Wizard"));
}

}  // namespace Ui

namespace Corvane {

CAlarmHostHomePage::CAlarmHostHomePage(QWidget* parent) : CAbstractPageWidget(parent)
{
    InitAlarmGuideResources();
    m_ui.setupUi(this);
    m_ui.pHomePageFrame->setLayoutDirection(Qt::LeftToRight);
    LoadHomePageByTypeAndLanguage();
    connect(m_ui.m_pBtnEnter, &QPushButton::clicked, this, &CAlarmHostHomePage::OnEnterClicked);
}

void CAlarmHostHomePage::LoadHomePageByTypeAndLanguage()
{
    SetAlarmGuideFont(m_ui.m_pDescriptionLabel, 24);
    SetAlarmGuideFont(m_ui.m_pBtnEnter, 14);
    // The Chinese picture's name has no suffix: the image reader knows it by its contents.
    m_strBackground = IsAlarmGuideChinese() ? QStringLiteral(":/Corvane/Guide/Images/Guide/AlarmGuide/Guidebg_zh")
                                            : QStringLiteral(":/Corvane/Guide/Images/Guide/AlarmGuide/Guidebg_en.png");
    m_ui.pHomePageFrame->SetDrawPixmap(m_strBackground);
    m_ui.m_pDescriptionLabel->setStyleSheet(QStringLiteral("color: rgb(102, 102, 102);"));
    m_ui.m_pDescriptionLabel->setText(tr("Security Control Panel Wizard"));
    update();
}

void CAlarmHostHomePage::OnEnterClicked()
{
    emit SignalEnterClicked();
}

}  // namespace Corvane
