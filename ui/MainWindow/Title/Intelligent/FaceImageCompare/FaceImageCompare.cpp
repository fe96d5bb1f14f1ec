#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/FaceImageCompare.h"

#include <memory>

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "CorvaGUIToolkit/Label.h"
#include "CorvaGUIToolkit/PushButton.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WaitWatcher.h"
#include "CorvaGUIToolkit/WindowUtil.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayWindow.h"
#include "Dataloom/InformationMgr.h"
#include "NuvexSDK/NuvexSDK.h"
#include "libFoundry/Error.h"
#include "logical/PublicInterface/IAbstractDevice.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/AlarmEvent/AlarmLiveViewBasePlugin.h"
#include "ui/AlarmEvent/AlarmLiveViewPlaybackBasePlugin.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlarmPageParts.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/CameraSelect.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/CmpPictureFrame.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/FaceImageCompareController.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/FaceImageCompareResources.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/ImagesCompareWnd.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/RoundCompareWgt.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/SelectDevice.h"
#include "ui/Public/ClientObjects.h"
#include "ui/Public/WaitAnimation.h"

namespace {

constexpr char kConfigIcon[] = ":/Corvane/Icon/Images/Public/Icon/Config.png";
constexpr char kDeviceBackground[] =
    "QFrame{border-image:url(:/Corvane/Icon/Images/Public/Icon/FaceCmpbgDevice.png);}";
constexpr char kModeButtonStyle[] =
    "QPushButton{background:#f9f9f9;border:1px solid #b1b9b9;border-radius:2px;}"
    "QPushButton:checked{background:#8f3838;color:white;border:1px solid #b1b9b9;border-radius:2px;}";
constexpr char kPanelBorder[] = "border: 1px solid rgb(217, 218, 220);";

// What one comparison works on and gives back: shared with the pool task,
// which may outlive a wait the operator cancelled.
struct Comparison
{
    std::string first;
    std::string second;
    int login = -1;
    float similarity = 0.0F;
    Foundry::Error::_ErrorCode error;
    bool compared = false;
};

QPushButton* ModeButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(200, 32);
    button->setCheckable(true);
    button->setStyleSheet(QLatin1String(kModeButtonStyle));
    return button;
}

QWidget* Page(QStackedWidget* stack, const char* name)
{
    auto* page = new QWidget(stack);
    page->setObjectName(QLatin1String(name));
    page->setStyleSheet(QStringLiteral("QWidget#") + QLatin1String(name) + "{" + QLatin1String(kPanelBorder) + "}");
    stack->addWidget(page);
    return page;
}

CImagesCompareWnd* PictureWindow(QWidget* page, const char* name)
{
    auto* window = new CImagesCompareWnd(page);
    window->setObjectName(QLatin1String(name));
    window->setFixedSize(280, 400);
    window->setAcceptDrops(true);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(window);
    return window;
}

QPushButton* ConfigButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(24, 24);
    button->setIcon(QIcon(QLatin1String(kConfigIcon)));
    return button;
}

// A device-side panel: the picture frame over a 38-pixel bar holding a
// label and a button.
CCmpPictureFrame* DevicePanel(QWidget* page, const char* frameName, const char* barName,
                              CorvaGUIToolkit::CLabel*& label, const char* labelName, QPushButton*& button,
                              const char* buttonName)
{
    auto* frame = new CCmpPictureFrame(page);
    frame->setObjectName(QLatin1String(frameName));
    frame->setFixedSize(280, 280);
    frame->setStyleSheet(QLatin1String(kDeviceBackground));
    auto* bar = new QWidget(page);
    bar->setObjectName(QLatin1String(barName));
    bar->setFixedSize(280, 38);
    label = new CorvaGUIToolkit::CLabel(bar);
    label->setObjectName(QLatin1String(labelName));
    button = ConfigButton(bar, buttonName);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->addWidget(label, 1);
    barLayout->addWidget(button);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(frame);
    layout->addWidget(bar);
    layout->addStretch();
    return frame;
}

}  // namespace

namespace Corvane {

QString SimilarityText(float similarity)
{
    // Two decimals, cut rather than rounded.
    const float percent = static_cast<float>(static_cast<int>(similarity * 100 * 100)) / 100;
    return QString::number(percent, 'g', 6) + "%";
}

}  // namespace Corvane

