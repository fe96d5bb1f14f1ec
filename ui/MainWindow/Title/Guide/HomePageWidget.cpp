#include "ui/MainWindow/Title/Guide/HomePageWidget.h"

#include <QGridLayout>
#include <QPixmap>
#include <QSpacerItem>

#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/ClientConfigManager.h"
#include "libFoundry/Singleton.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "ui/MainWindow/Title/Guide/GuideStepStyle.h"
#include "ui/Public/PublicWidget/DrawLabel.h"
#include "ui/Public/PublicWidget/GuideFrame.h"
#include "ui/Public/PublicWidget/PicLabel.h"

namespace Ui {
namespace {

Corvane::CPicLabel* HomePageTile(QWidget* parent, const QString& name)
{
    auto* tile = new Corvane::CPicLabel(parent);
    tile->setObjectName(name);
    tile->setFixedSize(150, 106);
    tile->setLineWidth(0);
    tile->setScaledContents(true);
    return tile;
}

}  // namespace

void CHomeWidgetClass::setupUi(QFrame* widget)
{
    widget->resize(745, 723);
    gridLayout = new QGridLayout(widget);
    gridLayout->setContentsMargins(11, -1, -1, -1);
    pHomePageFrame = new Corvane::CGuideFrame(widget);
    pHomePageFrame->setObjectName(QStringLiteral("pHomePageFrame"));
    pHomePageFrame->setFrameShape(QFrame::NoFrame);
    pHomePageFrame->setLayoutDirection(Qt::LeftToRight);
    gridLayout->addWidget(pHomePageFrame, 0, 0);

    gridLayout_9 = new QGridLayout(pHomePageFrame);
    gridLayout_9->setContentsMargins(9, -1, -1, -1);
    gridLayout_9->addItem(new QSpacerItem(20, 80, QSizePolicy::Minimum, QSizePolicy::Fixed), 0, 0);
    pDescriptionLabel = new Corvane::CDrawLabel(pHomePageFrame);
    pDescriptionLabel->setObjectName(QStringLiteral("pDescriptionLabel"));
    pDescriptionLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    pDescriptionLabel->setMinimumWidth(400);
    QFont font = pDescriptionLabel->font();
    font.setFamily(QStringLiteral("幼圆"));
    pDescriptionLabel->setFont(font);
    gridLayout_9->addWidget(pDescriptionLabel, 1, 1);
    gridLayout_9->addItem(new QSpacerItem(20, 219, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);

    pPhotoFrame = new QFrame(pHomePageFrame);
    pPhotoFrame->setObjectName(QStringLiteral("pPhotoFrame"));
    pPhotoFrame->setMinimumHeight(120);
    pPhotoFrame->setFrameShape(QFrame::NoFrame);
    gridLayout_9->addWidget(pPhotoFrame, 3, 0, 1, 2);
    gridLayout_8 = new QGridLayout(pPhotoFrame);
    gridLayout_8->setContentsMargins(6, 6, 6, 6);
    gridLayout_7 = new QGridLayout();
    gridLayout_7->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
    pLblPicA = HomePageTile(pPhotoFrame, QStringLiteral("pLblPicA"));
    pLblPicB = HomePageTile(pPhotoFrame, QStringLiteral("pLblPicB"));
    pLblPicC = HomePageTile(pPhotoFrame, QStringLiteral("pLblPicC"));
    gridLayout_7->addWidget(pLblPicA, 0, 1);
    gridLayout_7->addWidget(pLblPicB, 0, 2);
    gridLayout_7->addWidget(pLblPicC, 0, 3);
    gridLayout_8->addLayout(gridLayout_7, 0, 0);
}

}  // namespace Ui

namespace Corvane {
namespace {

enum HomePageTile
{
    TileA,
    TileB,
    TileC,
};

// The client language whose pictures and font differ from all others.
constexpr int kHomePageChinese = 1;

bool HomePageWebService()
{
    const corvane::CSystemConfig* config = Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetSystemConfig();
    return config && config->IsEnableWebService();
}

QPixmap HomePageTilePixmap(const QString& path)
{
    return QPixmap(path).scaled(150, 106, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

CHomePageWidget::CHomePageWidget(QWidget* parent) : CAbstractPageWidget(parent)
{
    InitGuideResources();
    m_ui.setupUi(this);
    LoadHomePageByTypeAndLanguage();
    OnAClicked();
    m_ui.pLblPicC->setVisible(HomePageWebService());
    connect(m_ui.pLblPicA, &CPicLabel::SignalMouseClicked, this, &CHomePageWidget::OnAClicked);
    connect(m_ui.pLblPicB, &CPicLabel::SignalMouseClicked, this, &CHomePageWidget::OnBClicked);
    connect(m_ui.pLblPicC, &CPicLabel::SignalMouseClicked, this, &CHomePageWidget::OnCClicked);
}

void CHomePageWidget::LoadHomePageByTypeAndLanguage()
{
    const bool chinese =
        CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::Instance()->GetClientLanguage() ==
        kHomePageChinese;
    QFont font = m_ui.pDescriptionLabel->font();
    font.setFamily(chinese ? QStringLiteral("幼圆") : QStringLiteral("Arial"));
    m_ui.pDescriptionLabel->setFont(font);
    const QString prefix = chinese ? QStringLiteral(":/Corvane/Guide/Images/Guide/GuideC")
                                   : QStringLiteral(":/Corvane/Guide/Images/Guide/GuideE");
    m_strPicA = prefix + QStringLiteral("A.png");
    m_strPicB = prefix + QStringLiteral("B.png");
    m_strPicC = prefix + QStringLiteral("C.png");
    m_ui.pLblPicA->setPixmap(HomePageTilePixmap(m_strPicA));
    m_ui.pLblPicB->setPixmap(HomePageTilePixmap(m_strPicB));
    m_ui.pLblPicC->setPixmap(HomePageTilePixmap(m_strPicC));
}

QString CHomePageWidget::GetPicture(int tile) const
{
    switch (tile) {
    case TileA:
        return m_strPicA;
    case TileB:
        return m_strPicB;
    case TileC:
        return m_strPicC;
    default:
        return QString();
    }
}

void CHomePageWidget::OnAClicked()
{
    ShowFeature(TileA, tr("View Operation"),
                tr("Support view operation when previewing or playback, Management of cameras is more diverse"));
}

void CHomePageWidget::OnBClicked()
{
    ShowFeature(TileB, tr("Camera Linkage"),
                tr("Support camera linkage when tampering alarm or video loss happened, Alarm linkage becomes more "
                   "perfect"));
}

void CHomePageWidget::OnCClicked()
{
    ShowFeature(TileC, tr("Web Access"),
                tr("Support web access, Remote management and monitoring for devices becomes more convenient"));
}

void CHomePageWidget::ShowFeature(int tile, const QString& title, const QString& description)
{
    m_ui.pHomePageFrame->SetDrawPixmap(GetPicture(tile));
    m_ui.pDescriptionLabel->SetItemText(title);
    m_ui.pDescriptionLabel->SetItemDescription(description);
    m_ui.pLblPicA->SetSelect(tile == TileA);
    m_ui.pLblPicB->SetSelect(tile == TileB);
    m_ui.pLblPicC->SetSelect(tile == TileC);
    update();
}

}  // namespace Corvane
