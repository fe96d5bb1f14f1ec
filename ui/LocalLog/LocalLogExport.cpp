#include "ui/LocalLog/LocalLogExport.h"

#include <QAbstractButton>
#include <QDateTimeEdit>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QLabel>
#include <QtConcurrent>

#include "CorvaGUIToolkit/ChaseDialog.h"
#include "CorvaGUIToolkit/InformationDlg.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TextFit.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/TreeViewItem.h"
#include "CorvaGUIToolkit/TreeViewModel.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "Dataloom/SystemStatusMonitor.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/ICamera.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "ui/LocalLog/ClientLog/ExportPictureThread.h"
#include "ui/LocalLog/ClientLog/LogWriteWithPictureThread.h"
#include "ui/LocalLog/ClientLog/StoragePicture.h"
#include "ui/LocalLog/FCAlarmPictureWidget.h"
#include "ui/LocalLog/FcLogFile.h"
#include "ui/LocalLog/FcLogRoles.h"
#include "ui/LocalLog/FcLogSearchObject.h"
#include "ui/LocalLog/LoadLocalLogDialog.h"
#include "ui/LocalLog/LogBackup.h"
#include "ui/LocalLog/PictureExportRun.h"
#include "ui/LocalLog/LogUsers.h"
#include "ui/MainWindow/MainWindowManager.h"
#include "ui/Public/ClientObjects.h"
#include "ui/Public/PublicWidget/FilterTreeViewEx.h"
#include "ui/Public/PublicWidget/MutiPageWidget.h"
#include "ui/Public/PublicWidget/MutiPageWidgetEx.h"
#include "ui/Public/WaitAnimation.h"
#include "ui_LocalLogExport.h"

static void InitLocalLogExportResources()
{
    Q_INIT_RESOURCE(LocalLog);
}