void Ui_CFaceImageCompare::setupUi(QWidget* content)
{
    if (content->objectName().isEmpty())
        content->setObjectName(QStringLiteral("CFaceImageCompare"));
    auto* top = new QVBoxLayout(content);

    auto* modes = new QHBoxLayout();
    m_pBnByDevice = ModeButton(content, "m_pBnByDevice");
    m_pBnByLocal = ModeButton(content, "m_pBnByLocal");
    modes->addStretch();
    modes->addWidget(m_pBnByDevice);
    modes->addWidget(m_pBnByLocal);
    modes->addStretch();
    top->addLayout(modes);

    auto* comparison = new QHBoxLayout();
    m_pCardStackedWgt = new QStackedWidget(content);
    m_pCardStackedWgt->setObjectName(QStringLiteral("m_pCardStackedWgt"));
    m_pLocalWgt1 = Page(m_pCardStackedWgt, "m_pLocalWgt1");
    m_pFrameLocal1 = PictureWindow(m_pLocalWgt1, "m_pFrameLocal1");
    m_pCardWgt = Page(m_pCardStackedWgt, "m_pCardWgt");
    m_pFrameByCard =
        DevicePanel(m_pCardWgt, "m_pFrameByCard", "widget_13", m_pLabelCard, "m_pLabelCard", pushButton, "pushButton");
    m_pFrameByCard->setAcceptDrops(false);

    auto* result = new QVBoxLayout();
    m_pLocalResultWgt = new Corvane::CRoundCompareWgt(content);
    m_pLocalResultWgt->setObjectName(QStringLiteral("m_pLocalResultWgt"));
    m_FrameSim = new QFrame(content);
    m_FrameSim->setObjectName(QStringLiteral("m_FrameSim"));
    m_FrameSim->setFixedSize(112, 112);
    auto* simLayout = new QVBoxLayout(m_FrameSim);
    m_pLabelSim = new QLabel(m_FrameSim);
    m_pLabelSim->setObjectName(QStringLiteral("m_pLabelSim"));
    m_pLabelSim->setAlignment(Qt::AlignCenter);
    m_pLabelSimData = new QLabel(m_FrameSim);
    m_pLabelSimData->setObjectName(QStringLiteral("m_pLabelSimData"));
    m_pLabelSimData->setAlignment(Qt::AlignCenter);
    simLayout->addWidget(m_pLabelSim);
    simLayout->addWidget(m_pLabelSimData);
    result->addStretch();
    result->addWidget(m_pLocalResultWgt);
    result->addWidget(m_FrameSim);
    result->addStretch();

    m_pCameraStackedWgt = new QStackedWidget(content);
    m_pCameraStackedWgt->setObjectName(QStringLiteral("m_pCameraStackedWgt"));
    m_pLocalWgt2 = Page(m_pCameraStackedWgt, "m_pLocalWgt2");
    m_pFrameLocal2 = PictureWindow(m_pLocalWgt2, "m_pFrameLocal2");
    m_pCameraWgt = Page(m_pCameraStackedWgt, "m_pCameraWgt");
    m_pFrameByIPC = DevicePanel(m_pCameraWgt, "m_pFrameByIPC", "widget_14", m_pLabelCamera, "m_pLabelCamera",
                                m_pPbtSelectCamera, "m_pPbtSelectCamera");
    m_pCameraWgt2 = Page(m_pCameraStackedWgt, "m_pCameraWgt2");
    m_pCameraInnerWgt = PictureWindow(m_pCameraWgt2, "m_pCameraInnerWgt");

    comparison->addWidget(m_pCardStackedWgt);
    comparison->addLayout(result);
    comparison->addWidget(m_pCameraStackedWgt);
    top->addLayout(comparison);

    auto* start = new QHBoxLayout();
    m_pPbnStart = new CorvaGUIToolkit::CPushButton(content);
    m_pPbnStart->setObjectName(QStringLiteral("m_pPbnStart"));
    m_pPbnStart->setFixedSize(200, 40);
    m_pLabelDevice = new CorvaGUIToolkit::CLabel(content);
    m_pLabelDevice->setObjectName(QStringLiteral("m_pLabelDevice"));
    // At least the form's 170 pixels: a long device name widens it.
    m_pLabelDevice->setMinimumWidth(170);
    m_pLabelDevice->setFixedHeight(38);
    m_pPBtDeviceConfig = new CorvaGUIToolkit::CPushButton(content);
    m_pPBtDeviceConfig->setObjectName(QStringLiteral("m_pPBtDeviceConfig"));
    m_pPBtDeviceConfig->setFixedSize(24, 24);
    m_pPBtDeviceConfig->setIcon(QIcon(QLatin1String(kConfigIcon)));
    start->addStretch();
    start->addWidget(m_pPbnStart);
    start->addWidget(m_pLabelDevice);
    start->addWidget(m_pPBtDeviceConfig);
    start->addStretch();
    top->addLayout(start);

    QWidget::setTabOrder(m_pBnByDevice, m_pBnByLocal);
    QWidget::setTabOrder(m_pBnByLocal, m_pPbnStart);
    QWidget::setTabOrder(m_pPbnStart, m_pPBtDeviceConfig);
    retranslateUi(content);
}

