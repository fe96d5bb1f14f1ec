// The vehicle search page as a whole: its form, the objects it owns, the
// set-up of its controls, the brand list filter and the capability read
// when the operator checks cameras. Nothing here searches.
#include "ui/MainWindow/Title/Intelligent/VehicleSearch/SmartPictureVehicleQVIXDlg.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTime>

#include "CorvaGUIToolkit/IntValidator.h"
#include "CorvaGUIToolkit/MutilColumnFilterProxyModel.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/PicLabelList.h"
#include "CorvaGUIToolkit/RegExpValidator.h"
#include "CorvaGUIToolkit/SortFilterModel.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/ClientConfigManager.h"
#include "Dataloom/InformationMgr.h"
#include "libFoundry/Error.h"
#include "libFoundry/Log.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/MainWindow/Title/Intelligent/CheckBoxHeatMapGroupView.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/BigPictureFrame.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/ConditionColumn.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/ResultColumn.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SearchCameraChoice.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartImageSearchController.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPicturePlayWnd.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureResources.h"
#include "ui/MainWindow/Title/Intelligent/VehicleSearch/VehicleQVIXModel.h"
#include "ui/MainWindow/Title/Intelligent/VehicleSearch/VehicleQVIXRequests.h"
#include "ui/MainWindow/Title/Intelligent/VehicleSearch/VehicleSearchResources.h"
#include "ui/MainWindow/Title/Intelligent/Vocabulary/DataTransPublic.h"
#include "ui/Public/PublicWidget/PageController.h"
#include "ui/Public/PublicWidget/ResourceTreeParam.h"
#include "ui_SmartPictureVehicleQVIXDlg.h"

