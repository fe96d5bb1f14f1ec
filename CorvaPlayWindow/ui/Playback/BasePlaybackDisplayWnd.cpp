#include "CorvaPlayWindow/ui/Playback/BasePlaybackDisplayWnd.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPolygon>
#include <QWheelEvent>

#include "Avlink/PlayLocalFile.h"
#include "CorvaGUIToolkit/GraphicsRuntime.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/ToolTip.h"
#include "CorvaPlayWindow/controller/Playback/AbstractSyncPlaybackController.h"
#include "CorvaPlayWindow/controller/Playback/BaseCameraPlaybackController.h"
#include "CorvaPlayWindow/controller/Playback/BaseCameraWithSearchController.h"
#include "CorvaPlayWindow/controller/Playback/SearchFileController.h"
#include "CorvaPlayWindow/ui/Playback/BaseDownloadWidget.h"
#include "CorvaPlayWindow/ui/Playback/DigitalZoomDelegate.h"
#include "CorvaPlayWindow/ui/Playback/PlaybackEditTag.h"
#include "CorvaPlayWindow/ui/Playback/PlaybackMenuManager.h"
#include "CorvaPlayWindow/ui/Playback/PlaybackThermometricData.h"

namespace CorvaPlayWindow {

namespace {

constexpr int kHitReach = 5;
constexpr char kTagTimeFormat[] = "yyyy-MM-dd hh:mm:ss";
constexpr int kPointRule = 3;
constexpr int kThreeValueRule = 2;

QString WindowText(const char* text)
{
    return QCoreApplication::translate("CorvaPlayWindow::CBasePlaybackDisplayWnd", text);
}

// The area a click hits a rule in: a point grows to a square, a line to a
// band around it, in perimeter order; an area is its own outline.
QPolygon HitArea(const QPolygon& outline)
{
    if (outline.size() == 1) {
        const QPoint p = outline.front();
        return QPolygon({p + QPoint(-kHitReach, -kHitReach), p + QPoint(-kHitReach, kHitReach),
                         p + QPoint(kHitReach, kHitReach), p + QPoint(kHitReach, -kHitReach)});
    }
    if (outline.size() == 2) {
        const QPoint a = outline[0];
        const QPoint b = outline[1];
        return QPolygon({a + QPoint(0, -kHitReach), a + QPoint(0, kHitReach), b + QPoint(0, kHitReach),
                         b + QPoint(0, -kHitReach)});
    }
    return outline;
}

struct UnitTexts
{
    QString celsius;
    QString fahrenheit;
};

QString UnitOf(int unit, const UnitTexts& texts)
{
    switch (unit) {
    case 0:
        return texts.celsius;
    case 1:
        return texts.fahrenheit;
    case 2:
        return QStringLiteral("K");
    default:
        return QString();
    }
}

QString ReadOutText(const Avlink::TemperatureData& data, const UnitTexts& texts)
{
    const QString unit = UnitOf(data.iUnit, texts);
    const auto line = [&unit](const char* label, float value) {
        return WindowText(label).arg(static_cast<double>(value)) + unit;
    };
    if (data.iRuleKind == kPointRule)
        return line("Current Temperature:%1", data.fCurrentTemperature);
    QStringList lines{line("Average Temperature:%1", data.fAverageTemperature),
                      line("Maximum Temperature:%1", data.fMaxTemperature),
                      line("Minimum Temperature:%1", data.fMinTemperature)};
    if (data.iRuleKind != kThreeValueRule)
        lines << line("Temperature Difference:%1", data.fTemperatureDiff);
    return lines.join(QLatin1Char('\n'));
}

UnitTexts PointUnits()
{
    // The library's own signs, in its GBK codes.
    return {CorvaGUIToolkit::ConvertToUnicode("\xA1\xE6", "GBK"), CorvaGUIToolkit::ConvertToUnicode("\xA8\x48", "GBK")};
}

UnitTexts RegionUnits()
{
    return {WindowText("degreeC"), WindowText("degreeF")};
}

void HideToolTip()
{
    CorvaGUIToolkit::CToolTip::ShowText(QPoint(0, 0), QString(), nullptr);
}

CSearchLabelFileController* LabelsOf(CBaseCameraPlaybackController& controller)
{
    auto* withSearch = qobject_cast<CBaseCameraWithSearchController*>(&controller);
    return withSearch ? withSearch->GetSearchLabelFile() : nullptr;
}

}  // namespace

CBasePlaybackDisplayWnd::CBasePlaybackDisplayWnd(QWidget* parent) : CBasePlayDisplayWnd(parent)
{
    CreateZoomDelegate();
    connect(this, &CBasePlayDisplayWnd::SignalPlaybackDisplayWndSizeChanged, this,
            &CBasePlaybackDisplayWnd::OnPlaybackDisplayWndSizeChanged);
}

CBasePlaybackDisplayWnd::CBasePlaybackDisplayWnd(CPlaybackMenuManager* pMenu, QWidget* parent)
    : CBasePlayDisplayWnd(parent)
{
    SetPlaybackMenu(pMenu);
    CreateZoomDelegate();
}

CBasePlaybackDisplayWnd::~CBasePlaybackDisplayWnd() = default;

void CBasePlaybackDisplayWnd::CreateZoomDelegate()
{
    AddDelegate(new CDigitalZoomDelegate(this));
    connect(this, &CBasePlayDisplayWnd::SignalPlaybackVantixStateChanged, this,
            &CBasePlaybackDisplayWnd::OnPlaybackVantixStateChanged);
    setAttribute(Qt::WA_AcceptTouchEvents);
}

void CBasePlaybackDisplayWnd::SetDisplayController(CAbstractPlaybackController* pController)
{
    CBasePlayDisplayWnd::SetDisplayController(pController);
    CBaseCameraPlaybackController* controller = GetCameraPlaybackController();
    if (controller == nullptr)
        return;
    controller->SetPlaybackWnd(this);
    controller->SetPlaybackMenuManager(GetPlaybackMenu());
    connect(controller, &CBaseCameraPlaybackController::SignalSwitchFile, this,
            &CBasePlaybackDisplayWnd::OnResetDigitalZoomState);
    connect(controller, &CBaseCameraPlaybackController::SignalPlaybackStopped, this,
            &CBasePlayDisplayWnd::OnCloseAllDraw);
    connect(controller, &CBaseCameraPlaybackController::SignalVantixStateChanged, this,
            &CBasePlayDisplayWnd::OnResetVantixState);
}

void CBasePlaybackDisplayWnd::SetPlaybackMenu(CPlaybackMenuManager* pMenu)
{
    if (pMenu == nullptr)
        return;
    if (m_pPlaybackMenu)
        disconnect(m_pPlaybackMenu, &CPlaybackMenuManager::SignalPlaybackMenuTriggered, this,
                   &CBasePlaybackDisplayWnd::OnBasePlaybackDisplayMenu);
    SetPlayMenu(pMenu);
    m_pPlaybackMenu = pMenu;
    connect(pMenu, &CPlaybackMenuManager::SignalPlaybackMenuTriggered, this,
            &CBasePlaybackDisplayWnd::OnBasePlaybackDisplayMenu);
    if (CBaseCameraPlaybackController* controller = GetCameraPlaybackController())
        controller->SetPlaybackMenuManager(pMenu);
}

void CBasePlaybackDisplayWnd::SetSyncPlaybackController(CAbstractSyncPlaybackController* pController)
{
    m_pSyncController = pController;
}

CPlaybackMenuManager* CBasePlaybackDisplayWnd::GetPlaybackMenu() const
{
    return m_pPlaybackMenu.data();
}

void CBasePlaybackDisplayWnd::SetAbstractDownloadWidget(CBaseDownloadWidget* pWidget)
{
    m_pDownloadWidget = pWidget;
}

CBaseDownloadWidget* CBasePlaybackDisplayWnd::GetAbstractDownloadWidget() const
{
    return m_pDownloadWidget.data();
}

bool CBasePlaybackDisplayWnd::IsSupportFishEyeAndVantixFuc() const
{
    if (!GetCameraPlaybackController())
        return false;
    const char* version = Avlink::AvlinkLibVersion();
    if (QString::fromLatin1(version ? version : "").contains(QLatin1String("Win64")))
        return false;
    return CorvaGUIToolkit::IsContainD3DDLL();
}

void CBasePlaybackDisplayWnd::SetPrecisePosition(const QDateTime& dateTime)
{
    const auto time = static_cast<std::time_t>(dateTime.toTime_t());
    if (m_pSyncController && m_pSyncController->IsSyncPlayback())
        m_pSyncController->SetSyncPlaybackTime(time);
    else if (CBaseCameraPlaybackController* controller = GetCameraPlaybackController())
        controller->SetPlaybackTime(time);
}

void CBasePlaybackDisplayWnd::DeleteEditTagWidget()
{
    delete m_pEditTag.data();
}

CPlaybackEditTag* CBasePlaybackDisplayWnd::GetEditTagWidget() const
{
    return m_pEditTag.data();
}

void CBasePlaybackDisplayWnd::OnEditTagActionChanged()
{
    const auto* action = qobject_cast<QAction*>(sender());
    if (action && !action->isEnabled() && m_pEditTag)
        m_pEditTag->hide();
}

void CBasePlaybackDisplayWnd::OpenVantixWindow() {}

void CBasePlaybackDisplayWnd::CloseVantixWindow() {}

void CBasePlaybackDisplayWnd::OnPlaybackDisplayWndSizeChanged()
{
    int width = 0;
    int height = 0;
    GetPlaybackDisplayWndSize(width, height);
    if (m_pThermometricData)
        m_pThermometricData->SetWndSize(width, height);
}

void CBasePlaybackDisplayWnd::OnPlaybackVantixStateChanged(bool /*bState*/) {}

void CBasePlaybackDisplayWnd::OnSetPlaybackTime(time_t tmTime)
{
    if (auto* controller = qobject_cast<CBaseCameraWithSearchController*>(GetDisplayController()))
        controller->SetPlaybackTime(tmTime);
}

void CBasePlaybackDisplayWnd::OnAddCustomTag(const QString& strTagTime, const QString& strTagName)
{
    CBaseCameraPlaybackController* controller = GetCameraPlaybackController();
    CSearchLabelFileController* labels = controller ? LabelsOf(*controller) : nullptr;
    if (!labels)
        return;
    QDateTime time = QDateTime::fromString(strTagTime, kTagTimeFormat);
    time.setTimeSpec(Qt::LocalTime);
    labels->InsertLabelFile(static_cast<std::time_t>(time.toSecsSinceEpoch()), controller->GetStreamHandle(),
                            CorvaGUIToolkit::ConvertFromUnicode(strTagName));
}

CBaseCameraPlaybackController* CBasePlaybackDisplayWnd::GetCameraPlaybackController() const
{
    return qobject_cast<CBaseCameraPlaybackController*>(GetDisplayController());
}

bool CBasePlaybackDisplayWnd::event(QEvent* pEvent)
{
    if (!pEvent)
        return false;
    const QEvent::Type type = pEvent->type();
    if (m_bVantixExpand && (type == QEvent::TouchBegin || type == QEvent::TouchUpdate || type == QEvent::TouchEnd)) {
        pEvent->accept();
        return true;
    }
    return QFrame::event(pEvent);
}

void CBasePlaybackDisplayWnd::mousePressEvent(QMouseEvent* pEvent)
{
    CBaseCameraPlaybackController* controller = GetCameraPlaybackController();
    if (!pEvent || !controller)
        return;
    m_bVantixExpand = controller->IsVantixExpand();
    m_pThermometricData = controller->GetThermometricData();
    if (!m_pThermometricData)
        return;
    OnPlaybackDisplayWndSizeChanged();
    int width = 0;
    int height = 0;
    GetPlaybackDisplayWndSize(width, height);
    // Without a reported size no point of the picture is known.
    const bool readOut = controller->IsEnableUploadData() && width > 0 && height > 0 &&
                         ShowTemperatureAt(*controller, pEvent->localPos().toPoint(), width, height);
    QWidget::mousePressEvent(pEvent);
    // Qt's tip closes at the next press it sees: travelling on to the host,
    // this one would close the read-out it has just opened.
    if (readOut)
        pEvent->accept();
}

bool CBasePlaybackDisplayWnd::ShowTemperatureAt(CBaseCameraPlaybackController& controller, QPoint point, int width,
                                                int height)
{
    QMap<int, QPolygon> outlines;
    controller.GetVectorPolygon(outlines);
    Avlink::TemperatureData record{};
    if (controller.GetTemperatureData(record, width, height, static_cast<float>(point.x()) / width,
                                      static_cast<float>(point.y()) / height)) {
        if (!record.byValid) {
            HideToolTip();
            return false;
        }
        CorvaGUIToolkit::CToolTip::ShowText(mapToGlobal(point), ReadOutText(record, PointUnits()), this);
        return true;
    }
    for (auto it = outlines.cbegin(); it != outlines.cend(); ++it) {
        if (!HitArea(it.value()).containsPoint(point, Qt::WindingFill)) {
            HideToolTip();
            continue;
        }
        const Avlink::TemperatureData region = m_pThermometricData->GetDataByRegionID(it.key());
        if (region.byValid)
            return false;
        CorvaGUIToolkit::CToolTip::ShowText(mapToGlobal(point), ReadOutText(region, RegionUnits()), this);
        return true;
    }
    return false;
}

void CBasePlaybackDisplayWnd::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (pEvent)
        QWidget::mouseReleaseEvent(pEvent);
}

void CBasePlaybackDisplayWnd::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (pEvent)
        QWidget::mouseMoveEvent(pEvent);
}

void CBasePlaybackDisplayWnd::wheelEvent(QWheelEvent* pEvent)
{
    CBaseCameraPlaybackController* controller = GetCameraPlaybackController();
    if (!pEvent || !controller)
        return;
    if (!controller->IsFrame() || IsDrawing(CAbstractDrawDelegate::DigitalZoom))
        return;
    const QPoint delta = pEvent->angleDelta();
    if (delta.y() < 0 && std::abs(delta.x()) <= std::abs(delta.y()))
        controller->Frame();
    QWidget::wheelEvent(pEvent);
}

void CBasePlaybackDisplayWnd::paintEvent(QPaintEvent* pEvent)
{
    const CBaseCameraPlaybackController* controller = GetCameraPlaybackController();
    if (controller != nullptr && controller->IsPlayback())
        controller->RefreshPlay();
    QFrame::paintEvent(pEvent);
}

}  // namespace CorvaPlayWindow
