#include "ui/MainWindow/Title/Intelligent/RoadTraffic/VehicleInfoExport.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <iterator>
#include <string>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QDir>
#include <QLineEdit>
#include <QTimer>

#include "CorvaGUIToolkit/FileDialogs.h"
#include "CorvaGUIToolkit/InformationDlg.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "Dataloom/PublicClientController.h"
#include "Featrix/CaptureAbility.h"
#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/VehicleInfoQuery.h"
#include "libFoundry/Error.h"
#include "libFoundry/Log.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/MainWindow/Title/Intelligent/IntelligentHelper.h"
#include "ui/Public/PublicWidget/CSVParser.h"

namespace Corvane {

namespace {

constexpr const char* kVehicleInfoLogger = "Tolvar";
// The page's texts keep the page's translation context.
constexpr const char* kPageContext = "Corvane::CRoadTrafficDlg";
constexpr int kVehicleDetection = 27;
constexpr int kLongestPath = 218;
constexpr int kDefaultSilenceBoundMs = 30000;

const char* const kCountryKeys[] = {
    QT_TRANSLATE_NOOP("QObject", "Unknown"),
    QT_TRANSLATE_NOOP("QObject", "Czech Republic"),
    QT_TRANSLATE_NOOP("QObject", "France"),
    QT_TRANSLATE_NOOP("QObject", "Germany"),
    QT_TRANSLATE_NOOP("QObject", "Spain"),
    QT_TRANSLATE_NOOP("QObject", "Italy"),
    QT_TRANSLATE_NOOP("QObject", "Netherlands"),
    QT_TRANSLATE_NOOP("QObject", "Poland"),
    QT_TRANSLATE_NOOP("QObject", "Slovakia"),
    QT_TRANSLATE_NOOP("QObject", "Belorussia"),
    QT_TRANSLATE_NOOP("QObject", "Moldova"),
    QT_TRANSLATE_NOOP("QObject", "Russia"),
    QT_TRANSLATE_NOOP("QObject", "Ukraine"),
    QT_TRANSLATE_NOOP("QObject", "Belgium"),
    QT_TRANSLATE_NOOP("QObject", "Bulgaria"),
    QT_TRANSLATE_NOOP("QObject", "Denmark"),
    QT_TRANSLATE_NOOP("QObject", "Finland"),
    QT_TRANSLATE_NOOP("QObject", "Great Britain"),
    QT_TRANSLATE_NOOP("QObject", "Greece"),
    QT_TRANSLATE_NOOP("QObject", "Croatia"),
    QT_TRANSLATE_NOOP("QObject", "Hungary"),
    QT_TRANSLATE_NOOP("QObject", "Israel"),
    QT_TRANSLATE_NOOP("QObject", "Luxembourg"),
    QT_TRANSLATE_NOOP("QObject", "Macedonia"),
    QT_TRANSLATE_NOOP("QObject", "Norway"),
    QT_TRANSLATE_NOOP("QObject", "Portugal"),
    QT_TRANSLATE_NOOP("QObject", "Romania"),
    QT_TRANSLATE_NOOP("QObject", "Serbia"),
    QT_TRANSLATE_NOOP("QObject", "Azerbaijan"),
    QT_TRANSLATE_NOOP("QObject", "Georgia"),
    QT_TRANSLATE_NOOP("QObject", "Kazakhstan"),
    QT_TRANSLATE_NOOP("QObject", "Lithuania"),
    QT_TRANSLATE_NOOP("QObject", "Turkmenistan"),
    QT_TRANSLATE_NOOP("QObject", "Uzbekistan"),
    QT_TRANSLATE_NOOP("QObject", "Latvia"),
    QT_TRANSLATE_NOOP("QObject", "Estonia"),
    QT_TRANSLATE_NOOP("QObject", "Albania"),
    QT_TRANSLATE_NOOP("QObject", "Austria"),
    QT_TRANSLATE_NOOP("QObject", "Bosnia and Herzegovina"),
    QT_TRANSLATE_NOOP("QObject", "Ireland"),
    QT_TRANSLATE_NOOP("QObject", "Iceland"),
    QT_TRANSLATE_NOOP("QObject", "Vatican"),
    QT_TRANSLATE_NOOP("QObject", "Malta"),
    QT_TRANSLATE_NOOP("QObject", "Sweden"),
    QT_TRANSLATE_NOOP("QObject", "Switzerland"),
    QT_TRANSLATE_NOOP("QObject", "Cyprus"),
    QT_TRANSLATE_NOOP("QObject", "Turkey"),
    QT_TRANSLATE_NOOP("QObject", "Slovenia"),
    QT_TRANSLATE_NOOP("QObject", "Montenegro"),
    QT_TRANSLATE_NOOP("QObject", "Kosovo"),
    QT_TRANSLATE_NOOP("QObject", "Andorra"),
    QT_TRANSLATE_NOOP("QObject", "Armenia"),
    QT_TRANSLATE_NOOP("QObject", "Monaco"),
    QT_TRANSLATE_NOOP("QObject", "Liechtenstein"),
    QT_TRANSLATE_NOOP("QObject", "San Marino"),
};
constexpr int kUnknownCountry = 254;
constexpr int kAllCountries = 255;

QString PageText(const char* text)
{
    return QCoreApplication::translate(kPageContext, text);
}

// A device text field: up to its zero byte, never past the field's end.
template <std::size_t N>
QString FieldText(const char (&field)[N])
{
    return CorvaGUIToolkit::ConvertToUnicode(std::string(field, strnlen(field, N)));
}

corvane::ICamera* FindCamera(int cameraID)
{
    auto* controller = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    return controller && cameraID >= 0 ? controller->GetICameraByID(static_cast<unsigned int>(cameraID)) : nullptr;
}

// A camera row: the tree's groups are top-level rows.
bool IsCamera(const QModelIndex& index)
{
    return index.isValid() && index.parent().isValid();
}

}  // namespace

void VehicleInformationCallBack(std::uint32_t type, void* buffer, std::uint32_t length, void* userData)
{
    if (!buffer || !userData)
        return;
    auto* exporter = static_cast<CVehicleInfoExport*>(userData);
    if (type == NVX_REMOTECONFIG_DATA) {
        // A short buffer is not a record: reading a whole one would run past it.
        if (length < sizeof(NVX_VEHICLE_INFO_CFG)) {
            FOUNDRY_LOG_WARN(kVehicleInfoLogger, "Vehicle information record of %u bytes dropped.", length);
        } else {
            NVX_VEHICLE_INFO_CFG record{};
            std::memcpy(&record, buffer, sizeof record);
            exporter->SaveToMemory(record);
        }
        exporter->SetProcessedFlag(true);
    } else if (type == NVX_REMOTECONFIG_STATUS && length >= sizeof(std::uint32_t)) {
        std::uint32_t status = 0;
        std::memcpy(&status, buffer, sizeof status);
        if (status == NVX_VEHICLE_INFO_FAILED) {
            exporter->EmitCallBackResultSignal(static_cast<int>(status));
            exporter->SetProcessedFlag(false);
        } else if (status == NVX_VEHICLE_INFO_FINISHED) {
            exporter->EmitCallBackResultSignal(static_cast<int>(status));
        }
    }
}

CVehicleInfoExport::CVehicleInfoExport(const VehicleInfoExportWidgets& widgets)
    : QObject(widgets.pPage), m_widgets(widgets),
      m_struVehicleInfoResultCap(std::make_unique<Featrix::VehicleInfoResultCap>(std::string())),
      m_pSilenceTimer(new QTimer(this))
{
    m_pSilenceTimer->setInterval(kDefaultSilenceBoundMs);
    connect(m_pSilenceTimer, &QTimer::timeout, this, &CVehicleInfoExport::OnSilenceTick);
    connect(this, &CVehicleInfoExport::SignalCallBackResult, this, &CVehicleInfoExport::OnCallBackResult);
    connect(m_widgets.pSnapshotType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CVehicleInfoExport::OnSnapshotTypeChanged);
    connect(m_widgets.pCameraTree, &QAbstractItemView::clicked, this, &CVehicleInfoExport::OnClickTreeItem);
    connect(m_widgets.pBtnExportInformation, &QAbstractButton::clicked, this,
            &CVehicleInfoExport::OnExportVehicleInformation);
    OnSnapshotTypeChanged(m_widgets.pSnapshotType->currentIndex());
}

CVehicleInfoExport::~CVehicleInfoExport()
{
    StopCallBack();
}

QString CVehicleInfoExport::GetDirection(int code)
{
    switch (code) {
        case 0:
        case 8:
            return QObject::tr("Unknown");
        case 1:
            return QObject::tr("Reverse");
        case 2:
            return QObject::tr("Forward");
        default:
            return QString();
    }
}

QString CVehicleInfoExport::GetCountryName(int code)
{
    if (code >= 0 && code < static_cast<int>(std::size(kCountryKeys)))
        return QObject::tr(kCountryKeys[code]);
    if (code == kUnknownCountry)
        return QObject::tr("Unknown");
    if (code == kAllCountries)
        return QObject::tr("all");
    return QString();
}

QString CVehicleInfoExport::GetMatchResult(int code)
{
    switch (code) {
        case 1:
            return PageText("Whitelist");
        case 2:
            return PageText("Blacklist");
        case 3:
            return PageText("other");
        default:
            return QString();
    }
}

QStringList CVehicleInfoExport::listdaStructConvertToStringList(const NVX_VEHICLE_INFO_CFG& record)
{
    const long captured = IntelligentHelper::DVRTime2TimeT(record.struCaptureTime);
    return {QString::number(record.dwIndex),
            FieldText(record.sCameraNo),
            QStringLiteral("'") + FieldText(record.sDevNo),
            FieldText(record.sLicense),
            QString::fromStdString(IntelligentHelper::StdTimeToSimpStr(captured)),
            GetCountryName(record.byCountry),
            QString::number(record.byLane),
            GetDirection(record.byDirection),
            QString::number(record.byValidity) + QStringLiteral("%"),
            GetMatchResult(record.byMatchResult)};
}

QString CVehicleInfoExport::SetExcelFileName() const
{
    const QString format = QStringLiteral("yyyyMMddHHmmss");
    return m_widgets.pStartTime->dateTime().toString(format) + QStringLiteral("-") +
           m_widgets.pEndTime->dateTime().toString(format);
}

void CVehicleInfoExport::SetSilenceBound(int milliseconds)
{
    m_pSilenceTimer->setInterval(milliseconds);
}

void CVehicleInfoExport::OnSnapshotTypeChanged(int iIndex)
{
    if (iIndex == -1)
        return;
    m_bVehicleDetectionType = m_widgets.pSnapshotType->itemData(iIndex).toInt() == kVehicleDetection;
    UpdateButton();
}

void CVehicleInfoExport::OnClickTreeItem(const QModelIndex& miIndex)
{
    if (!IsCamera(miIndex))
        return;
    const corvane::ICamera* camera = FindCamera(miIndex.data(CorvaGUIToolkit::CameraIDRole).toInt());
    if (!camera)
        return;
    const int login = camera->GetUserID();
    Featrix::BasicCapability basic{std::string()};
    Featrix::CapabilityError error;
    if (!Featrix::BasicCapability::GetBasicCapability(basic, error, login)) {
        FOUNDRY_LOG_WARN(kVehicleInfoLogger, "Failed to GetBasicCapability, error code: %d", error.iCode);
        return;
    }
    m_bSupportVehicleInfo = basic.bVehicleInfo;
    UpdateButton();
    Featrix::CapabilityError capError;
    if (!Featrix::VehicleInfoResultCap::GetVehicleInfoResultCapAbility(*m_struVehicleInfoResultCap, capError, login,
                                                                       0)) {
        FOUNDRY_LOG_WARN(kVehicleInfoLogger, "Failed to GetVehicleInfoResultCapAbility, error code: %d",
                         capError.iCode);
    }
}

void CVehicleInfoExport::UpdateButton()
{
    m_widgets.pBtnExportInformation->setVisible(m_bVehicleDetectionType && m_bSupportVehicleInfo);
}

void CVehicleInfoExport::OnExportVehicleInformation()
{
    const QModelIndex current = m_widgets.pCameraTree->currentIndex();
    if (!IsCamera(current)) {
        ShowNotice(PageText("Please select a camera."));
        return;
    }
    m_iCameraID = current.data(CorvaGUIToolkit::CameraIDRole).toInt();
    const corvane::ICamera* camera = FindCamera(m_iCameraID);
    if (!camera)
        return;
    const QString chosen = CorvaGUIToolkit::FileDialogs::GetSaveFileName(
        m_widgets.pPage, PageText("Export Vehicle Data"), SetExcelFileName(), QStringLiteral("Excel File (*.xlsx)"));
    m_strExcelFileName = QDir::toNativeSeparators(chosen);
    if (m_strExcelFileName.isEmpty())
        return;
    if (m_strExcelFileName.size() > kLongestPath) {
        ShowNotice(PageText("Exporting failed.") + PageText("The file path should be less than 219 characters."));
        return;
    }
    StartCallBack(camera);
}

bool CVehicleInfoExport::StartCallBack(const corvane::ICamera* camera)
{
    if (!camera)
        return false;
    // The old query ends before its records are dropped: none of it arrives later.
    StopCallBack();
    NVX_VEHICLE_INFO_COND condition{};
    condition.dwSize = sizeof condition;
    if (!GetConditionStruct(condition))
        return false;
    condition.dwChannel = static_cast<std::uint32_t>(camera->GetChannelNo());
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_vecVehicleInfo.clear();
    }
    m_bProcessedFlag = false;
    m_bCut = false;
    m_nAnswers = 0;
    m_nAnswersAtTick = 0;
    ++m_nQuery;
    const int handle = NVX_StartRemoteConfig(camera->GetUserID(), NVX_GET_VEHICLE_INFO, &condition, sizeof condition,
                                             &VehicleInformationCallBack, this);
    if (handle < 0) {
        const std::uint32_t code = NVX_GetLastError();
        Foundry::Error::SetLastError({Foundry::Error::kSourceNetSDK, static_cast<std::int32_t>(code)});
        FOUNDRY_LOG_WARN(kVehicleInfoLogger, "Failed to start the vehicle information query, error code: %u", code);
        return false;
    }
    m_lRemoteConfigHandle = handle;
    m_pSilenceTimer->start();
    return true;
}

