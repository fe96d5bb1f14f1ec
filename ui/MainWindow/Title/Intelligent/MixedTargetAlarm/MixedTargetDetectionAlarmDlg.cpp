// The console window itself: its form, construction, the proportional
// layout over the usable screen area, the saved settings and the window's
// life. Previews and card lists live in the two sibling sources.
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixedTargetDetectionAlarmDlg.h"

#include <algorithm>

#include <QBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QScrollArea>
#include <QStringList>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayWindow.h"
#include "Dataloom/InformationMgr.h"
#include "ui/AlarmEvent/AlarmLiveViewBasePlugin.h"
#include "ui/AlarmEvent/AlarmLiveViewPlaybackBasePlugin.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/ResizeWidget.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/FacePropertyWid.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetCameraTreeWidget.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetNoIconPropItem.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetPropItem.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetSavePicMgr.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixedTargetAlarmResources.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixedTargetDetectionAlarmListener.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/ObjectPropertyWid.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/VehiclePropertyWid.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/ui_MixedTargetDetectionAlarmDlg.h"
#include "ui/Public/ClientObjects.h"

namespace Corvane {

namespace {

// Fractions of the 1920 x 1080 design.
constexpr float kConsolePanelWidth = 0.18072917f;
constexpr float kConsolePanelHeight = 0.9259259f;
constexpr float kConsoleSetupWidth = 0.57447916f;
constexpr float kConsoleSetupHeight = 0.76944447f;
constexpr float kConsoleTitle = 0.074074075f;
constexpr float kConsoleListSpacing = 0.009259259f;
// The bottom area's share of the height: both bottom lists, vehicles alone, bodies alone.
constexpr float kConsoleBottomBoth = 0.375f;
constexpr float kConsoleBottomVehicles = 0.2175926f;
constexpr float kConsoleBottomHumans = 0.16666667f;
// A collapsed camera panel leaves its collapse strip inside the window.
constexpr int kConsoleStripWidth = 24;
// The counters' point size per screen class.
constexpr int kConsoleCounterPoints[] = {12, 18, 26, 36, 44};

const char kConsoleWindowIcon[] = ":/Corvane/Menu/Images/System/Menu/MixedTargetAlarm32.png";
const char kConsoleScrollBarStyle[] =
    "QScrollBar:vertical{width:5px;border:none;}"
    "QScrollBar:horizontal{height:5px;border:none;}"
    "QScrollBar::handle{background:#3a5383;border-radius:2px;min-height:15px;}"
    "QScrollBar::add-line,QScrollBar::sub-line{width:0px;height:0px;border:none;}"
    "QScrollBar::add-page,QScrollBar::sub-page{background:none;}";
const char kConsoleNoDataStyle[] = "background-color:rgba(60, 101, 165, 38);color:#3a415f;";

int ConsoleScaled(int dimension, float fraction)
{
    return int(float(dimension) * fraction);
}

}  // namespace

CMixedTargetDetectionAlarmDlg::CMixedTargetDetectionAlarmDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_pUi(std::make_unique<Ui::MixedTargetDetectionAlarmDlg>())
{
    InitMixedTargetAlarmResources();
    m_pUi->setupUi(this);
    setWindowTitle(tr("Multi-Target-Type Alarm"));
    setWindowIcon(QIcon(QLatin1String(kConsoleWindowIcon)));
    InitStyle();
    if (ClientConfig()->GetVersionType() != 0) {
        // Other editions show no maker logo.
        m_pUi->labelLogo->setStyleSheet(QString());
        m_pUi->labelLogo->clear();
    }
    m_pCameraPanel = new CMixTargetCameraTreeWidget(this);
    m_pSetupWid = new CMixTargetSetupWid(this);
    InitCardLists();
    m_pFaceNoData = MakeNoDataLabel(m_pUi->scrollArea, QStringLiteral("labelFaceNoData"));
    m_pBottomNoData = MakeNoDataLabel(m_pUi->scrollAreaBottom, QStringLiteral("labelBottomNoData"));
    InitPreview();
    m_pListener = new CMixedTargetDetectionAlarmListener(this);
    // Three-wheeled vehicles are counted with the two-wheeled ones.
    m_pUi->btnThreeWheel->hide();
    m_pUi->labelThreeWheel->hide();
    InitConnections();
}

// The video windows let go of the plug-ins before these go.
CMixedTargetDetectionAlarmDlg::~CMixedTargetDetectionAlarmDlg()
{
    for (CStreamPlayWindow* window : m_vecPlayWnd) {
        window->StopLiveView();
        window->Uninit();
    }
    delete m_pLiveViewPlugin;
    delete m_pPlaybackPlugin;
}

void CMixedTargetDetectionAlarmDlg::InitStyle()
{
    for (QScrollArea* area : {m_pUi->scrollArea, m_pUi->scrollAreaBottom}) {
        area->setStyleSheet(QStringLiteral("background:transparent;"));
        area->viewport()->setStyleSheet(QStringLiteral("background:transparent;"));
    }
    setStyleSheet(QLatin1String(kConsoleScrollBarStyle));
}

void CMixedTargetDetectionAlarmDlg::InitCardLists()
{
    auto* face = new QVBoxLayout(m_pUi->scrollContentR);
    face->setDirection(QBoxLayout::BottomToTop);
    auto* car = new QHBoxLayout(m_pUi->listCar);
    car->setDirection(QBoxLayout::RightToLeft);
    auto* human = new QHBoxLayout(m_pUi->listHuman);
    human->setDirection(QBoxLayout::RightToLeft);
    face->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::Minimum, QSizePolicy::Expanding));
    car->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    human->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_lists[FaceList].layout = face;
    m_lists[HumanList].layout = human;
    m_lists[VehicleList].layout = car;
    for (CardListState& list : m_lists)
        list.layout->setContentsMargins(0, 0, 0, 0);
}