void Ui_CFaceImageCompare::retranslateUi(QWidget* content)
{
    content->setWindowTitle(QCoreApplication::translate("CFaceImageCompare", "C1VS1Compare"));
    m_pBnByDevice->setText(QCoreApplication::translate("CFaceImageCompare", "Collected by Device"));
    m_pBnByLocal->setText(QCoreApplication::translate("CFaceImageCompare", "Local Picture"));
    m_pPbnStart->setText(QCoreApplication::translate("CFaceImageCompare", "Compare"));
    m_pPbtSelectCamera->setToolTip(QCoreApplication::translate("CFaceImageCompare", "Select Camera"));
    m_pPBtDeviceConfig->setToolTip(QCoreApplication::translate("CFaceImageCompare", "Select Device"));
}

CFaceImageCompare::CFaceImageCompare(QWidget* parent) : CBaseDialog(parent)
{
    Corvane::InitFaceImageCompareResources();
    ui.setupUi(GetSetUpUiWidget());
    SetCloseBtnVisible(true);
    connect(CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance(),
            &Dataloom::CInformationMgr::SignalShowSnapshotAtScreenRightBottom, this, &CFaceImageCompare::OnSnapShot);
    setFixedSize(784, 690);
    setAcceptDrops(true);
    ui.m_pFrameLocal1->installEventFilter(this);
    ui.m_pFrameLocal2->installEventFilter(this);

    ui.m_pBnByDevice->setToolTip(tr("Device Acquisition Comparison"));
    ui.m_pBnByLocal->setToolTip(tr("Local Picture"));
    m_pModeGroup = new QButtonGroup(this);
    m_pModeGroup->setExclusive(true);
    m_pModeGroup->addButton(ui.m_pBnByDevice, 0);
    m_pModeGroup->addButton(ui.m_pBnByLocal, 1);
    ui.m_pBnByLocal->setChecked(true);
    connect(ui.m_pBnByDevice, &QPushButton::clicked, this, &CFaceImageCompare::OnClickDeviceAcQuisitionComparison);
    connect(ui.m_pBnByLocal, &QPushButton::clicked, this, &CFaceImageCompare::OnClickLocalPicture);
    connect(ui.m_pPBtDeviceConfig, &QPushButton::clicked, this, &CFaceImageCompare::OnSelectDevice);
    connect(ui.m_pPbnStart, &QPushButton::clicked, this, &CFaceImageCompare::OnStartCompare);
    connect(ui.m_pPbtSelectCamera, &QPushButton::clicked, this, &CFaceImageCompare::OnSelectCamera);
    connect(this, &CFaceImageCompare::SignalStartCardReader, this, &CFaceImageCompare::OnStartCardReader);
    connect(this, &CFaceImageCompare::SignalStopCardReader, this, &CFaceImageCompare::OnStopCardReader);
    connect(this, &CFaceImageCompare::SignalStateChanged, this, &CFaceImageCompare::OnStateChanged);
    OnClickDeviceAcQuisitionComparison();
    ui.m_pLabelDevice->setText(tr("Select a device"));
}

CFaceImageCompare::~CFaceImageCompare()
{
    if (m_pPlayWindow) {
        m_pPlayWindow->StopAlarmLivePlaybackView();
        m_pPlayWindow->StopLiveView();
        // It goes before the camera resolver and time provider it uses.
        delete m_pPlayWindow;
    }
}

