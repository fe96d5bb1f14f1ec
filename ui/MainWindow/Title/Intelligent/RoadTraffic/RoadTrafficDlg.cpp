#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficDlg.h"

#include <vector>

#include <QDateTime>
#include <QDir>
#include <QFutureWatcher>
#include <QHeaderView>
#include <QPixmap>
#include <QPointer>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QThreadPool>
#include <QtConcurrent>
#include <algorithm>

#include "CorvaGUIToolkit/ChaseDialog.h"
#include "CorvaGUIToolkit/FileDialogs.h"
#include "CorvaGUIToolkit/InformationDlg.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/TreeViewItem.h"
#include "Dataloom/EncodeLogicModel.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Log.h"
#include "logical/Alarm/AlarmTranslation.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/CorvaApplication/ClientPropertyMgr.h"
#include "ui/MainWindow/Title/Intelligent/IntelligentHelper.h"
#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficPictureDlg.h"
#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficPictures.h"
#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadTrafficSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/RoadTraffic/RoadtrafficSearch.h"
#include "ui/MainWindow/Title/Intelligent/RoadTraffic/VehicleInfoExport.h"
#include "ui/Public/PublicWidget/ResourceTreeParam.h"
#include "ui/Public/WaitAnimation.h"
#include "ui_RoadTrafficUi.h"