QLabel* CMixedTargetDetectionAlarmDlg::MakeNoDataLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(tr("No Data"), parent);
    label->setObjectName(name);
    QFont font(QStringLiteral("Microsoft Yahei"));
    font.setPointSize(20);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QLatin1String(kConsoleNoDataStyle));
    return label;
}

void CMixedTargetDetectionAlarmDlg::InitConnections()
{
    connect(m_pCameraPanel, &CMixTargetCameraTreeWidget::SignalBtnShrink, this,
            &CMixedTargetDetectionAlarmDlg::OnBtnShrinkCamera);
    connect(m_pCameraPanel, &CMixTargetCameraTreeWidget::SignalCameraDClicked, this,
            &CMixedTargetDetectionAlarmDlg::OnCameraDClicked);
    connect(m_pCameraPanel, &CMixTargetCameraTreeWidget::SignalCameraRemoved, this,
            &CMixedTargetDetectionAlarmDlg::OnCameraRemoved);
    connect(m_pSetupWid, &CMixTargetSetupWid::SignalSaved, this, &CMixedTargetDetectionAlarmDlg::OnSetupSaved);
    connect(m_pUi->btnSetup, &QPushButton::clicked, this, &CMixedTargetDetectionAlarmDlg::OnBtnSetUp);
    connect(m_pUi->btnMin, &QPushButton::clicked, this, &CMixedTargetDetectionAlarmDlg::OnBtnMinWnd);
    connect(m_pUi->btnClose, &QPushButton::clicked, this, &CMixedTargetDetectionAlarmDlg::OnBtnCloseWnd);
    connect(m_pUi->btnFace, &QPushButton::clicked, this, &CMixedTargetDetectionAlarmDlg::OnBtnFace);
    connect(m_pUi->btnHuman, &QPushButton::clicked, this, &CMixedTargetDetectionAlarmDlg::OnBtnHuman);
    connect(m_pUi->btnTwoWheel, &QPushButton::clicked, this, &CMixedTargetDetectionAlarmDlg::OnBtnTwoWheel);
    connect(m_pUi->btnVehicle, &QPushButton::clicked, this, &CMixedTargetDetectionAlarmDlg::OnBtnCar);
    connect(m_pUi->btnThreeWheel, &QPushButton::clicked, this, &CMixedTargetDetectionAlarmDlg::OnBtnThreeWheel);
    connect(this, &CMixedTargetDetectionAlarmDlg::SignalResizeEvent, this,
            &CMixedTargetDetectionAlarmDlg::OnThisResized);
    connect(m_pUi->scrollContentR, &CResizeWidget::SignalResizeEvent, this,
            &CMixedTargetDetectionAlarmDlg::OnBottomContentResized);
    connect(m_pUi->scrollContentsBottom, &CResizeWidget::SignalResizeEvent, this,
            &CMixedTargetDetectionAlarmDlg::OnBottomContentResized);
    if (CPublicClientController* controller = PublicController())
        connect(controller, &CPublicClientController::SignalPlayWindowScaleType, this,
                &CMixedTargetDetectionAlarmDlg::OnScaleTypeChanged);
    connect(m_pListener, &CMixedTargetDetectionAlarmListener::SignalNewAlarmComing, this,
            &CMixedTargetDetectionAlarmDlg::OnNewAlarmComing);
    // The settings made the saver (CMixTargetSetupWid::HandSavingToSaver).
    if (MixTargetSavePicMgr* saver = CorvaGUIToolkit::CObjectSingleton<MixTargetSavePicMgr>::ExistingInstance())
        connect(saver, &MixTargetSavePicMgr::SignalPicturesDropped, this,
                &CMixedTargetDetectionAlarmDlg::ShowPicturesDropped);
}

