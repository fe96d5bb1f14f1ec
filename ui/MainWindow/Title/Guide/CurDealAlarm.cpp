#include "ui/MainWindow/Title/Guide/CurDealAlarm.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>

#include "CorvaGUIToolkit/Label.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/PublicClientController.h"
#include "ui/MainWindow/Title/Guide/AlarmGuideStyle.h"
#include "ui/Public/PublicWidget/GuideFrame.h"

namespace Ui {

void CCurDealAlarmClass::setupUi(QFrame* widget)
{
    widget->resize(1000, 620);
    pPageFrame = Corvane::FillWithGuideFrame(widget, QStringLiteral("pPageFrame"), gridLayout);

    gridLayout_2 = new QGridLayout(pPageFrame);
    gridLayout_2->setHorizontalSpacing(12);
    gridLayout_2->addItem(new QSpacerItem(20, 200, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 1);
    gridLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    m_label_Pic = new QLabel(pPageFrame);
    m_label_Pic->setObjectName(QStringLiteral("m_label_Pic"));
    m_label_Pic->setFixedSize(40, 40);
    gridLayout_2->addWidget(m_label_Pic, 1, 1, 2, 1, Qt::AlignVCenter);
    m_labelDone = new QLabel(pPageFrame);
    m_labelDone->setObjectName(QStringLiteral("m_labelDone"));
    m_labelDone->setFixedHeight(23);
    m_labelDone->setStyleSheet(QStringLiteral("color: rgb(51, 51, 51);"));
    gridLayout_2->addWidget(m_labelDone, 1, 2);

    auto* linkRow = new QHBoxLayout();
    linkRow->setSpacing(0);
    m_labelTip = new QLabel(pPageFrame);
    m_labelTip->setObjectName(QStringLiteral("m_labelTip"));
    m_labelTip->setMinimumWidth(60);
    m_labelTip->setMaximumWidth(150);
    m_labelTip->setFixedHeight(23);
    m_labelTip->setStyleSheet(QStringLiteral("color: rgb(85, 85, 85);"));
    linkRow->addWidget(m_labelTip);
    m_label_Look = new CorvaGUIToolkit::CLabel(pPageFrame);
    m_label_Look->setObjectName(QStringLiteral("m_label_Look"));
    m_label_Look->setCursor(Qt::PointingHandCursor);
    m_label_Look->setFixedHeight(23);
    linkRow->addWidget(m_label_Look);
    linkRow->addStretch();
    gridLayout_2->addLayout(linkRow, 2, 2);
    gridLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 3);
    gridLayout_2->addItem(new QSpacerItem(20, 260, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 1);
    retranslateUi();
}

void CCurDealAlarmClass::retranslateUi()
{
    m_labelDone->setText(QCoreApplication::translate("CCurDealAlarmClass", "Configuration completed."));
    m_labelTip->setText(QCoreApplication::translate("CCurDealAlarmClass", "Go to "));
    const QString look = QCoreApplication::translate("CCurDealAlarmClass", "Real-time Alarm");
    m_label_Look->setText(look);
    m_label_Look->setProperty("strText", look);
    m_label_Look->setProperty("strPunctuation", QString());
}

}  // namespace Ui

namespace Corvane {

CCurDealAlarm::CCurDealAlarm(QWidget* parent) : CAbstractPageWidget(parent)
{
    InitAlarmGuideResources();
    m_ui.setupUi(this);
    m_ui.pPageFrame->setLayoutDirection(Qt::LeftToRight);
    LoadHomePageByTypeAndLanguage();
    connect(m_ui.m_label_Look, &CorvaGUIToolkit::CLabel::SignalMouseClicked, this, &CCurDealAlarm::OnOpenCurAlarm);
}

void CCurDealAlarm::LoadHomePageByTypeAndLanguage()
{
    SetAlarmGuideFont(m_ui.m_label_Look, 12);
    SetAlarmGuideFont(m_ui.m_labelTip, 12);
    SetAlarmGuideFont(m_ui.m_labelDone, 18);
    m_ui.m_label_Look->setStyleSheet(QStringLiteral("color: rgb(54, 113, 234);"));
    m_ui.m_labelTip->setStyleSheet(QStringLiteral("color: rgb(85, 85, 85);"));
    m_ui.m_labelDone->setStyleSheet(QStringLiteral("color: rgb(51, 51, 51);"));
    m_ui.m_label_Pic->setStyleSheet(
        QStringLiteral("background-image:url(:/Corvane/Guide/Images/Guide/AlarmGuide/Succeed.png);min-width:40px;"
                       "max-width:40px;max-height:40px;min-height:40px;"));
    m_strBackground = QStringLiteral(":/Corvane/Guide/Images/Guide/AlarmGuide/Config_bg.png");
    m_ui.pPageFrame->SetDrawPixmap(m_strBackground);
}

// The wizard ends either way; without the controller no page can be shown.
void CCurDealAlarm::OnOpenCurAlarm()
{
    if (CPublicClientController* controller =
            CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance())
        controller->ShowDealAlarmFrame();
    emit SignalCompleteClicked();
}

}  // namespace Corvane