void CFaceImageCompare::InitUI()
{
    for (QWidget* panel : {ui.m_pLocalWgt1, ui.m_pLocalWgt2, ui.m_pCardWgt, ui.m_pCameraWgt, ui.m_pCameraWgt2})
        panel->setStyleSheet(QString());
    SetUpCaptureWindows();
    QFont simFont(QStringLiteral("AriaIMT"), 28, 75);
    ui.m_pLabelSim->setFont(simFont);
    ui.m_pLabelSim->setText(QStringLiteral("VS"));
    ui.m_pLabelSim->setStyleSheet(QStringLiteral("color:#a40e0e;"));
    ui.m_pLabelSimData->hide();
    ui.m_pLocalResultWgt->hide();
    ui.pushButton->hide();
    InitPlayWindow();
    if (ui.m_pCardStackedWgt->currentWidget() == ui.m_pCardWgt)
        emit SignalStartCardReader();
}

void CFaceImageCompare::SetUpCaptureWindows()
{
    CImagesCompareWnd* capture = ui.m_pCameraInnerWgt;
    capture->m_bHideMulPic = true;
    capture->setStyleSheet(QStringLiteral("QWidget#CImagesCompareWnd{border: none;}QWidget#frame{border: none}"));
    capture->ui.m_pFramePicture->m_bShowCloseBtn = true;
    capture->ui.m_pPBtAdd->hide();
    ui.m_pFrameLocal2->ui.m_pFramePicture->m_bShowCloseBtn = false;
    ui.m_pFrameLocal2->ui.m_pPBtAdd->show();
}

void CFaceImageCompare::InitPlayWindow()
{
    m_pCameraResolver = std::make_unique<Corvane::CAlarmLiveViewBasePlugin>();
    m_pTimeProvider = std::make_unique<Corvane::CAlarmLiveViewPlaybackBasePlugin>();
    QList<CLiveViewMenuMgr::LiveViewActionType> liveActions = {CLiveViewMenuMgr::ActionSnapshot,
                                                               CLiveViewMenuMgr::ActionSound};
    QList<CorvaPlayWindow::PlaybackMenuParam::PlaybackActionType> playbackActions = {
        CorvaPlayWindow::PlaybackMenuParam::Snapshot};
    m_pPlayWindow = new CStreamPlayWindow(liveActions, playbackActions, m_pCameraResolver.get(),
                                          m_pTimeProvider.get(), ui.m_pFrameByIPC, true, 1);
    m_pPlayWindow->setFixedSize(280, 280);
    connect(m_pPlayWindow, &CStreamPlayWindow::SignalUpdateLiveViewState, this,
            &CFaceImageCompare::OnLiveViewStateChanged);
    connect(ui.m_pCameraInnerWgt, &CImagesCompareWnd::SignalWidgetHide, this, &CFaceImageCompare::OnPicClose);
}

void CFaceImageCompare::Notice(const QString& text)
{
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        text, this, false, false, false);
}

bool CFaceImageCompare::ReadCompareData()
{
    m_strCompareDataA.clear();
    m_strCompareDataB.clear();
    if (m_iCompareMode == 0) {
        // The card photo would be side A; nothing binds a reader here.
        if (!m_bIDReaderReady) {
            Notice(tr("Card Reader Init Failed."));
            return false;
        }
        ui.m_pCameraInnerWgt->GetCompareData(m_strCompareDataB);
    } else {
        ui.m_pFrameLocal1->GetCompareData(m_strCompareDataA);
        ui.m_pFrameLocal2->GetCompareData(m_strCompareDataB);
    }
    if (m_strCompareDataA.empty() || m_strCompareDataB.empty()) {
        Notice(tr("Select picture."));
        return false;
    }
    return true;
}