namespace Corvane {

namespace {

namespace Roles = FcLog;

const char kExportExpandIcon[] = ":/Corvane/Icon/Images/Public/Icon/AdvancedExpand.png";
const char kExportShrinkIcon[] = ":/Corvane/Icon/Images/Public/Icon/AdvancedShrink.png";
constexpr std::int32_t kExportLogSearchLog = 1300;
constexpr std::int32_t kExportLogBackupLog = 1400;
constexpr int kExportFaceCaptureChoice = 1;
constexpr std::int32_t kExportFaceCapture = 100101;
constexpr std::int32_t kExportFaceComparison = 100103;
constexpr int kExportTextLimits[] = {64, 32, 128};

const char* const kExportColumnHeaders[] = {
    "",
    QT_TRANSLATE_NOOP("CLocalLogExport", "Alarm Picture"),
    QT_TRANSLATE_NOOP("CLocalLogExport", "Device IP"),
    QT_TRANSLATE_NOOP("CLocalLogExport", "Device Name"),
    QT_TRANSLATE_NOOP("CLocalLogExport", "Alarm Time"),
    QT_TRANSLATE_NOOP("CLocalLogExport", "Alarm Type"),
    QT_TRANSLATE_NOOP("CLocalLogExport", "Detail"),
};

void ExportWriteOperationLog(std::int32_t type)
{
    if (CPublicClientController* controller = PublicController())
        controller->WriteOtherLog(type);
}

bool ExportEndsWith(const QString& path, const char* suffix)
{
    return path.endsWith(QLatin1String(suffix), Qt::CaseInsensitive);
}

CFCAlarmPictureWidget* ExportFindPictureWindow(QWidget* fallbackParent)
{
    QWidget* main = CorvaGUIToolkit::CUiSingleton<CMainWindowManager>::Instance()->GetMainWidow();
    CFCAlarmPictureWidget* window = main ? main->findChild<CFCAlarmPictureWidget*>() : nullptr;
    if (!window)
        window = fallbackParent->findChild<CFCAlarmPictureWidget*>();
    return window ? window : new CFCAlarmPictureWidget(fallbackParent);
}

// The form's 100 and 200 pixel widths cut captions, buttons and the times
// in the client's font: each takes the width its text needs.
void FitConditionsToText(QFrame& conditions)
{
    for (QWidget* field : conditions.findChildren<QWidget*>()) {
        const auto* button = qobject_cast<QAbstractButton*>(field);
        if (qobject_cast<QLabel*>(field) || qobject_cast<QDateTimeEdit*>(field) || (button && !button->text().isEmpty()))
            CorvaGUIToolkit::WidenToSizeHint(*field);
    }
}

}  // namespace

CLocalLogExport::CLocalLogExport(QWidget* parent, bool bExport)
    : QFrame(parent), m_pUi(std::make_unique<Ui_CLocalLogExportClass>()), m_bExport(bExport)
{
    InitLocalLogExportResources();
    m_pUi->setupUi(this);
    InitFrame();
    m_pUi->pClientLogWidget->GetTreeView()->setStyleSheet(
        QStringLiteral("QTreeView::item {min-height:100px;max-height:100px;}"));
}

CLocalLogExport::~CLocalLogExport() = default;

CFcLogSearchObject* CLocalLogExport::GetSearchObject() const
{
    return m_pSearchObject;
}

void CLocalLogExport::InitFrame()
{
    CMutiPageWidgetEx* table = m_pUi->pClientLogWidget;
    table->SetFilterWidgetShow(false);
    connect(table, &CMutiPageWidgetEx::SignalFilterWithKeyWords, this, &CLocalLogExport::OnClientFilterWithKeyWords);
    connect(table, &CMutiPageWidgetEx::SignalClearFilter, this, &CLocalLogExport::OnClientClearFilter);

    m_pUi->m_pDateStopTime->setTime(QTime(23, 59, 59));
    m_pUi->m_pComBoxAlarmType->addItem(tr("Face Capture"), kExportFaceCaptureChoice);
    m_pUi->m_pComBoxAlarmType->addItem(tr("Face Picture Comparison Alarm"), 2);
    m_pUi->m_pComBoxAlarmType->setCurrentIndex(0);

    FitConditionsToText(*m_pUi->frame);
    SetAdvancedVisible(false);
    m_pUi->m_pLblInfo->setFocus();
    // Texts are cut where the alarm log's own fields end.
    QLineEdit* const edits[] = {m_pUi->m_pLineEditDeviceIP, m_pUi->m_pLineEditDeviceName, m_pUi->m_pLineEditDetail};
    for (int i = 0; i < 3; ++i)
        edits[i]->setMaxLength(kExportTextLimits[i]);

    m_pSearchObject = new CFcLogSearchObject(this);
    connect(m_pSearchObject, &CLogSearchObject::SignalOver, this, &CLocalLogExport::OnProcessClientLog);
    connect(m_pSearchObject, &CLogSearchObject::SignalSearchError, this, &CLocalLogExport::OnSetErrorMsgToView);
    if (auto* monitor = CorvaGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::ExistingInstance())
        connect(monitor, &CSystemStatusMonitor::SignalMemoryNotEnough, this, &CLocalLogExport::OnMemoryNotEnough);
    connect(table->GetTreeView(), &CorvaGUIToolkit::CTableView::SignalClicked, this,
            [this](const QModelIndex& index, CorvaGUIToolkit::CItemDataRole) { OnClickAction(index); });

    connect(m_pUi->pPicStoreBtn, &QAbstractButton::clicked, this, &CLocalLogExport::OnExportCheckedClicked);
    connect(m_pUi->m_pBtnReset, &QAbstractButton::clicked, this, &CLocalLogExport::OnResetBtnClicked);
    connect(m_pUi->m_pBtnSearch, &QAbstractButton::clicked, this, &CLocalLogExport::on_pSearchBtn_clicked);
    connect(m_pUi->m_pBtnMoreInfo, &QAbstractButton::clicked, this, &CLocalLogExport::OnAdvancedClicked);
    connect(m_pUi->m_pBtnImport, &QAbstractButton::clicked, this, &CLocalLogExport::OnImportBtnClicked);
    connect(m_pUi->pBackupBtn, &QAbstractButton::clicked, this, &CLocalLogExport::OnExportAllBtnClicked);
    m_pUi->m_pBtnImport->setVisible(!m_bExport);
    m_pUi->pBackupBtn->setVisible(m_bExport);
    m_pUi->pPicStoreBtn->setVisible(m_bExport);
    InitModel();
}

void CLocalLogExport::InitModel()
{
    m_pModel = new CorvaGUIToolkit::CTreeViewModel(this);
    m_pModel->SetColumnCount(Roles::ColumnCount);
    m_pModel->setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    m_pModel->setHeaderData(0, Qt::Horizontal, true, CorvaGUIToolkit::HeaderCheckableRole);
    for (int column = 1; column < Roles::ColumnCount; ++column) {
        m_pModel->setHeaderData(column, Qt::Horizontal, tr(kExportColumnHeaders[column]), Qt::DisplayRole);
        m_pModel->setHeaderData(column, Qt::Horizontal, int(Qt::AlignCenter), Qt::TextAlignmentRole);
    }
    if (!m_bExport)
        m_pUi->pClientLogWidget->GetTreeView()->HideColumns({0});
    m_pUi->pClientLogWidget->SetBaseInformation(m_pModel, Roles::DeviceIPColumn, Roles::AlarmTimeColumn);
}

void CLocalLogExport::SetAdvancedVisible(bool visible)
{
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_pUi->m_pLabelDeviceIP, m_pUi->m_pLineEditDeviceIP, m_pUi->m_pLabelDeviceName,
             m_pUi->m_pLineEditDeviceName, m_pUi->m_pLabelDetail, m_pUi->m_pLineEditDetail, m_pUi->m_pBtnReset})
        widget->setVisible(visible);
    m_pUi->m_pBtnMoreInfo->setIcon(QIcon(QString::fromLatin1(visible ? kExportShrinkIcon : kExportExpandIcon)));
    m_bAdvanced = visible;
}