namespace Corvane {

namespace {

const char kVehicleDlgLogger[] = "SmartPictureVehicleQVIXDlg";

// Roles of the resource-tree models the camera proxy filters on.
constexpr int kVehicleDlgFilterRole = 670;
constexpr int kVehicleDlgSecondaryFilterRole = 719;
// Left and vertically centred.
constexpr int kVehicleDlgHeaderAlignment = Qt::AlignLeft | Qt::AlignVCenter;
// The tree counts checked cameras against its limit.
constexpr int kVehicleDlgCountCameras = 1;
constexpr int kVehicleDlgBrandFilterKind = 32;
constexpr int kVehicleDlgBrandColumnWidth = 50;
// The client language in which appearance conditions are offered.
constexpr int kVehicleDlgAppearanceLanguage = 1;
constexpr int kVehicleDlgConditionWidth = 220;

}  // namespace

CSmartPictureVehicleQVIXDlg::CSmartPictureVehicleQVIXDlg(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui_CSmartPictureVehicleQVIXDlg>())
{
    InitSmartPictureResources();
    InitVehicleSearchResources();
    ui->setupUi(this);
    FitResultColumn(ui->horizontalLayout_Buttons, ui->m_pPicResultFrame);
    CVehicleDataPublic::Instance(this);
    CorvaGUIToolkit::CObjectSingleton<CDataTransPublic>::InstanceWith(this);
    InitCameraTree();
    connect(ui->m_pVehicleSearchFrameBigPicture, &CBigPictureFrame::SignalMaxBtnClicked, this,
            &CSmartPictureVehicleQVIXDlg::OnSignalDoubleClicked);
    connect(ui->m_pVehicleSearchFrame_BigPicture, &CSmartPicturePlayWnd::SignalMaxBtnClicked, this,
            &CSmartPictureVehicleQVIXDlg::OnSignalDoubleClicked);
    m_pSearchController = new corvane::CSmartImageSearchController(this);
    connect(m_pSearchController, &corvane::CSmartImageSearchController::SignalSearchFileComplete, this,
            &CSmartPictureVehicleQVIXDlg::OnSearchFileComplete);

    connect(ui->m_pSearchBtn, &QAbstractButton::clicked, this, &CSmartPictureVehicleQVIXDlg::OnBtnSearch);
    connect(ui->m_pCameraTreeView, &CCheckBoxHeatMapGroupView::SignalSendModelIndex, this,
            &CSmartPictureVehicleQVIXDlg::OnCameraTreeIndexSelected);
    connect(ui->m_pBtn_SelectAll, &QAbstractButton::clicked, this, &CSmartPictureVehicleQVIXDlg::OnSelectAllBtnClicked);
    connect(ui->m_pBtn_PicExport, &QAbstractButton::clicked, this,
            &CSmartPictureVehicleQVIXDlg::OnPictureExportBtnClicked);
    connect(ui->m_pBtn_Return, &QAbstractButton::clicked, this, &CSmartPictureVehicleQVIXDlg::OnReturnBtnClicked);
    connect(ui->m_pBtn_Export, &QAbstractButton::clicked, this, &CSmartPictureVehicleQVIXDlg::OnExportBtnClicked);
    for (QAbstractButton* button :
         {static_cast<QAbstractButton*>(ui->m_pPbtExportCurrent), static_cast<QAbstractButton*>(ui->m_pExportBtnAlarm)})
        connect(button, &QAbstractButton::clicked, this, &CSmartPictureVehicleQVIXDlg::OnDownloadBtnClicked);
    connect(ui->m_pPicResultFrame, &CorvaGUIToolkit::CPicLabelList::SignalPicCheckStateChanged, this,
            &CSmartPictureVehicleQVIXDlg::OnSignalPicCheckStateChanged);
    connect(ui->m_pPicResultFrame, &CorvaGUIToolkit::CPicLabelList::SignalPicLabelClickedWithLsh, this,
            &CSmartPictureVehicleQVIXDlg::OnPictrueClicked);
    InitUI();
}

CSmartPictureVehicleQVIXDlg::~CSmartPictureVehicleQVIXDlg() = default;

void CSmartPictureVehicleQVIXDlg::InitCameraTree()
{
    ui->m_pLocationViewWidget->SetView(ui->m_pCameraTreeView);
    ui->m_pCameraTreeView->setHeaderHidden(true);
    ui->m_pCameraTreeView->m_nCheckMode = kVehicleDlgCountCameras;
    m_pCameraModel = new CVehicleQVIXModel(ResourceTreeParam::GroupManager(), this);
    auto* proxy = new CorvaGUIToolkit::CSecondarySortFilterModel(this);
    proxy->setDynamicSortFilter(true);
    proxy->setFilterRole(kVehicleDlgFilterRole);
    proxy->setFilterRegExp(QStringLiteral("0"));
    proxy->SetSecondaryFilterRole(kVehicleDlgSecondaryFilterRole);
    proxy->SetSecondaryFilterRegExp(QStringLiteral("0|1"));
    proxy->setSourceModel(m_pCameraModel);
    ui->m_pCameraTreeView->setModel(proxy);
    connect(m_pCameraModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            &CSmartPictureVehicleQVIXDlg::OnRowsAboutToBeRemoved);
    m_pCameraModel->setHeaderData(0, Qt::Horizontal, kVehicleDlgHeaderAlignment, Qt::TextAlignmentRole);
}

void CSmartPictureVehicleQVIXDlg::InitUI()
{
    ui->m_pPageController->InitPageInfo(1, 0);
    for (QWidget* button :
         {static_cast<QWidget*>(ui->m_pPbtExportCurrent), static_cast<QWidget*>(ui->m_pExportBtnAlarm),
          static_cast<QWidget*>(ui->m_pBtn_Return), static_cast<QWidget*>(ui->m_pBtn_PicExport),
          static_cast<QWidget*>(ui->m_pBtn_SelectAll), static_cast<QWidget*>(ui->m_pBtn_Export)})
        button->hide();
    ui->m_pVehicleSearchFrame_BigPicture->InitControls();
    ui->m_pVehicleSearchFrameBigPicture->SetMaxBtnVisible(true);
    ui->m_pLineEditVehicleLogo->setValidator(
        new CorvaGUIToolkit::CRegExpValidator(kVehicleDlgBrandFilterKind, ui->m_pLineEditVehicleLogo));
    ui->m_pStartDateTime->setTime(QTime(0, 0, 0));
    ui->m_pEndDateTime->setTime(QTime(23, 59, 59));
    ui->m_pSearchNumLineEdit->setText(QStringLiteral("1000"));
    ui->m_pSearchNumLineEdit->setValidator(new CorvaGUIToolkit::CIntValidator(0, 2147483647, ui->m_pSearchNumLineEdit));
    ui->m_pSearchNumLineEdit->setToolTip(tr("Optional. If specified, it should be between 0 and 2147483647."));
    connect(ui->m_pLineEditVehicleLogo, &CorvaGUIToolkit::CFilterLineEdit::SignalFilterChanged, this,
            &CSmartPictureVehicleQVIXDlg::OnSearchGroup);
    connect(ui->m_pTableViewLogo, &QAbstractItemView::clicked, this, &CSmartPictureVehicleQVIXDlg::OnItemCliked);
    InitBrandList();
    ui->m_pLabelVehicleEventType->hide();
    ui->m_pCmbVehicleEventType->hide();
    const bool appearance =
        CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::Instance()->GetClientLanguage() ==
        kVehicleDlgAppearanceLanguage;
    ui->m_pCheckBoxVehicleType->setVisible(appearance);
    ui->stackedWidget->setVisible(appearance);
    FitConditionColumn(ui->widget, kVehicleDlgConditionWidth);
}

void CSmartPictureVehicleQVIXDlg::InitBrandList()
{
    m_pBrandModel = new QStandardItemModel(0, 1, this);
    m_pBrandModel->setHeaderData(0, Qt::Horizontal, tr("Vehicle Brand"));
    m_pBrandModel->setHeaderData(0, Qt::Horizontal, kVehicleDlgHeaderAlignment, Qt::TextAlignmentRole);
    m_pBrandProxyModel = new CorvaGUIToolkit::CMutilColumnFilterProxyModel(this);
    m_pBrandProxyModel->setDynamicSortFilter(true);
    m_pBrandProxyModel->setSourceModel(m_pBrandModel);
    m_pBrandModel->setSortRole(m_pBrandProxyModel->sortRole());
    ui->m_pTableViewLogo->setModel(m_pBrandProxyModel);
    ui->m_pTableViewLogo->setSortingEnabled(true);
    ui->m_pTableViewLogo->sortByColumn(0, Qt::AscendingOrder);
    ui->m_pTableViewLogo->setColumnWidth(0, kVehicleDlgBrandColumnWidth);

    const CVehicleDataPublic* vocabulary = CVehicleDataPublic::Instance(this);
    vocabulary->InitVehicleBrand(m_pBrandModel);
    CVehicleDataPublic::InitVehicleColor(ui->m_pComboBoxVehicleColor);
    CVehicleDataPublic::InitVehicleType(ui->m_pComboBoxVehicleType);
    vocabulary->GetVehicleBrandMap(m_vecBrandMap);
}

void CSmartPictureVehicleQVIXDlg::OnSearchGroup(const QString& qstrText)
{
    m_pBrandProxyModel->SetCoustomFilter(QRegExp(qstrText.trimmed(), Qt::CaseInsensitive, QRegExp::FixedString));
    m_pBrandProxyModel->setFilterRegExp(QString());
    ui->m_pTableViewLogo->setCurrentIndex(m_pBrandProxyModel->index(0, 0));
    ui->m_pTableViewLogo->scrollToTop();
}

void CSmartPictureVehicleQVIXDlg::OnItemCliked(const QModelIndex& qmItem)
{
    ui->m_pLineEditVehicleLogo->setText(m_pBrandProxyModel->index(qmItem.row(), 0).data(Qt::DisplayRole).toString());
}

void CSmartPictureVehicleQVIXDlg::ShowNotice(const QString& text)
{
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        text, this, false, false, false);
}