bool CFaceImageCompare::Compare(float& similarity)
{
    auto comparison = std::make_shared<Comparison>();
    comparison->first = m_strCompareDataA;
    comparison->second = m_strCompareDataB;
    comparison->login = m_pDevice->GetLoginUserID();
    auto task = [comparison] {
        Corvane::CFaceImageCompareController controller;
        controller.SetImageModeData(comparison->first, comparison->second);
        comparison->compared = controller.ImagesFaceCompare(comparison->login);
        if (comparison->compared)
            comparison->similarity = controller.GetImageCompareResult();
        else
            comparison->error = Foundry::Error::GetLastError();
    };
    using WaitEnd = CorvaGUIToolkit::CWaitWatcher::WaitEnd;
    const WaitEnd end = CorvaGUIToolkit::CUiSingleton<CorvaGUIToolkit::CWaitWatcher>::Instance()->RunWithLimit(
        CorvaGUIToolkit::GetParentWindow(this),
        QString::fromLatin1(Corvane::kWaitAnimationPath), tr("Processing..."), task,
        m_iCompareLimitMs);
    if (end == WaitEnd::Cancelled)
        return false;
    if (end == WaitEnd::Finished && comparison->compared) {
        similarity = comparison->similarity;
        return true;
    }
    const Foundry::Error::_ErrorCode error = end == WaitEnd::TimedOut
                                                 ? Foundry::Error::_ErrorCode{Foundry::Error::kSourceNetSDK,
                                                                              std::int32_t(NVX_ERR_TIMEOUT)}
                                                 : comparison->error;
    CPublicClientController* controller = Corvane::PublicController();
    Notice(controller ? controller->GetErrorInfoByCode(error.source, error.code) : QString());
    return false;
}

void CFaceImageCompare::OnStartCompare()
{
    if (!m_pDevice) {
        Notice(tr("Select a device."));
        return;
    }
    float similarity = 0.0F;
    if (!ReadCompareData() || !Compare(similarity))
        return;
    update();
    if (m_iCompareMode == 1) {
        m_fLocalSimilarity = similarity;
        m_bLocalResult = true;
    } else {
        m_fDeviceSimilarity = similarity;
        m_bDeviceResult = true;
    }
    emit SignalStateChanged();
}

void CFaceImageCompare::OnStateChanged()
{
    const bool hasResult = m_iCompareMode == 0 ? m_bDeviceResult : m_bLocalResult;
    const float similarity = m_iCompareMode == 0 ? m_fDeviceSimilarity : m_fLocalSimilarity;
    ui.m_FrameSim->setVisible(!hasResult);
    ui.m_pLocalResultWgt->setVisible(hasResult);
    ui.m_pLocalResultWgt->m_labelValue->setText(Corvane::SimilarityText(similarity));
}

void CFaceImageCompare::OnClickDeviceAcQuisitionComparison()
{
    ui.m_pBnByDevice->setChecked(true);
    ui.m_pCardStackedWgt->setCurrentWidget(ui.m_pCardWgt);
    ui.m_pCameraStackedWgt->setCurrentWidget(m_bLiveViewShown ? ui.m_pCameraWgt : ui.m_pCameraWgt2);
    if (m_pCamera && m_bLiveViewShown)
        StartCameraLiveView();
    m_iCompareMode = 0;
    emit SignalStateChanged();
    emit SignalStartCardReader();
}

void CFaceImageCompare::OnClickLocalPicture()
{
    ui.m_pBnByLocal->setChecked(true);
    ui.m_pCardStackedWgt->setCurrentWidget(ui.m_pLocalWgt1);
    ui.m_pCameraStackedWgt->setCurrentWidget(ui.m_pLocalWgt2);
    m_iCompareMode = 1;
    emit SignalStateChanged();
}

void CFaceImageCompare::OnSelectDevice()
{
    CSelectDevice selector(this);
    selector.SetTitle(tr("Select Device"));
    selector.exec();
    if (corvane::IAbstractDevice* chosen = selector.GetDevice())
        m_pDevice = chosen;
    if (!m_pDevice)
        return;
    ui.m_pLabelDevice->setText(tr("Selected Device: ") + CorvaGUIToolkit::ConvertToUnicode(m_pDevice->GetDeviceName()));
    for (CImagesCompareWnd* window : {ui.m_pFrameLocal1, ui.m_pFrameLocal2, ui.m_pCameraInnerWgt})
        window->SetDevice(m_pDevice);
}

void CFaceImageCompare::OnSelectCamera()
{
    CCameraSelect chooser(this);
    chooser.SetTitle(tr("Select Camera"));
    if (chooser.exec() != QDialog::Accepted)
        return;
    if (corvane::ICamera* chosen = chooser.GetSelectCamera())
        m_pCamera = chosen;
    if (!m_pCamera) {
        Notice(tr("Select a camera."));
        return;
    }
    const corvane::ICamera* previewed = Corvane::AlarmWindowLiveCamera(m_pPlayWindow);
    if (previewed && previewed->GetCameraID() == m_pCamera->GetCameraID())
        return;
    m_pPlayWindow->StopAlarmLivePlaybackView();
    StartCameraLiveView();
}