namespace Corvane {

namespace {

constexpr const char* kRoadTrafficPageLogger = "Dorn";
constexpr int kRoadTrafficPictureListRole = 807;
constexpr int kRoadTrafficLoginIDRole = 806;
constexpr unsigned int kRoadTrafficNoLogin = 4294967295U;
constexpr int kRoadTrafficAllProvinces = 255;
constexpr int kMixedTrafficPictureType = 28;
constexpr int kRoadTrafficTypeColumn = 3;
constexpr int kRoadTrafficPictureColumn = 4;
constexpr std::int32_t kRoadTrafficInvalidRequest = 3;
const char* const kRoadTrafficSnapShotIcon = ":/Corvane/Menu/Images/System/Menu/SnapShot.png";

const char* const kRoadTrafficProvinceKeys[] = {
    QT_TRANSLATE_NOOP("QObject", "Ao"),        QT_TRANSLATE_NOOP("QObject", "BeiJing"),
    QT_TRANSLATE_NOOP("QObject", "Chongqing"), QT_TRANSLATE_NOOP("QObject", "Ming"),
    QT_TRANSLATE_NOOP("QObject", "GanSu"),     QT_TRANSLATE_NOOP("QObject", "Yue"),
    QT_TRANSLATE_NOOP("QObject", "GuiLin"),    QT_TRANSLATE_NOOP("QObject", "GuiZhou"),
    QT_TRANSLATE_NOOP("QObject", "Qiong"),     QT_TRANSLATE_NOOP("QObject", "Hebei"),
    QT_TRANSLATE_NOOP("QObject", "Henan"),     QT_TRANSLATE_NOOP("QObject", "Hei"),
    QT_TRANSLATE_NOOP("QObject", "E"),         QT_TRANSLATE_NOOP("QObject", "Xiang"),
    QT_TRANSLATE_NOOP("QObject", "JiLin"),     QT_TRANSLATE_NOOP("QObject", "Su"),
    QT_TRANSLATE_NOOP("QObject", "Jiangxi"),   QT_TRANSLATE_NOOP("QObject", "Liao"),
    QT_TRANSLATE_NOOP("QObject", "Meng"),      QT_TRANSLATE_NOOP("QObject", "Ning"),
    QT_TRANSLATE_NOOP("QObject", "Qing"),      QT_TRANSLATE_NOOP("QObject", "Lu"),
    QT_TRANSLATE_NOOP("QObject", "Shanxi"),    QT_TRANSLATE_NOOP("QObject", "Shan"),
    QT_TRANSLATE_NOOP("QObject", "Hu"),        QT_TRANSLATE_NOOP("QObject", "Chuan"),
    QT_TRANSLATE_NOOP("QObject", "Tai"),       QT_TRANSLATE_NOOP("QObject", "jing"),
    QT_TRANSLATE_NOOP("QObject", "Zang"),      QT_TRANSLATE_NOOP("QObject", "Gang"),
    QT_TRANSLATE_NOOP("QObject", "Xing"),      QT_TRANSLATE_NOOP("QObject", "Yun"),
    QT_TRANSLATE_NOOP("QObject", "Zhe"),       QT_TRANSLATE_NOOP("QObject", "Wan"),
};
constexpr int kRoadTrafficProvinceCount = static_cast<int>(std::size(kRoadTrafficProvinceKeys));

// The slots of the alarm-detail texts that name the vehicle types, by type
// byte; -1 where a type has no text.
constexpr int kRoadTrafficVehicleTypeSlots[] = {105, 108, 109, 110, 111, 112, 113, 114, 115, 118, -1, 116, 117};

CPublicClientController* RoadTrafficController()
{
    return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
}

void ShowRoadTrafficNotice(const QString& text, QWidget* page)
{
    CorvaGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(text, page, false, false, false);
}

}  // namespace

CRoadTrafficDlg::CRoadTrafficDlg(QWidget* parent)
    : QFrame(parent), m_pUi(std::make_unique<Ui_RoadTrafficUi>()),
      m_pRoadTrafficData(std::make_unique<RoadTrafficDataStruct>())
{
    m_pUi->setupUi(this);
    connect(m_pUi->m_pBtnSearch, &QPushButton::clicked, this, &CRoadTrafficDlg::OnBtnSearch);
    connect(m_pUi->m_pBtnDownload, &QPushButton::clicked, this, &CRoadTrafficDlg::OnBtnDownload);
    connect(m_pUi->m_pSnapshotFileList, &CorvaGUIToolkit::CTableWidget::SignalClicked, this,
            &CRoadTrafficDlg::OnClickAction);
    InitUiParam();
}

// A download runs only inside OnBtnDownload's modal wait, so none is left here.
CRoadTrafficDlg::~CRoadTrafficDlg() = default;

QString CRoadTrafficDlg::GetProvinceNameByType(int code)
{
    if (code < 1 || code > kRoadTrafficProvinceCount)
        return QString();
    return QObject::tr(kRoadTrafficProvinceKeys[code - 1]);
}

QString CRoadTrafficDlg::GetVehicleType(int type)
{
    if (type < 0 || type >= static_cast<int>(std::size(kRoadTrafficVehicleTypeSlots)) ||
        kRoadTrafficVehicleTypeSlots[type] < 0)
        return QString();
    return CorvaGUIToolkit::ConvertToUnicode(
        corvane::g_struAlarmDetailsTranslation.strSlot[static_cast<std::size_t>(kRoadTrafficVehicleTypeSlots[type])]);
}

void CRoadTrafficDlg::InitUiParam()
{
    corvane::IGroupManager* groupManager = ResourceTreeParam::GroupManager();
    if (!groupManager) {
        FOUNDRY_LOG_ERROR(kRoadTrafficPageLogger, "The road-traffic page has no group manager for its camera tree.");
        return;
    }
    m_pCameraModel = new Dataloom::CEncodeLogicModel(groupManager, this,
                                                     ResourceTreeParam::Listing(Dataloom::LogicNodeParam::CameraSlot));
    m_pUi->pCameraTreeView->setModel(m_pCameraModel);
    m_pUi->pLocationViewWidget->SetView(m_pUi->pCameraTreeView);
    m_pUi->pCameraTreeView->setHeaderHidden(true);

    QComboBox* type = m_pUi->m_pSnapshotTypeCmb;
    type->clear();
    type->addItem(tr("Vehicle Detection"), 27);
    type->addItem(tr("Mixed-traffic Detection"), kMixedTrafficPictureType);
    type->addItem(tr("Traffic Violations"), 29);
    type->setCurrentIndex(0);

    QComboBox* province = m_pUi->m_pComboBoxProvince;
    province->clear();
    province->addItem(tr("All"), kRoadTrafficAllProvinces);
    for (int code = 1; code <= kRoadTrafficProvinceCount; ++code)
        province->addItem(GetProvinceNameByType(code), code);
    province->setCurrentIndex(province->findData(kRoadTrafficAllProvinces));

    const bool chinese = CClientPropertyMgr::Instance()->GetCurrentLanguage() == tagTranslationLanguage::Chinese;
    m_pUi->m_pLabelProvince->setVisible(chinese);
    province->setVisible(chinese);

    m_pUi->m_pLineEditPlateNo->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9a-zA-Z]{16}")), m_pUi->m_pLineEditPlateNo));
    const QDate today = QDate::currentDate();
    for (QDateTimeEdit* edit : {m_pUi->m_pSnapshotStartDateTime, m_pUi->m_pSnapshotStopDateTime})
        edit->setLocale(QLocale::system());
    m_pUi->m_pSnapshotStartDateTime->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    m_pUi->m_pSnapshotStopDateTime->setDateTime(QDateTime(today, QTime(23, 59, 59)));