bool CVehicleInfoExport::StopCallBack()
{
    m_pSilenceTimer->stop();
    if (m_lRemoteConfigHandle == -1)
        return false;
    NVX_StopRemoteConfig(static_cast<int>(m_lRemoteConfigHandle));
    m_lRemoteConfigHandle = -1;
    return true;
}

bool CVehicleInfoExport::GetConditionStruct(NVX_VEHICLE_INFO_COND& condition) const
{
    const QDateTime start = m_widgets.pStartTime->dateTime();
    const QDateTime end = m_widgets.pEndTime->dateTime();
    if (start >= end) {
        ShowNotice(PageText("The start time can't be later than or equal to end time."));
        return false;
    }
    condition.struStartTime = IntelligentHelper::TimeT2DVRTime(static_cast<long>(start.toSecsSinceEpoch()));
    condition.struEndTime = IntelligentHelper::TimeT2DVRTime(static_cast<long>(end.toSecsSinceEpoch()));
    const std::string plate = CorvaGUIToolkit::ConvertFromUnicode(m_widgets.pPlate->text());
    std::memcpy(condition.sLicense, plate.data(), std::min(plate.size(), sizeof condition.sLicense));
    condition.byFlag = NVX_VEHICLE_INFO_ALL;
    return true;
}

void CVehicleInfoExport::SaveToMemory(const NVX_VEHICLE_INFO_CFG& record)
{
    ++m_nAnswers;
    if (record.dwSize == 0)
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_vecVehicleInfo.size() < kMostRecords) {
            m_vecVehicleInfo.push_back(record);
            return;
        }
    }
    // Outside the lock: on the GUI thread the end writes the file at once.
    if (!m_bCut.exchange(true)) {
        FOUNDRY_LOG_WARN(kVehicleInfoLogger, "The vehicle information export was cut at %zu records.", kMostRecords);
        emit SignalCallBackResult(static_cast<int>(NVX_VEHICLE_INFO_FINISHED), m_nQuery.load());
    }
}

