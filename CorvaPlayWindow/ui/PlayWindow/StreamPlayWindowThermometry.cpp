// The video window's side of thermometry on thermal cameras: the real-time
// temperature display with its read-out on a press, and manual rules drawn
// through the on-screen PTZ controller, sent to the camera, shown as the
// camera reports them and deleted by a click.
#include <QMouseEvent>

#include "Avlink/AvlinkRecords.h"
#include "CorvaGUIToolkit/ToolTip.h"
#include "CorvaPlayWindow/controller/LiveView/ThermometricData.h"
#include "CorvaPlayWindow/controller/LiveView/ThermometryUnit.h"
#include "CorvaPlayWindow/ui/EventPlayWindow/LiveViewToast.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayWindow.h"
#include "NuvexSDK/EventRecords.h"
#include "NuvexSDK/NuvexSDK.h"
#include "libFoundry/Error.h"
#include "logical/PublicInterface/ICamera.h"

namespace {

constexpr int kPointHitHalf = 5;

// What a press must hit of an outline: the outline, a square around a point,
// a band along a two-point line.
QPolygon HitArea(const QPolygon& outline, bool lineBand)
{
    const int d = kPointHitHalf;
    if (outline.size() == 1) {
        const QPoint p = outline.at(0);
        return QPolygon(QVector<QPoint>{{p.x() - d, p.y() - d}, {p.x() - d, p.y() + d}, {p.x() + d, p.y() + d},
                                        {p.x() + d, p.y() - d}});
    }
    if (lineBand && outline.size() == 2) {
        const QPoint a = outline.at(0);
        const QPoint b = outline.at(1);
        return QPolygon(QVector<QPoint>{{a.x(), a.y() - d}, {a.x(), a.y() + d}, {b.x(), b.y() + d}, {b.x(), b.y() - d}});
    }
    return outline;
}

}  // namespace

// The read-out lines of one measurement, each a value followed by its unit.
QString CStreamPlayWindow::TemperatureText(int iRuleKind, const QString& strUnit, float fAverage, float fMaximum,
                                           float fMinimum, float fDifference, float fCurrent)
{
    const auto line = [&strUnit](const QString& format, float value) {
        return format.arg(QString::number(value)) + strUnit;
    };
    QStringList lines;
    if (iRuleKind == 3) {
        lines << line(tr("Current Temperature:%1"), fCurrent);
    } else {
        lines << line(tr("Average Temperature:%1"), fAverage) << line(tr("Maximum Temperature:%1"), fMaximum)
              << line(tr("Minimum Temperature:%1"), fMinimum);
        if (iRuleKind != 2)
            lines << line(tr("Temperature Difference:%1"), fDifference);
    }
    return lines.join('\n');
}

void CStreamPlayWindow::HideTemperatureTip()
{
    CorvaGUIToolkit::CToolTip::ShowText(QPoint(0, 0), QString(), nullptr);
}

// p is in the live picture's pixels.
void CStreamPlayWindow::ShowTemperatureAt(QPoint p)
{
    const QPoint global = m_pLiveViewWindow->mapToGlobal(p);
    Avlink::TemperatureData data;
    if (m_iPictureWidth > 0 && m_iPictureHeight > 0 &&
        m_pLiveViewController->GetTemperatureData(data, m_iPictureWidth, m_iPictureHeight,
                                                  float(p.x()) / m_iPictureWidth, float(p.y()) / m_iPictureHeight)) {
        const QString unit = CorvaPlayWindow::TemperatureUnitText(data.iUnit, "CStreamPlayWindow");
        if (!data.byValid) {
            HideTemperatureTip();
            return;
        }
        CorvaGUIToolkit::CToolTip::ShowText(
            global,
            TemperatureText(data.iRuleKind, unit, data.fAverageTemperature, data.fMaxTemperature,
                            data.fMinTemperature, data.fTemperatureDiff, data.fCurrentTemperature),
            this);
        return;
    }
    for (auto it = m_mapRealRects.cbegin(); it != m_mapRealRects.cend(); ++it) {
        if (!HitArea(it.value(), true).containsPoint(p, Qt::WindingFill)) {
            HideTemperatureTip();
            continue;
        }
        const CThermometricData::ThermometricRegionStruct region = m_pThermometricData->GetDataByRegionID(it.key());
        if (region.bNoData)
            return;
        static const QString units[] = {QStringLiteral("℃"), QStringLiteral("℉"), QStringLiteral("K")};
        const QString unit = region.iThermometryUnit >= 0 && region.iThermometryUnit <= 2
                                 ? units[region.iThermometryUnit]
                                 : QString();
        CorvaGUIToolkit::CToolTip::ShowText(
            global,
            TemperatureText(region.iRegionKind, unit, region.fAverageTemperature, region.fMaxTemperature,
                            region.fMinTemperature, region.fTemperatureDiff, region.fCurTemperature),
            this);
        return;
    }
}

// Action 32.
void CStreamPlayWindow::ToggleTemperatureDisplay()
{
    if (m_bShowTemperature) {
        CloseRealTemperatureDisplay();
        return;
    }
    if (PreviewCamera()) {
        OpenRealTemperatureDisplay();
        m_bShowTemperature = true;
    }
    m_pLiveViewMenuMgr->SetTemperatureState(true);
}

void CStreamPlayWindow::OpenRealTemperatureDisplay()
{
    m_pLiveViewController->GetLiveViewRealTemperatureCallBackData(m_pThermometricData);
    if (Livecore::CPreviewICamera* preview = m_pLiveViewController->GetPreview())
        preview->OpenShowRegion();
}