    CorvaGUIToolkit::CTableWidget* table = m_pUi->m_pSnapshotFileList;
    table->SetHeaderLabels({tr("Index"), tr("Time"), tr("Plate Num"), tr("Type"), tr("Picture")});
    const int widths[] = {90, 150, 150, 150, 150};
    for (int column = 0; column < static_cast<int>(std::size(widths)); ++column)
        table->setColumnWidth(column, widths[column]);
    // A capture time stays whole in the table's font.
    constexpr int kCellPadding = 16;
    const int timeWidth = table->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00 00:00:00")) + kCellPadding;
    table->setColumnWidth(1, std::max(widths[1], timeWidth));
    table->SetHeaderCheckable(0, true);
    // The type shows only for a mixed-traffic search.
    table->setColumnHidden(kRoadTrafficTypeColumn, true);
    m_pUi->m_pBtnExportInformation->hide();
    // The export shows its button once a camera whose device keeps vehicle records is clicked.
    new CVehicleInfoExport({this, m_pUi->pCameraTreeView, m_pUi->m_pSnapshotTypeCmb, m_pUi->m_pSnapshotStartDateTime,
                            m_pUi->m_pSnapshotStopDateTime, m_pUi->m_pLineEditPlateNo, m_pUi->m_pBtnExportInformation});
}

void CRoadTrafficDlg::OnBtnSearch()
{
    const QModelIndex current = m_pUi->pCameraTreeView->currentIndex();
    if (!current.isValid() || !current.parent().isValid()) {
        ShowRoadTrafficNotice(tr("Please select a camera."), this);
        return;
    }
    const unsigned int cameraID = current.data(CorvaGUIToolkit::CameraIDRole).toUInt();
    CPublicClientController* controller = RoadTrafficController();
    corvane::ICamera* camera = controller ? controller->GetICameraByID(cameraID) : nullptr;
    if (!camera)
        return;
    const QDateTime start = m_pUi->m_pSnapshotStartDateTime->dateTime();
    const QDateTime end = m_pUi->m_pSnapshotStopDateTime->dateTime();
    if (start >= end) {
        ShowRoadTrafficNotice(tr("The start time can't be later than or equal to end time."), this);
        return;
    }
    const int pictureType = m_pUi->m_pSnapshotTypeCmb->currentData().toInt();
    const int province = m_pUi->m_pComboBoxProvince->currentData().toInt();
    const std::string plate = CorvaGUIToolkit::ConvertFromUnicode(m_pUi->m_pLineEditPlateNo->text());

    m_pUi->m_pSnapshotFileList->Clear();
    m_pUi->m_pSnapshotFileList->setColumnHidden(kRoadTrafficTypeColumn, pictureType != kMixedTrafficPictureType);

    CRoadTrafficSearchManager* manager = CorvaGUIToolkit::CObjectSingleton<CRoadTrafficSearchManager>::Instance();
    manager->SetParentWidget(this);
    // The wait keeps the event loop running: the page may be closed meanwhile.
    const QPointer<CRoadTrafficDlg> self(this);
    manager->SearchRoadTrafficData(camera->ToStruct(), static_cast<long>(start.toSecsSinceEpoch()),
                                   static_cast<long>(end.toSecsSinceEpoch()), pictureType, plate, province);
    if (!self)
        return;
    m_pRoadTrafficData->Clear();
    m_pRoadTrafficData->iLoginID = -1;
    manager->GetRoadTrafficData(*m_pRoadTrafficData);
    if (m_pRoadTrafficData->vecRecords.empty()) {
        ShowRoadTrafficNotice(tr("No file found."), this);
        return;
    }
    ShowRoadTraffic();
}