void CLocalLogExport::OnAdvancedClicked()
{
    SetAdvancedVisible(!m_bAdvanced);
}

void CLocalLogExport::OnResetBtnClicked()
{
    m_pUi->m_pLineEditDeviceIP->clear();
    m_pUi->m_pLineEditDeviceName->clear();
    m_pUi->m_pLineEditDetail->clear();
}

void CLocalLogExport::ShowNotice(const QString& text)
{
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        text, this, false, false, false);
}

bool CLocalLogExport::FindDeviceGUID(const QString& address, std::string& guid)
{
    const std::string wanted = CorvaGUIToolkit::ConvertFromUnicode(address);
    corvane::IAbstractMarbDeviceManager* manager =
        Foundry::CSingleton<corvane::CInterfaceSet>::Instance()->GetIAbstractMarbDeviceManager();
    std::vector<corvane::AbstractMarbDeviceStruct> devices;
    if (!manager || !manager->GetAllAbstractDeviceStructs(devices))
        return false;
    bool found = false;
    for (const corvane::AbstractMarbDeviceStruct& device : devices) {
        if (device.LoginParam.Address == wanted) {
            guid = device.DeviceGUID;
            found = true;
        }
    }
    return found;
}

void CLocalLogExport::on_pSearchBtn_clicked()
{
    const QDateTime start = m_pUi->m_pDateStartTime->dateTime();
    const QDateTime stop = m_pUi->m_pDateStopTime->dateTime();
    if (stop < start) {
        ShowNotice(QObject::tr("The start time should be earlier than  end time."));
        return;
    }
    if (start.addMonths(1) < stop) {
        ShowNotice(QObject::tr("Only support the log query within one month period."));
        return;
    }
    if (!m_bExport) {
        OnClientFilterWithKeyWords();
        return;
    }
    m_lstRows.clear();
    m_pUi->pClientLogWidget->ClearAllItems();

    std::string deviceGUID;
    const QString address = m_pUi->m_pLineEditDeviceIP->text().trimmed();
    if (!address.isEmpty() && !FindDeviceGUID(address, deviceGUID)) {
        ShowNotice(tr("There is no available results."));
        return;
    }
    CorvaGUIToolkit::CChaseDialog chase(this, QString::fromLatin1(kWaitAnimationPath), tr("Processing..."), true);
    connect(&chase, &CorvaGUIToolkit::CChaseDialog::SignalCancel, this, &CLocalLogExport::OnMemoryNotEnough);
    connect(this, &CLocalLogExport::SignalStopChase, &chase, &CorvaGUIToolkit::CChaseDialog::OnImmediatelyStopChase);

    std::vector<unsigned int> users;
    GetValidUserID(users);
    const bool capture = m_pUi->m_pComBoxAlarmType->currentData().toInt() == kExportFaceCaptureChoice;
    const auto type = corvane::Alarm::AlarmType(capture ? kExportFaceCapture : kExportFaceComparison);
    if (m_pSearchObject->StartSearchLog(long(start.toSecsSinceEpoch()), long(stop.toSecsSinceEpoch()), users, type,
                                        deviceGUID,
                                        CorvaGUIToolkit::ConvertFromUnicode(m_pUi->m_pLineEditDeviceName->text()),
                                        CorvaGUIToolkit::ConvertFromUnicode(m_pUi->m_pLineEditDetail->text())))
        chase.exec();
    ExportWriteOperationLog(kExportLogSearchLog);
}