void CMixedTargetDetectionAlarmDlg::ShowPicturesDropped()
{
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        tr("Saving pictures cannot keep up: some pictures were not saved."), this, false, false, false);
}

E_MixTargetScreenGeometry CMixedTargetDetectionAlarmDlg::ScreenClassOf(int screenWidth)
{
    if (screenWidth <= 1366)
        return E_MIX_SCREEN_1366;
    if (screenWidth <= 1600)
        return E_MIX_SCREEN_1600;
    if (screenWidth <= 1920)
        return E_MIX_SCREEN_1920;
    if (screenWidth <= 4095)
        return E_MIX_SCREEN_4095;
    return E_MIX_SCREEN_WIDER;
}

void CMixedTargetDetectionAlarmDlg::SetGeometry(QRect screen, QRect available)
{
    m_rcScreen = screen;
    const bool changed = available != m_rcAvailable;
    m_rcAvailable = available;
    setGeometry(available);
    if (changed)
        OnThisResized();
}

void CMixedTargetDetectionAlarmDlg::Start()
{
    m_bStarted = true;
}

bool CMixedTargetDetectionAlarmDlg::IsWorking() const
{
    return std::any_of(m_vecPlayWnd.cbegin(), m_vecPlayWnd.cend(),
                       [this](const CStreamPlayWindow* window) { return PlayingCamera(window) != kNoCamera; });
}

void CMixedTargetDetectionAlarmDlg::StopWorking()
{
    m_pSetupWid->hide();
    m_bStarted = false;
    ClosePreview();
    ResetAlarmShow();
    close();
}

void CMixedTargetDetectionAlarmDlg::OnBtnCloseWnd()
{
    StopWorking();
}

void CMixedTargetDetectionAlarmDlg::OnBtnMinWnd()
{
    showMinimized();
}

void CMixedTargetDetectionAlarmDlg::OnBtnSetUp()
{
    m_pSetupWid->show();
}

void CMixedTargetDetectionAlarmDlg::resizeEvent(QResizeEvent* pEvent)
{
    QDialog::resizeEvent(pEvent);
    emit SignalResizeEvent();
}

// Everything is sized from the stored usable screen area, not from the
// window's own size, which follows it.
void CMixedTargetDetectionAlarmDlg::OnThisResized()
{
    disconnect(this, &CMixedTargetDetectionAlarmDlg::SignalResizeEvent, this,
               &CMixedTargetDetectionAlarmDlg::OnThisResized);
    const int width = m_rcAvailable.width();
    const int height = m_rcAvailable.height();
    m_pCameraPanel->resize(ConsoleScaled(width, kConsolePanelWidth), ConsoleScaled(height, kConsolePanelHeight));
    const int panelX = m_bCameraPanelCollapsed ? kConsoleStripWidth - m_pCameraPanel->width() : 1;
    m_pCameraPanel->move(panelX, height - 1 - m_pCameraPanel->height());
    m_pCameraPanel->raise();
    m_pCameraPanel->show();
    m_pSetupWid->setFixedSize(ConsoleScaled(width, kConsoleSetupWidth), ConsoleScaled(height, kConsoleSetupHeight));
    ApplyDisplayFeatures();
    OnSetupSaved(true);
    SetTitleHeight(ConsoleScaled(height, kConsoleTitle) / 2);
    for (CardListState& list : m_lists)
        list.layout->setSpacing(ConsoleScaled(height, kConsoleListSpacing));
    m_enumScreen = ScreenClassOf(m_rcScreen.width());
    SetMainTitleFont();
    HandScreenClassDown();
    connect(this, &CMixedTargetDetectionAlarmDlg::SignalResizeEvent, this,
            &CMixedTargetDetectionAlarmDlg::OnThisResized);
}

void CMixedTargetDetectionAlarmDlg::ApplyDisplayFeatures()
{
    m_bHumanProp = m_pSetupWid->IsShowObjProp(corvane::INTEL_OBJECT_HUMAN);
    m_bFaceProp = m_pSetupWid->IsShowObjProp(corvane::INTEL_OBJECT_FACE);
    m_bCarProp = m_pSetupWid->IsShowObjProp(corvane::INTEL_OBJECT_VEHICLE);
    m_bNonMotorProp = m_pSetupWid->IsShowObjProp(corvane::INTEL_OBJECT_BICYCLE);
}

void CMixedTargetDetectionAlarmDlg::SetTitleHeight(int h)
{
    for (QWidget* button : {m_pUi->btnSetup, m_pUi->btnMin, m_pUi->btnClose, m_pUi->btnFace, m_pUi->btnHuman,
                            m_pUi->btnTwoWheel, m_pUi->btnVehicle, m_pUi->btnThreeWheel})
        button->setFixedSize(h, h);
    for (QLabel* label :
         {m_pUi->labelFace, m_pUi->labelHuman, m_pUi->labelTwoWheel, m_pUi->labelVehicle, m_pUi->labelThreeWheel})
        label->setFixedHeight(h);
    const int spacing = int(float(h) * 0.5f);
    m_pUi->horizontalLayout_3->setSpacing(spacing);
    m_pUi->horizontalLayout_3->setContentsMargins(0, 0, spacing, 0);
}