// Each row carries the pictures of its own capture, found by its position:
// two captures whose first pictures share a name keep their own pictures.
void CRoadTrafficDlg::ShowRoadTraffic()
{
    const std::vector<NVX_FIND_PICTURE>& records = m_pRoadTrafficData->vecRecords;
    const QPixmap icon(QString::fromLatin1(kRoadTrafficSnapShotIcon));
    const unsigned int loginID = static_cast<unsigned int>(m_pRoadTrafficData->iLoginID);
    std::vector<std::unique_ptr<CorvaGUIToolkit::CTreeViewItem>> rows;
    int number = 0;
    for (const std::size_t start : RoadTrafficPictures::CaptureStarts(records)) {
        const NVX_FIND_PICTURE& record = records[start];
        auto row = std::make_unique<CorvaGUIToolkit::CTreeViewItem>();
        row->SetData(++number, Qt::DisplayRole, 0);
        row->SetData(static_cast<int>(Qt::Unchecked), Qt::CheckStateRole, 0);
        const long captured = IntelligentHelper::DVRTime2TimeT(record.struTime);
        row->SetData(QString::fromStdString(IntelligentHelper::StdTimeToSimpStr(captured)), Qt::DisplayRole, 1);
        row->SetData(RoadTrafficPictures::FieldText(record.sLicense, sizeof(record.sLicense)), Qt::DisplayRole, 2);
        row->SetData(GetVehicleType(record.byVehicleType), Qt::DisplayRole, kRoadTrafficTypeColumn);
        row->SetData(icon, CorvaGUIToolkit::ActionIconRole, kRoadTrafficPictureColumn);
        row->SetData(icon, Qt::DecorationRole, kRoadTrafficPictureColumn);
        row->SetData(tr("Preview"), CorvaGUIToolkit::ActionTextRole, kRoadTrafficPictureColumn);
        row->SetData(tr("Preview"), Qt::ToolTipRole, kRoadTrafficPictureColumn);
        row->SetData(RoadTrafficPictures::CapturePictureList(records, start), kRoadTrafficPictureListRole,
                     kRoadTrafficPictureColumn);
        row->SetData(loginID, kRoadTrafficLoginIDRole, kRoadTrafficPictureColumn);
        rows.push_back(std::move(row));
    }
    m_pUi->m_pSnapshotFileList->AddTopLevelItems(std::move(rows));
    m_pUi->m_pSnapshotFileList->scrollToTop();
}

void CRoadTrafficDlg::OnClickAction(QModelIndex miIndex, CorvaGUIToolkit::CItemDataRole enumType)
{
    if (enumType != CorvaGUIToolkit::ActionIconRole || !miIndex.isValid() || !miIndex.model())
        return;
    const unsigned int loginID = miIndex.data(kRoadTrafficLoginIDRole).toUInt();
    const QString pictureList = miIndex.data(kRoadTrafficPictureListRole).toString();
    if (loginID == kRoadTrafficNoLogin)
        return;
    CRoadTrafficPictureDlg viewer(this);
    viewer.SetSearchCondition(loginID, pictureList);
    viewer.exec();
}

QStringList CRoadTrafficDlg::TickedPictureLists() const
{
    const CorvaGUIToolkit::CTableWidget* table = m_pUi->m_pSnapshotFileList;
    QStringList lists;
    for (int row = 0; row < table->GetRowCount(); ++row) {
        const QModelIndex cell = table->GetIndex(row, kRoadTrafficPictureColumn);
        if (table->GetCheckState(row, 0) == Qt::Checked && cell.isValid())
            lists << cell.data(kRoadTrafficPictureListRole).toString();
    }
    return lists;
}