void CVehicleInfoExport::SetProcessedFlag(bool processed)
{
    m_bProcessedFlag = processed;
}

void CVehicleInfoExport::EmitCallBackResultSignal(int iState)
{
    ++m_nAnswers;
    emit SignalCallBackResult(iState, m_nQuery.load());
}

void CVehicleInfoExport::OnCallBackResult(int iState, quint64 query)
{
    if (query != m_nQuery.load() || m_lRemoteConfigHandle == -1)
        return;
    if (iState == static_cast<int>(NVX_VEHICLE_INFO_FAILED)) {
        StopCallBack();
        ShowNotice(PageText("Export failed."));
    } else if (iState == static_cast<int>(NVX_VEHICLE_INFO_FINISHED)) {
        StopCallBack();
        if (m_bProcessedFlag)
            ExportExcel();
        else
            ShowNotice(PageText("No data is returned."));
    }
}

void CVehicleInfoExport::OnSilenceTick()
{
    const quint64 answers = m_nAnswers.load();
    if (answers != m_nAnswersAtTick) {
        m_nAnswersAtTick = answers;
        return;
    }
    FOUNDRY_LOG_WARN(kVehicleInfoLogger, "The device stopped answering the vehicle information query.");
    StopCallBack();
    ShowNotice(PageText("Export failed."));
}

