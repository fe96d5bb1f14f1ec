#include "ui/MainWindow/Title/Guide/DevConfigWidget.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>

#include "CorvaGUIToolkit/DelayMouseEnterToolButton.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Log.h"
#include "ui/MainWindow/Title/Guide/AlarmGuideStyle.h"
#include "ui/Public/PublicWidget/GuideFrame.h"

namespace Ui {
namespace {

const char kCaptionStyle[] = "color: rgb(51, 51, 51);";

CorvaGUIToolkit::CDelayMouseEnterToolButton* DevConfigTile(QWidget* parent, const QString& name, const QString& icon)
{
    auto* tile = new CorvaGUIToolkit::CDelayMouseEnterToolButton(parent);
    tile->setObjectName(name);
    tile->setFixedSize(120, 120);
    tile->setIconSize(QSize(120, 120));
    tile->setIcon(QIcon(QStringLiteral(":/Corvane/Guide/Images/Guide/AlarmGuide/") + icon));
    tile->setAutoRaise(true);
    tile->setCursor(Qt::PointingHandCursor);
    return tile;
}

QLabel* DevConfigCaption(QWidget* parent, const QString& name)
{
    auto* caption = new QLabel(parent);
    caption->setObjectName(name);
    caption->setFixedWidth(200);
    caption->setMinimumHeight(23);
    caption->setAlignment(Qt::AlignCenter);
    caption->setStyleSheet(QLatin1String(kCaptionStyle));
    return caption;
}

}  // namespace

// Each tile stands centred over its 200-wide caption, so the 60-pixel gaps
// between the tiles are those between the captions plus their margins.
void CDevConfigClass::setupUi(QFrame* widget)
{
    widget->resize(1000, 620);
    pPageFrame = Corvane::FillWithGuideFrame(widget, QStringLiteral("pPageFrame"), gridLayout);

    gridLayout_2 = new QGridLayout(pPageFrame);
    gridLayout_2->addItem(new QSpacerItem(20, 150, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 0);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setSpacing(140);
    horizontalLayout->addStretch();
    m_pTBtnInput = DevConfigTile(pPageFrame, QStringLiteral("m_pTBtnInput"), QStringLiteral("Input-devices.png"));
    m_pTBtnOutput = DevConfigTile(pPageFrame, QStringLiteral("m_pTBtnOutput"), QStringLiteral("Output-devices.png"));
    m_pTBtnUpload = DevConfigTile(pPageFrame, QStringLiteral("m_pTBtnUpload"), QStringLiteral("Uploadequipment.png"));
    horizontalLayout->addWidget(m_pTBtnInput);
    horizontalLayout->addWidget(m_pTBtnOutput);
    horizontalLayout->addWidget(m_pTBtnUpload);
    horizontalLayout->addStretch();
    gridLayout_2->addLayout(horizontalLayout, 1, 0);

    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setSpacing(60);
    horizontalLayout_2->addStretch();
    m_lableInput = DevConfigCaption(pPageFrame, QStringLiteral("m_lableInput"));
    m_lableOutput = DevConfigCaption(pPageFrame, QStringLiteral("m_lableOutput"));
    m_lableUpload = DevConfigCaption(pPageFrame, QStringLiteral("m_lableUpload"));
    horizontalLayout_2->addWidget(m_lableInput);
    horizontalLayout_2->addWidget(m_lableOutput);
    horizontalLayout_2->addWidget(m_lableUpload);
    horizontalLayout_2->addStretch();
    gridLayout_2->addLayout(horizontalLayout_2, 2, 0);

    gridLayout_2->addItem(new QSpacerItem(20, 30, QSizePolicy::Minimum, QSizePolicy::Fixed), 3, 0);
    m_pDescriptionLabel = new QLabel(pPageFrame);
    m_pDescriptionLabel->setObjectName(QStringLiteral("m_pDescriptionLabel"));
    m_pDescriptionLabel->setFixedHeight(45);
    m_pDescriptionLabel->setAlignment(Qt::AlignCenter);
    m_pDescriptionLabel->setStyleSheet(QStringLiteral("background-color: rgb(223, 223, 223);"));
    gridLayout_2->addWidget(m_pDescriptionLabel, 4, 0);
    gridLayout_2->addItem(new QSpacerItem(20, 150, QSizePolicy::Minimum, QSizePolicy::Expanding), 5, 0);
    retranslateUi();
}

void CDevConfigClass::retranslateUi()
{
    m_lableInput->setText(QCoreApplication::translate("CDevConfigClass", "Input Settings"));
    m_lableOutput->setText(QCoreApplication::translate("CDevConfigClass", "Output Settings"));
    m_lableUpload->setText(QCoreApplication::translate("CDevConfigClass", "Report Settings"));
}

}  // namespace Ui

namespace Corvane {
namespace {

const char kDevConfigLogger[] = "[Guide]";
// The whole device: no sub-item of the node is chosen.
constexpr int kDevConfigNoSubItem = -1;

}  // namespace

CDevConfigWidget::CDevConfigWidget(QWidget* parent) : CAbstractPageWidget(parent)
{
    InitAlarmGuideResources();
    m_ui.setupUi(this);
    m_ui.pPageFrame->setLayoutDirection(Qt::LeftToRight);
    LoadHomePageByTypeAndLanguage();
    OnEnterInput();
    using CorvaGUIToolkit::CDelayMouseEnterToolButton;
    connect(m_ui.m_pTBtnInput, &QToolButton::clicked, this, &CDevConfigWidget::OnInputClicked);
    connect(m_ui.m_pTBtnOutput, &QToolButton::clicked, this, &CDevConfigWidget::OnOutputClicked);
    connect(m_ui.m_pTBtnUpload, &QToolButton::clicked, this, &CDevConfigWidget::OnUploadClicked);
    connect(m_ui.m_pTBtnInput, &CDelayMouseEnterToolButton::SignalMouseEnter, this, &CDevConfigWidget::OnEnterInput);
    connect(m_ui.m_pTBtnOutput, &CDelayMouseEnterToolButton::SignalMouseEnter, this,
            &CDevConfigWidget::OnEnterOutput);
    connect(m_ui.m_pTBtnUpload, &CDelayMouseEnterToolButton::SignalMouseEnter, this,
            &CDevConfigWidget::OnEnterUpload);
}

void CDevConfigWidget::LoadHomePageByTypeAndLanguage()
{
    for (QLabel* caption : {m_ui.m_lableInput, m_ui.m_lableOutput, m_ui.m_lableUpload}) {
        SetAlarmGuideFont(caption, 18);
        caption->setStyleSheet(QStringLiteral("color: rgb(51, 51, 51);"));
    }
    SetAlarmGuideFont(m_ui.m_pDescriptionLabel, 12);
    m_strBackground = QStringLiteral(":/Corvane/Guide/Images/Guide/AlarmGuide/Config_bg.png");
    m_ui.pPageFrame->SetDrawPixmap(m_strBackground);
    update();
}

void CDevConfigWidget::OnInputClicked()
{
    OpenRemoteConfig(InputNode);
}

void CDevConfigWidget::OnOutputClicked()
{
    OpenRemoteConfig(OutputNode);
}

void CDevConfigWidget::OnUploadClicked()
{
    OpenRemoteConfig(ReportNode);
}

void CDevConfigWidget::OnEnterInput()
{
    m_ui.m_pDescriptionLabel->setText(tr("Input Settings: Configuring Partition and Zone"));
}

void CDevConfigWidget::OnEnterOutput()
{
    m_ui.m_pDescriptionLabel->setText(tr("Output Settings: Configuring Siren, Relay, Printer, etc."));
}

void CDevConfigWidget::OnEnterUpload()
{
    m_ui.m_pDescriptionLabel->setText(tr("Report Settings: Configuring Uploading Method and Test Report"));
}

// Without the controller (the client is closing) there is nothing to open.
void CDevConfigWidget::OpenRemoteConfig(int parentItem)
{
    CPublicClientController* controller = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    if (!controller) {
        FOUNDRY_LOG_INFO(kDevConfigLogger, "[No client controller: no remote configuration.]");
        return;
    }
    controller->SetRemoteLocateToNode(kDevConfigNoSubItem, parentItem);
    controller->ShowRemoteConfig(m_strDevGuid, this, 0, false, false);
}

}  // namespace Corvane