void CRoadTrafficDlg::OnBtnDownload()
{
    const QStringList lists = TickedPictureLists();
    if (lists.isEmpty()) {
        ShowRoadTrafficNotice(tr("Please select picture(s)."), this);
        return;
    }
    const QString folder = CorvaGUIToolkit::FileDialogs::GetExistingDirectory(this, tr("Export Pictures"));
    if (folder.isEmpty())
        return;
    m_strDownloadPath = folder + QLatin1Char('/');
    m_bCancelDownload = false;

    const unsigned int loginID = static_cast<unsigned int>(m_pRoadTrafficData->iLoginID);
    CorvaGUIToolkit::CChaseDialog chase(window(), QString::fromLatin1(kWaitAnimationPath),
                                        tr("Processing..."), true);
    connect(&chase, &CorvaGUIToolkit::CChaseDialog::SignalCancel, this, &CRoadTrafficDlg::OnCancelDownload);
    QFutureWatcher<void> watcher;
    connect(&watcher, &QFutureWatcher<void>::finished, &chase, &CorvaGUIToolkit::CChaseDialog::OnStopChaseByAccept);
    watcher.setFuture(
        QtConcurrent::run(QThreadPool::globalInstance(), [this, lists, loginID] { WaitForDownLoad(lists, loginID); }));
    chase.exec();
    // The wait closes only when the worker ends; a scripted close must not leave it running.
    watcher.waitForFinished();

    if (m_bCancelDownload) {
        ShowRoadTrafficNotice(tr("Downloading picture(s) failed."), this);
    } else if (m_bDownloadSucceeded) {
        ShowRoadTrafficNotice(tr("Picture(s) are downloaded."), this);
    } else {
        const CPublicClientController* controller = RoadTrafficController();
        const QString reason =
            controller ? controller->GetErrorInfoByCode(m_struDownloadError.source, m_struDownloadError.code)
                       : QString();
        ShowRoadTrafficNotice(tr("Downloading picture(s) failed.") + reason, this);
    }
}

void CRoadTrafficDlg::OnCancelDownload()
{
    m_bCancelDownload = true;
}

// A capture of one picture becomes a file of the folder, a capture of several
// a sub-folder named after its first picture; no file is ever replaced.
void CRoadTrafficDlg::WaitForDownLoad(const QStringList& lstPictureLists, unsigned int uiLoginID)
{
    m_bDownloadSucceeded = true;
    m_struDownloadError = {};
    for (const QString& list : lstPictureLists) {
        if (m_bCancelDownload) {
            m_bDownloadSucceeded = false;
            break;
        }
        const std::vector<RoadTrafficPictures::PictureEntry> entries = RoadTrafficPictures::ParsePictureList(list);
        QString folder = m_strDownloadPath;
        if (entries.size() > 1) {
            const QString subFolder = RoadTrafficPictures::LocalPictureName(entries.front().strName);
            QDir(m_strDownloadPath).mkdir(subFolder);
            folder = m_strDownloadPath + subFolder;
        }
        for (const RoadTrafficPictures::PictureEntry& entry : entries) {
            if (!ProcessOneDownloadFile(uiLoginID, folder, entry)) {
                m_bDownloadSucceeded = false;
                m_struDownloadError = Foundry::Error::GetLastError();
            }
        }
    }
}

bool CRoadTrafficDlg::ProcessOneDownloadFile(unsigned int uiLoginID, const QString& strFolder,
                                             const RoadTrafficPictures::PictureEntry& entry)
{
    if (uiLoginID == kRoadTrafficNoLogin) {
        Foundry::Error::SetLastError({Foundry::Error::kSourceClient, kRoadTrafficInvalidRequest});
        return false;
    }
    std::vector<char> bytes;
    if (!RoadTrafficPictures::FetchPicture(uiLoginID, entry, bytes))
        return false;
    return RoadTrafficPictures::SavePicture(strFolder, RoadTrafficPictures::LocalPictureName(entry.strName), bytes);
}

}  // namespace Corvane