void CVehicleInfoExport::ExportExcel()
{
    bool empty = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        empty = m_vecVehicleInfo.empty();
    }
    if (!empty)
        WriteVehicleToExcel();
}

void CVehicleInfoExport::WriteVehicleToExcel()
{
    CCSVParser writer(m_widgets.pPage);
    if (!writer.OpenFile(m_strExcelFileName)) {
        ShowNotice(PageText("File has opened, please close it first and try again."));
        return;
    }
    writer.AppendLine({PageText("Index"), PageText("Camera"), PageText("Device No."), PageText("License Plate Number"),
                       PageText("Capture Time"), PageText("Country"), PageText("Lane"), PageText("Direction"),
                       PageText("Validity"), PageText("Matching Result")});
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const NVX_VEHICLE_INFO_CFG& record : m_vecVehicleInfo)
            writer.AppendDeviceLine(listdaStructConvertToStringList(record));
    }
    // A write that fails (disk full, folder gone) must not be reported as done.
    // Emitted on the pool worker, which has ended when the write returns.
    std::atomic<bool> written{false};
    connect(
        &writer, &CCSVParser::SignalWriteOver, this, [&written](int result) { written = result == 1; },
        Qt::DirectConnection);
    writer.WriteCSVFileWithChase();
    writer.CloseFile();
    ShowNotice(written ? PageText("Export completed.") : PageText("Export failed."));
}

void CVehicleInfoExport::ShowNotice(const QString& text) const
{
    CorvaGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(text, m_widgets.pPage, false, false, false);
}

}  // namespace Corvane
