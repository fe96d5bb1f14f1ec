#include "ui/MainWindow/Title/Guide/DoorAccessGuide.h"

#include <QLabel>
#include <QPalette>
#include <QStackedWidget>

#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/ClientConfigManager.h"
#include "libFoundry/Log.h"
#include "logical/PublicInterface/IClientAppPluginAPI.h"
#include "ui/MainWindow/Title/Guide/GuideResourceMgr.h"
#include "ui/MainWindow/AppPluginList.h"
#include "ui/MainWindow/BaseDragFrame.h"
#include "ui/MainWindow/ClientRestoreManager.h"
#include "ui/MainWindow/IAbstractAppUI.h"
#include "ui/MainWindow/IAbstractWidget.h"
#include "ui/MainWindow/IEmbedWidget.h"
#include "ui/MainWindow/Title/AutoBackupWidget.h"
#include "ui/ResourceManage/ResourceMgr.h"
#include "ui_DoorAccessGuid.h"

// Outside any namespace, as Qt's resource initialisation requires.
static void InitDoorAccessGuideResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(DoorAccessGuide);
        return true;
    }();
    (void)registered;
}

namespace Corvane {
namespace {

const char kDoorGuideLogger[] = "[Guide]";
const char kDoorGuideAccessPlugin[] = "PortalisPlugin";
const char kDoorGuideSceneKey[] = "GetScene";
constexpr int kDoorGuideDeviceTab = 0;
constexpr int kDoorGuideChinese = 1;
// The plug-in's views of the person and the access-right steps.
constexpr int kDoorGuidePersonView = 0;
constexpr int kDoorGuideAccessView = 2;
constexpr int kDoorGuideIntercomScene = 1;

CBaseDragFrame* DoorGuideFrame(const QString& frameID, const QString& pluginPID)
{
    return qobject_cast<CBaseDragFrame*>(CClientRestoreManager::Instance()->GetWndByValue(frameID, pluginPID));
}

bool DoorGuideChinese()
{
    return CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::Instance()->GetClientLanguage() ==
           kDoorGuideChinese;
}

void DoorGuideTextLook(QLabel* label, int pixelSize, const QColor& colour, const QString& family = QString())
{
    QFont font = label->font();
    if (!family.isEmpty())
        font.setFamily(family);
    font.setPixelSize(pixelSize);
    label->setFont(font);
    QPalette palette = label->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, colour);
    label->setPalette(palette);
}

// Stands at the fixed index of a page that could not be borrowed, so that the
// later steps still find theirs.
QLabel* DoorGuideMissingPage(const QString& text, QWidget* parent)
{
    auto* note = new QLabel(text, parent);
    note->setObjectName(QStringLiteral("m_pMissingPage"));
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    DoorGuideTextLook(note, 14, QColor(102, 102, 102));
    return note;
}

}  // namespace

CDoorAccessGuide::CDoorAccessGuide(int& openFrameType, QWidget* parent)
    : CorvaGUIToolkit::CBaseDialog(parent), m_pUi(std::make_unique<Ui::CDoorAccessGuid>()),
      m_pOpenFrameType(&openFrameType)
{
    InitDoorAccessGuideResources();
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Door Access And Video Intercom Guide"));
    SetCloseBtnVisible(true);
    InitSetpUI();
    InitAccessGuidUI();
    InitHomeGuideUI();
    InitFinishUI();
    m_pUi->m_stackedWidget->setCurrentIndex(0);
    connect(m_pUi->m_PreviousBtn, &QPushButton::clicked, this, &CDoorAccessGuide::OnPrevious);
    connect(m_pUi->m_NextBtn, &QPushButton::clicked, this, &CDoorAccessGuide::OnNext);
    connect(m_pUi->m_HomeBtn, &QPushButton::clicked, this, &CDoorAccessGuide::OnHome);
    connect(m_pUi->m_looktext_link, &CorvaGUIToolkit::CLabel::SignalMouseClicked, this,
            &CDoorAccessGuide::OnOpenCurAlarm);
    setFixedSize(1000, 732);
}

CDoorAccessGuide::~CDoorAccessGuide()
{
    UnitAccessGuideUI();
}

QWidget* CDoorAccessGuide::GetInnerPage(Page page) const
{
    return m_pUi->m_pStackWidget->widget(page);
}