// The first checked camera still there stands for the device whose
// capability the conditions follow.
void CSmartPictureVehicleQVIXDlg::OnCameraTreeIndexSelected(const QModelIndex& /*miIndex*/)
{
    m_pCameraModel->GetCheckedCameraStructs(m_vecCheckedCameras);
    corvane::ICamera* first = nullptr;
    for (const corvane::CameraStruct& record : m_vecCheckedCameras) {
        first = FindTickedCamera(*m_pCameraModel, record);
        if (first)
            break;
    }
    if (!first)
        return;
    m_pCurCamera = first;
    Featrix::CapabilityError error;
    if (Featrix::ConfigCapXML::GetIntelliCap(m_intelliCap, error, first->GetUserID())) {
        // The device's one multi-channel flag, whichever search reads it.
        m_bMultiChannel = m_intelliCap.bHumanMultiChannel;
    } else {
        Foundry::Error::SetLastError({Foundry::Error::kSourceNetSDK, error.iCode});
        FOUNDRY_LOG_WARN(kVehicleDlgLogger, "The intelligent capability of login %d could not be read (%d).",
                         first->GetUserID(), error.iCode);
    }
    InitEventTypes();
}

void CSmartPictureVehicleQVIXDlg::InitEventTypes()
{
    const Featrix::IntelliOption& events = m_intelliCap.eventTypes;
    if (events.bSupport) {
        ui->m_pCmbVehicleEventType->clear();
        for (const std::string& keyword : events.vecKeywords) {
            if (const char* source = VehicleQVIXRequests::EventTypeSource(keyword)) {
                const QString text = tr(source);
                ui->m_pCmbVehicleEventType->AddItem(text, text, QString::fromStdString(keyword));
            }
        }
        ui->m_pCmbVehicleEventType->setCurrentIndex(0);
    }
    ui->m_pLabelVehicleEventType->setVisible(events.bSupport);
    ui->m_pCmbVehicleEventType->setVisible(events.bSupport);
}

void CSmartPictureVehicleQVIXDlg::OnDownloadBtnClicked() {}

}  // namespace Corvane