void CMixedTargetDetectionAlarmDlg::SetMainTitleFont()
{
    QFont font = m_pUi->labelFace->font();
    font.setPointSize(kConsoleCounterPoints[m_enumScreen]);
    for (QLabel* label :
         {m_pUi->labelFace, m_pUi->labelHuman, m_pUi->labelTwoWheel, m_pUi->labelVehicle, m_pUi->labelThreeWheel})
        label->setFont(font);
}

void CMixedTargetDetectionAlarmDlg::HandScreenClassDown()
{
    m_pSetupWid->SetScreenGeometry(m_enumScreen);
    CVehiclePropertyWid::SetScreenGeometry(m_enumScreen);
    CObjectPropertyWid::SetScreenGeometry(m_enumScreen);
    CFacePropertyWid::SetScreenGeometry(m_enumScreen);
    CMixTargetPropItem::SetScreenGeometry(m_enumScreen);
    CMixTargetNoIconPropItem::SetScreenGeometry(m_enumScreen);
}

void CMixedTargetDetectionAlarmDlg::OnBottomContentResized()
{
    m_pFaceNoData->setFixedSize(m_pUi->scrollContentR->size());
    m_pFaceNoData->move(0, 0);
    m_pBottomNoData->setFixedSize(m_pUi->scrollAreaBottom->size());
    m_pBottomNoData->move(0, 0);
}

void CMixedTargetDetectionAlarmDlg::OnBtnShrinkCamera()
{
    const int y = height() - m_pCameraPanel->height() - 1;
    const int x = m_bCameraPanelCollapsed ? 1 : kConsoleStripWidth - m_pCameraPanel->width();
    m_bCameraPanelCollapsed = !m_bCameraPanelCollapsed;
    m_pCameraPanel->move(x, y);
}

void CMixedTargetDetectionAlarmDlg::OnSetupSaved(bool bBasic)
{
    if (!bBasic) {
        // Cards already shown keep their kind.
        ApplyDisplayFeatures();
        return;
    }
    m_basic = m_pSetupWid->GetBasicSetup();
    if (m_basic.bDualLiveView) {
        m_pUi->framePreviewRight->show();
    } else {
        m_pUi->framePreviewRight->hide();
        m_pSecondPlayWnd->StopLiveView();
        ForgetPreview(true);
        // A hidden window would take the cameras double-clicked from now on.
        if (m_pSelectedPlayWnd == m_pSecondPlayWnd)
            m_vecPlayWnd.first()->SetPlayWindowSelected(true);
    }
    for (QWidget* face : {static_cast<QWidget*>(m_pUi->scrollArea), static_cast<QWidget*>(m_pUi->iconFace),
                          static_cast<QWidget*>(m_pUi->labelFaceConst)})
        face->setVisible(m_basic.bShowFace);
    if (!m_basic.bShowFace)
        ClearList(FaceList);
    ApplyBottomArea(m_basic);
    UpdateShowNoInfo();
}

void CMixedTargetDetectionAlarmDlg::ApplyBottomArea(const MixTargetBasicSetup& basic)
{
    const bool humans = basic.bShowHuman;
    const bool vehicles = basic.bShowCar;
    m_pUi->listHuman->setVisible(humans);
    if (!humans)
        ClearList(HumanList);
    m_pUi->listCar->setVisible(vehicles);
    if (!vehicles)
        ClearList(VehicleList);
    const bool any = humans || vehicles;
    m_pUi->scrollAreaBottom->setVisible(any);
    m_pUi->iconHumanCar->setVisible(any);
    m_pUi->labelHumanCarConst->setVisible(any);
    if (!any)
        return;
    QStringList caption;
    if (humans)
        caption << tr("Human Body") << tr("Non-Motor Vehicle");
    if (vehicles)
        caption << tr("Motor Vehicle");
    m_pUi->labelHumanCarConst->setText(caption.join(QLatin1Char('/')));
    const float share = humans && vehicles ? kConsoleBottomBoth
                        : vehicles         ? kConsoleBottomVehicles
                                           : kConsoleBottomHumans;
    const int windowHeight = height();
    const int bottom = ConsoleScaled(windowHeight, share);
    const int preview = int(float(windowHeight - bottom) - float(windowHeight) * kConsoleTitle);
    m_pUi->vLayoutPreview->setStretch(1, preview);
    m_pUi->vLayoutPreview->setStretch(3, bottom);
}

}  // namespace Corvane