void CDoorAccessGuide::InitSetpUI()
{
    m_strListSetps = QStringList{tr("Add device"), tr("Add Person"), tr("Add Access"), tr("Auto Backup"),
                                 tr("Finished")};
    m_iSetpCount = m_strListSetps.size();
    QStringList reached;
    QStringList pending;
    for (int step = 1; step <= m_iSetpCount; ++step) {
        reached.append(QStringLiteral("AlarmGuide/StepCurrent%1.png").arg(step));
        pending.append(QStringLiteral("AlarmGuide/StepBg%1.png").arg(step));
    }
    m_pUi->m_GuidSetp->SetSetps(m_strListSetps, reached, pending);
}

void CDoorAccessGuide::InitAccessGuidUI()
{
    BorrowResourceMgr();
    BorrowAccessPluginPage();
    m_pAutoBackupWidget = new CAutoBackupWidget(this);
    m_pUi->m_pStackWidget->insertWidget(BackupPage, m_pAutoBackupWidget);
}

void CDoorAccessGuide::BorrowResourceMgr()
{
    m_pResMgrFrame = BorrowGuideResourceMgr(m_iResMgrTabIndex);
    m_pUi->m_pStackWidget->insertWidget(
        DevicePage, m_pResMgrFrame
                        ? static_cast<QWidget*>(m_pResMgrFrame)
                        : DoorGuideMissingPage(tr("The device management page is not available."), this));
}

void CDoorAccessGuide::BorrowAccessPluginPage()
{
    const QString pluginPID = QLatin1String(kDoorGuideAccessPlugin);
    corvane::IClientAppPluginAPI* plugin = CAppPluginList::Find(pluginPID);
    corvane::IAbstractAppUI* appUI = plugin ? plugin->GetAppUI() : nullptr;
    if (!plugin)
        FOUNDRY_LOG_INFO(kDoorGuideLogger, "[pAccessPlugin == NULL fail.]");
    if (corvane::IAbstractWidget* page = appUI ? appUI->GetMainWidget() : nullptr) {
        if (CBaseDragFrame* frame = DoorGuideFrame(page->GetFrameID(), pluginPID)) {
            FOUNDRY_LOG_INFO(kDoorGuideLogger, "[ResourceManagement Load Success Step1.]");
            frame->CaptureFillPage(pluginPID, pluginPID);
            FOUNDRY_LOG_INFO(kDoorGuideLogger, "[Capture Success.]");
        }
        m_pAccessPluginWidget = page->GetOperatorView();
    }
    m_pUi->m_pStackWidget->insertWidget(
        AccessPage, m_pAccessPluginWidget
                        ? m_pAccessPluginWidget
                        : DoorGuideMissingPage(tr("The access control page is not available: persons and access "
                                                  "rights are added once the access control plug-in is installed."),
                                               this));
    m_pEmbedWidget = dynamic_cast<corvane::IEmbedWidget*>(appUI);
    if (m_pEmbedWidget)
        m_pEmbedWidget->BeginEmbed();
}

void CDoorAccessGuide::InitHomeGuideUI()
{
    const bool chinese = DoorGuideChinese();
    DoorGuideTextLook(m_pUi->m_HomeText, 24, QColor(102, 102, 102),
                      chinese ? QString::fromUtf8("微软雅黑") : QStringLiteral("Arial"));
    m_pUi->m_HomeIcon->setStyleSheet(
        QStringLiteral("background-image:url(:/Corvane/Guide/Images/Guide/AlarmGuide/%1);min-width:440px;max-width:"
                       "440px;max-height:230px;min-height:230px;")
            .arg(chinese ? QStringLiteral("door_bgCh.png") : QStringLiteral("door_bgEn.png")));
    m_pUi->m_HomeText->setText(tr("Welcome to use Door Access And Video Intercom Guide"));
    QFont font;
    font.setPixelSize(14);
    m_pUi->m_HomeBtn->setFont(font);
    m_pUi->m_HomeBtn->setText(tr("Enter Wizard"));
}

void CDoorAccessGuide::InitFinishUI()
{
    m_pUi->m_finishicon->setStyleSheet(QStringLiteral(
        "background-image:url(:/Corvane/Guide/Images/Guide/AlarmGuide/Succeed.png);min-width:40px;max-width:40px;"
        "max-height:40px;min-height:40px;"));
    DoorGuideTextLook(m_pUi->m_finishtext, 18, QColor(51, 51, 51));
    m_pUi->m_finishtext->setText(tr("Done."));
    DoorGuideTextLook(m_pUi->m_looktext, 12, QColor(85, 85, 85));
    m_pUi->m_looktext->setText(tr("Go and have a look at"));
    DoorGuideTextLook(m_pUi->m_looktext_link, 12, QColor(54, 113, 234));
    m_pUi->m_looktext_link->setText(tr("door monitor"));
}