void CLocalLogExport::GetValidUserID(std::vector<unsigned int>& vsUserIDs)
{
    const std::vector<unsigned int> searchable = SearchableUserIDs();
    vsUserIDs.insert(vsUserIDs.end(), searchable.begin(), searchable.end());
}

// Each column but the check boxes' as wide as its header and the rows on the page need.
static void FitFcLogColumns(CMutiPageWidgetEx& table)
{
    for (int column = Roles::PictureColumn; column < Roles::ColumnCount; ++column)
        table.GetTreeView()->resizeColumnToContents(column);
}

void CLocalLogExport::OnProcessClientLog(bool bOutofMax)
{
    m_pSearchObject->GetLogSearchData(m_lstRows);
    CPublicClientController* controller = PublicController();
    for (CorvaGUIToolkit::CTreeViewItem* row : m_lstRows) {
        const uint cameraID = row->Data(CorvaGUIToolkit::CameraIDRole, Roles::DeviceIPColumn).toUInt();
        corvane::ICamera* camera = controller ? controller->GetICameraByID(cameraID) : nullptr;
        if (camera) {
            row->SetData(CorvaGUIToolkit::ConvertToUnicode(camera->GetLoginParam().Address), Qt::DisplayRole,
                         Roles::DeviceIPColumn);
        }
    }
    m_pUi->pClientLogWidget->AddTopLevelItems(m_lstRows);
    FitFcLogColumns(*m_pUi->pClientLogWidget);
    emit SignalStopChase();
    if (bOutofMax)
        ShowNotice(tr("Log Num outofMax."));
}

void CLocalLogExport::OnSetErrorMsgToView()
{
    m_lstRows.clear();
    m_pUi->pClientLogWidget->AddTopLevelItems(m_lstRows);
    ShowNotice(tr("There is no available results."));
    emit SignalStopChase();
}

void CLocalLogExport::OnMemoryNotEnough()
{
    if (m_pSearchObject)
        m_pSearchObject->StopSearchLog();
    emit SignalStopChase();
}

void CLocalLogExport::OnClientFilterWithKeyWords()
{
    std::vector<QStringList> keys(Roles::ColumnCount);
    keys[Roles::CheckColumn] << QString();
    keys[Roles::PictureColumn] << QString();
    keys[Roles::DeviceIPColumn] << m_pUi->m_pLineEditDeviceIP->text();
    keys[Roles::DeviceNameColumn] << m_pUi->m_pLineEditDeviceName->text();
    keys[Roles::AlarmTimeColumn] << m_pUi->m_pDateStartTime->text() << m_pUi->m_pDateStopTime->text();
    keys[Roles::AlarmTypeColumn] << m_pUi->m_pComBoxAlarmType->currentText();
    keys[Roles::DetailColumn] << m_pUi->m_pLineEditDetail->text();
    CMutiPageWidgetEx* table = m_pUi->pClientLogWidget;
    table->SetCompareFilterCol(Roles::AlarmTimeColumn);
    table->SetFilterKeysType(FilterKeysType(2));
    table->FilterWithKeyWords(keys);
}