void CFaceImageCompare::StartCameraLiveView()
{
    if (m_pPlayWindow && m_pCamera)
        m_pPlayWindow->StartLiveView(m_pCamera->GetCameraID(), Livecore::CBasePreview::kMainStream);
}

void CFaceImageCompare::OnStartCardReader() {}

void CFaceImageCompare::OnStopCardReader() {}

bool CFaceImageCompare::IsOwnPlayWindow(const QWidget* widget) const
{
    return m_pPlayWindow && widget && (widget == m_pPlayWindow || m_pPlayWindow->isAncestorOf(widget));
}

void CFaceImageCompare::OnSnapShot(const QString& path, QWidget* source)
{
    // Snapshots of every other window of the client are none of the page's.
    if (!IsOwnPlayWindow(source))
        return;
    const QImage image = CImagesCompareWnd::LoadPicture(path);
    if (image.isNull()) {
        Notice(tr("Selecting picture failed."));
        return;
    }
    if (!ui.m_pCameraInnerWgt->GetFaceData(path, QPixmap::fromImage(image)))
        return;
    m_pPlayWindow->StopLiveView();
    ui.m_pCameraStackedWgt->setCurrentWidget(ui.m_pCameraWgt2);
    m_bLiveViewShown = false;
}

void CFaceImageCompare::OnPicClose()
{
    StartCameraLiveView();
    ui.m_pCameraStackedWgt->setCurrentWidget(ui.m_pCameraWgt);
    m_bLiveViewShown = true;
}

void CFaceImageCompare::OnLiveViewStateChanged(CorvaPlayWindow::CLiveViewEvent event)
{
    if (event.m_enumState == Livecore::CPreviewObserver::kStarted && m_pCamera)
        ui.m_pLabelCamera->setText(CorvaGUIToolkit::ConvertToUnicode(m_pCamera->GetCameraName()));
    else if (event.m_enumState == Livecore::CPreviewObserver::kStopped)
        ui.m_pLabelCamera->setText(QString());
}

bool CFaceImageCompare::AcceptsPictureDrag(QEvent* event) const
{
    const QMimeData* data = static_cast<QDropEvent*>(event)->mimeData();
    if (!data || !data->hasUrls() || data->urls().isEmpty())
        return false;
    const QString path = data->urls().first().toLocalFile();
    const QString last3 = path.right(3).toLower();
    return last3 == "jpg" || last3 == "png" || last3 == "bmp" || path.right(4).toLower() == "jpeg";
}

bool CFaceImageCompare::TakeDroppedPicture(CImagesCompareWnd* target, QEvent* event)
{
    const QMimeData* data = static_cast<QDropEvent*>(event)->mimeData();
    if (!data || !data->hasUrls() || data->urls().isEmpty())
        return false;
    const QString path = data->urls().first().toLocalFile();
    const QImage image = CImagesCompareWnd::LoadPicture(path);
    if (image.isNull()) {
        Notice(tr("Selecting picture failed."));
        return false;
    }
    target->GetFaceData(path, QPixmap::fromImage(image));
    return true;
}

bool CFaceImageCompare::eventFilter(QObject* watched, QEvent* event)
{
    auto* target = qobject_cast<CImagesCompareWnd*>(watched);
    if (target && (target == ui.m_pFrameLocal1 || target == ui.m_pFrameLocal2)) {
        if (event->type() == QEvent::DragEnter) {
            auto* drag = static_cast<QDragEnterEvent*>(event);
            if (AcceptsPictureDrag(event))
                drag->acceptProposedAction();
            else
                drag->ignore();
            return true;
        }
        if (event->type() == QEvent::Drop && TakeDroppedPicture(target, event))
            return true;
    }
    return CBaseDialog::eventFilter(watched, event);
}

void CFaceImageCompare::paintEvent(QPaintEvent* event)
{
    // Level with the middle of the left picture frame.
    const int top = ui.m_pCardStackedWgt->mapTo(ui.m_FrameSim->parentWidget(), QPoint(0, 0)).y();
    const int y = top + (ui.m_pFrameByCard->height() - ui.m_FrameSim->height()) / 2;
    ui.m_FrameSim->move(ui.m_FrameSim->x(), y);
    ui.m_pLocalResultWgt->move(ui.m_pLocalResultWgt->x(), y);
    CBaseDialog::paintEvent(event);
}