// The pages leave the dialog before its children are deleted, so they
// survive it; their frames then put them back in the screenshots' place.
void CDoorAccessGuide::UnitAccessGuideUI()
{
    GiveBackGuideResourceMgr(m_pResMgrFrame, m_iResMgrTabIndex);
    if (m_pAccessPluginWidget) {
        m_pAccessPluginWidget->hide();
        m_pAccessPluginWidget->setParent(nullptr);
        m_pAccessPluginWidget = nullptr;
    }
    const QString pluginPID = QLatin1String(kDoorGuideAccessPlugin);
    if (CBaseDragFrame* frame = DoorGuideFrame(pluginPID, pluginPID))
        frame->RemoveCaptureFillPage();
    EndEmbed();
}

void CDoorAccessGuide::EndEmbed()
{
    if (m_bEmbedReleased || !m_pEmbedWidget)
        return;
    m_pEmbedWidget->EndEmbed();
    m_bEmbedReleased = true;
}

bool CDoorAccessGuide::SetCurrentStep(int delta)
{
    const int step = m_iCurrentSetp + delta;
    if (step <= 0 || step > m_iSetpCount)
        return false;
    m_iCurrentSetp = step;
    m_pUi->m_GuidSetp->SetCurrentSetp(m_iCurrentSetp);
    const bool last = step == m_iSetpCount;
    m_pUi->m_bottonwidget->setVisible(!last);
    m_pUi->m_PreviousBtn->setVisible(!last && step != 1);
    m_pUi->m_NextBtn->setVisible(!last);
    m_pUi->m_NextBtn->setText(tr("Next"));
    SetTab();
    return true;
}

void CDoorAccessGuide::SetTab()
{
    if (m_iCurrentSetp < 1 || m_iCurrentSetp > m_iSetpCount)
        return;
    m_pUi->m_stackedWidget->setCurrentIndex(1);
    int view = -1;
    switch (m_iCurrentSetp) {
        case 1:
            m_pUi->m_pStackWidget->setCurrentIndex(DevicePage);
            if (m_pResMgrFrame)
                m_pResMgrFrame->SetCurrentTabIndex(kDoorGuideDeviceTab);
            break;
        case 2:
        case 3:
            m_pUi->m_pStackWidget->setCurrentIndex(AccessPage);
            view = m_iCurrentSetp == 2 ? kDoorGuidePersonView : kDoorGuideAccessView;
            if (m_pEmbedWidget)
                m_pEmbedWidget->ShowEmbedPage(view);
            break;
        case 4:
            m_pUi->m_pStackWidget->setCurrentIndex(BackupPage);
            break;
        default:
            m_pUi->m_pStackWidget->setCurrentIndex(FinishPage);
            ShowScene();
            break;
    }
}

// Without the plug-in's answer the caller's int keeps what the caller set.
void CDoorAccessGuide::ShowScene()
{
    if (!m_pEmbedWidget)
        return;
    std::string answer;
    m_pEmbedWidget->GetEmbedValue(kDoorGuideSceneKey, answer);
    int scene = 0;
    if (!answer.empty()) {
        bool number = false;
        const int value = QString::fromStdString(answer).toInt(&number, 10);
        if (number)
            scene = value;
    }
    m_pUi->m_looktext_link->setText(scene == kDoorGuideIntercomScene ? tr("video intercom") : tr("door monitor"));
    *m_pOpenFrameType = scene;
}

void CDoorAccessGuide::OnHome()
{
    SetCurrentStep(+1);
}

void CDoorAccessGuide::OnPrevious()
{
    SetCurrentStep(-1);
}

// The backup settings are stored before the wizard moves on; a refused form
// keeps it on its step with the form's own tip showing.
void CDoorAccessGuide::OnNext()
{
    if (m_iCurrentSetp == 4 && !m_pAutoBackupWidget->OnApply())
        return;
    SetCurrentStep(+1);
}

void CDoorAccessGuide::OnOpenCurAlarm()
{
    EndEmbed();
    accept();
}

}  // namespace Corvane