void CStreamPlayWindow::SetEnableShowTherData(bool bEnable)
{
    if (!bEnable) {
        CloseRealTemperatureCallbacks();
        return;
    }
    if (PreviewCamera()) {
        OpenRealTemperatureDisplay();
        m_bShowTemperature = true;
    }
}

// Action 31: the manual rules shown or hidden.
void CStreamPlayWindow::ToggleManualThermometryShow()
{
    const bool shown = m_pLiveViewMenuMgr->IsShowManualThermometry();
    m_pLiveViewMenuMgr->SetManualThermoemtryShowState(!shown);
    m_pLiveViewMenuMgr->SetActionEnable(CLiveViewMenuMgr::ActionManualThermometry, !shown);
    m_pOnScreenPtzController->SetManualThermometryType(shown ? -1 : m_iManualThermometryType - 1);
}

void CStreamPlayWindow::OnLiveManualThermometryCheckActionTriggered(
    CLiveViewMenuMgr::ManualThermomrtryActionType enumManualThermometryActionType, bool /*bChecked*/)
{
    if (!m_pLiveManualThermometryData)
        return;
    m_iManualThermometryType = 0;
    const int type = int(enumManualThermometryActionType);
    if (type >= 1 && type <= 3) {
        m_iManualThermometryType = type;
        // Drawing and deleting rules needs the camera's reports of them.
        if (!m_pLiveManualThermometryData->IsReporting())
            m_pLiveViewController->StartCallBack(m_pLiveManualThermometryData);
        m_pOnScreenPtzController->SetWindowPTZState(COnScreenPtzController::WINDOW_PTZ_MANUALTHERMOMETRY, true);
        m_pOnScreenPtzController->SetManualThermometryType(type - 1);
    }
    m_pLiveViewMenuMgr->SetManualThermometryState(m_iManualThermometryType);
    m_pOnScreenPtzController->SetManualThermometryCallBackState(
        m_pLiveManualThermometryData->GetManualThermalCallBackState());
}

void CStreamPlayWindow::OnManualTherData(float fStartX, float fStartY, float fEndX, float fEndY, int iType)
{
    corvane::ICamera* camera = PreviewCamera();
    if (iType == 0 || !m_pLiveManualThermometryData || !camera)
        return;
    if (m_pLiveManualThermometryData->ManualTherData(fStartX, fStartY, fEndX, fEndY, iType, camera))
        return;
    const std::uint32_t code = m_pLiveManualThermometryData->GetSDKErrorCode();
    CLiveViewToast::Show(code == NVX_ERR_MANUALTHERM_LIMIT ? tr("Reach Limited!")
                                                           : tr("Setting Rule failed %1.").arg(code),
                         this);
}

// False when the press ended the window's handling (no data object).
bool CStreamPlayWindow::DeleteRulesAt(QPoint p)
{
    corvane::ICamera* camera = PreviewCamera();
    for (auto it = m_mapLiveManual.cbegin(); it != m_mapLiveManual.cend(); ++it) {
        if (!HitArea(it.value().polygon, false).containsPoint(p, Qt::WindingFill))
            continue;
        if (!m_pLiveManualThermometryData)
            return false;
        if (m_pLiveManualThermometryData->DeleteManualTherData(camera, it.key())) {
            m_pOnScreenPtzController->SetManualTherCancelID(it.key());
        } else {
            CLiveViewToast::Show(tr("Delete Rule failed %1.").arg(m_pLiveManualThermometryData->GetSDKErrorCode()),
                                 this);
        }
    }
    return true;
}

void CStreamPlayWindow::OnManualThermometryRects(QMap<int, CLiveManualThermometryData::LiveManualStruct> mapLiveManual)
{
    if (mapLiveManual.isEmpty())
        return;
    m_mapLiveManual = mapLiveManual;
}

void CStreamPlayWindow::OnManualThermometryData(std::vector<NVX_SDK_MANUAL_THERMOMETRY> vcManualThermometryData)
{
    if (!m_pLiveViewMenuMgr->GetShowManualThermomtryData())
        vcManualThermometryData.clear();
    m_pOnScreenPtzController->GetManualThermometryData(vcManualThermometryData);
    m_pOnScreenPtzController->SetManualThermoemtryShow(m_pLiveViewMenuMgr->GetShowManualThermomtryData());
    m_pOnScreenPtzController->DrawManualThermalRule_RunIn64();
}

void CStreamPlayWindow::OnRealRects(QMap<int, QPolygon> vcPolygons)
{
    for (auto it = vcPolygons.cbegin(); it != vcPolygons.cend(); ++it)
        m_mapRealRects.insert(it.key(), it.value());
}

void CStreamPlayWindow::OnCloseShow()
{
    m_bShowTemperature = false;
}

bool CStreamPlayWindow::DeleteManualTherData(corvane::ICamera* pCamera, NVX_SDK_MANUAL_THERMOMETRY& struLiveManual)
{
    if (!pCamera)
        return false;
    struLiveManual.dwSize = sizeof(struLiveManual);
    struLiveManual.dwChannel = std::uint32_t(pCamera->GetChannelNo());
    struLiveManual.struRuleInfo.byEnable = 0;
    std::uint32_t channel = struLiveManual.dwChannel;
    tagNVX_STD_CONFIG config{};
    config.lpCondBuffer = &channel;
    config.dwCondSize = sizeof(channel);
    config.lpInBuffer = &struLiveManual;
    config.dwInSize = sizeof(struLiveManual);
    if (NVX_SetSTDConfig(pCamera->GetUserID(), NVX_SET_MANUALTHERM, &config))
        return true;
    Foundry::Error::SetLastError({Foundry::Error::kSourceNetSDK, std::int32_t(NVX_GetLastError())});
    return false;
}