void CLocalLogExport::OnClientClearFilter()
{
    m_pUi->pClientLogWidget->RestoreData();
}

void CLocalLogExport::ChooseBackupFile()
{
    CLogBackup backup(this);
    backup.SetTitle(tr("Export"));
    backup.SetConfirmBtnText(tr("OK"));
    connect(&backup, &CLogBackup::SignalAccepted, this, &CLocalLogExport::OnBackUp);
    backup.exec();
}

void CLocalLogExport::OnExportAllBtnClicked()
{
    if (m_pUi->pClientLogWidget->GetTreeView()->TopLevelItemCount() == 0) {
        ShowNotice(tr("No log to backup."));
        return;
    }
    m_bCheckedOnly = false;
    ChooseBackupFile();
}

void CLocalLogExport::OnExportCheckedClicked()
{
    bool anyChecked = false;
    for (int row = 0; row < m_pModel->rowCount() && !anyChecked; ++row)
        anyChecked = m_pModel->index(row, Roles::CheckColumn).data(Qt::CheckStateRole).toInt() == Qt::Checked;
    if (!anyChecked) {
        CorvaGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(tr("Select an item."), this);
        return;
    }
    m_bCheckedOnly = true;
    ChooseBackupFile();
}

void CLocalLogExport::OnBackUp(const QString& strXmlName)
{
    if (strXmlName.isEmpty())
        return;
    if (!ExportEndsWith(strXmlName, ".xml") && !ExportEndsWith(strXmlName, ".csv")) {
        CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInfoAtRightBottomANDAddEvent(
            tr("The format is not supported."), this);
        return;
    }
    CorvaGUIToolkit::CChaseDialog chase(this, QString::fromLatin1(kWaitAnimationPath), tr("Writing..."), false);
    connect(this, &CLocalLogExport::SignalStopChase, &chase, &CorvaGUIToolkit::CChaseDialog::OnImmediatelyStopChase);
    CLogWriteWithPictureThread writer;
    writer.m_strFilePath = strXmlName;
    writer.m_pSourceModel = m_pUi->pClientLogWidget->GetTreeView()->GetBackupModel();
    writer.m_bWriteCSV = ExportEndsWith(strXmlName, ".csv");
    writer.m_bSelectedOnly = m_bCheckedOnly;
    connect(&writer, &CLogWriteWithPictureThread::SignalSendWriteOver, this, &CLocalLogExport::OnWriteOver);
    writer.start(QThread::InheritPriority);
    if (writer.isRunning())
        chase.exec();
    ExportWriteOperationLog(kExportLogBackupLog);
    // The writer's end may still be queued: it reports before the writer goes.
    writer.wait();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void CLocalLogExport::OnWriteOver(int iResult)
{
    emit SignalStopChase();
    switch (iResult) {
        case 1:
            ShowNotice(tr("Export successful."));
            break;
        case 0:
            ShowNotice(tr("Open file failed!"));
            break;
        case 2:
            ShowNotice(tr("Export failed!"));
            break;
        default:
            ShowNotice(tr("Unknown error."));
            break;
    }
}

void CLocalLogExport::OnBackOver()
{
    OnWriteOver(1);
}

void CLocalLogExport::OnExportPicBtnClicked()
{
    bool anyPicture = false;
    for (int row = 0; row < m_pModel->rowCount() && !anyPicture; ++row) {
        const bool checked = m_pModel->index(row, Roles::CheckColumn).data(Qt::CheckStateRole).toInt() == Qt::Checked;
        anyPicture = checked &&
                     !m_pModel->index(row, Roles::PictureColumn).data(CorvaGUIToolkit::PictureUrlRole).toString().isEmpty();
    }
    ExportCheckedPictures(this, anyPicture, m_pModel, &CLocalLogExport::OnDownloadOver);
}

void CLocalLogExport::OnDownloadOver(int iFirstErrorCode, int iSecondErrorCode)
{
    emit SignalStopChase();
    ShowPictureExportResult(this, iFirstErrorCode, iSecondErrorCode);
}

QString CLocalLogExport::GetLocalLogPicFolderPath() const
{
    return m_strFilePath.left(m_strFilePath.size() - QFileInfo(m_strFilePath).fileName().size());
}

void CLocalLogExport::OnImportBtnClicked()
{
    CLoadLocalLogDialog chooser(this);
    if (chooser.exec() != QDialog::Accepted)
        return;
    m_strFilePath = chooser.GetFilePath();
    CorvaGUIToolkit::CChaseDialog chase(this, QString::fromLatin1(kWaitAnimationPath), tr("Processing..."), false);
    QFutureWatcher<void> watcher;
    connect(&watcher, &QFutureWatcherBase::finished, &chase, &CorvaGUIToolkit::CChaseDialog::OnStopChaseByAccept);
    watcher.setFuture(QtConcurrent::run([this] { WaitForLoadLocalLog(); }));
    chase.exec();
    watcher.waitForFinished();
    m_pUi->pClientLogWidget->ClearAllItems();
    if (m_lstRows.isEmpty())
        CorvaGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(tr("Log File is not match!"), this);
    else
        m_pUi->pClientLogWidget->AddTopLevelItems(m_lstRows);
    FitFcLogColumns(*m_pUi->pClientLogWidget);
}

void CLocalLogExport::WaitForLoadLocalLog()
{
    m_lstRows.clear();
    if (m_strFilePath.contains(QLatin1String(".csv"), Qt::CaseInsensitive))
        PraseLocalCSVLog();
    else if (m_strFilePath.contains(QLatin1String(".xml"), Qt::CaseInsensitive))
        PraseLocalXMLLog();
}

void CLocalLogExport::PraseLocalCSVLog()
{
    m_lstRows = FcLogFile::ReadCSV(m_strFilePath, GetLocalLogPicFolderPath());
}

void CLocalLogExport::PraseLocalXMLLog()
{
    m_lstRows = FcLogFile::ReadXML(m_strFilePath, GetLocalLogPicFolderPath());
}

void CLocalLogExport::OnClickAction(const QModelIndex& miIndex)
{
    if (!miIndex.isValid() || miIndex.column() != Roles::PictureColumn || !miIndex.model())
        return;
    PicInfo info;
    info.strDeviceIP = miIndex.siblingAtColumn(Roles::DeviceIPColumn).data().toString();
    info.strDeviceName = miIndex.siblingAtColumn(Roles::DeviceNameColumn).data().toString();
    info.strAlarmTime = miIndex.siblingAtColumn(Roles::AlarmTimeColumn).data().toString();
    info.strAlarmType = miIndex.siblingAtColumn(Roles::AlarmTypeColumn).data().toString();
    info.strDetail = miIndex.siblingAtColumn(Roles::DetailColumn).data().toString();
    info.strSnapPic = miIndex.data(Roles::SnapPictureRole).toString();
    info.strContrastPic = miIndex.data(Roles::ContrastPictureRole).toString();
    const std::string guid = miIndex.data(CorvaGUIToolkit::StorageServerGUIDRole).toString().toUtf8().toStdString();
    if (info.strSnapPic.isEmpty())
        return;
    CFCAlarmPictureWidget* window = ExportFindPictureWindow(this);
    if (m_bExport) {
        if (!guid.empty()) {
            const int login = StoragePicture::ServerLogin(guid);
            if (login == -1) {
                ShowNotice(tr("Can not find related storage server."));
                return;
            }
            window->ShowFcInfo(login, info);
        }
    } else {
        const QString folder = GetLocalLogPicFolderPath();
        info.strSnapPic = FcLogFile::PicturePath(folder, info.strSnapPic);
        info.strContrastPic = FcLogFile::PicturePath(folder, info.strContrastPic);
        window->ShowFcInfo(info);
    }
    window->show();
    window->raise();
}

}  // namespace Corvane
