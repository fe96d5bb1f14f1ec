// The log page: searches of the client's logs and of one device's log, their
// tables and filters, the user list, backups and picture exports. Every
// search, backup and export holds the page in a modal wait until its end is
// reported; the search objects, writers and threads report on the GUI thread.
#include "ui/LocalLog/LocalLogWidget.h"

#include <algorithm>
#include <iterator>

#include <QDateTime>
#include <QHeaderView>
#include <QIcon>
#include <QRegExp>

#include "CorvaGUIToolkit/ChaseDialog.h"
#include "CorvaGUIToolkit/InformationDlg.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/SnapShotDialog.h"
#include "CorvaGUIToolkit/SortFilterModel.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/TreeViewItem.h"
#include "CorvaGUIToolkit/TreeViewModel.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/DeviceNodeParam.h"
#include "Dataloom/IFerrantDeviceMgrModel.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/SystemStatusMonitor.h"
#include "NuvexSDK/LogRecords.h"
#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "libFoundry/TimeUtil.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/Common/Loggers.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/GroupManager.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/LocalFile.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "logical/PublicInterface/PictureFileStruct.h"
#include "logical/PublicInterface/VideoFileStruct.h"
#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "logical/System/UserStruct.h"
#include "ui/AlarmEvent/AlarmPictureWnd.h"
#include "ui/LocalLog/AlarmHostLogSearchObject.h"
#include "ui/LocalLog/ClientLog/ExportPictureThread.h"
#include "ui/LocalLog/ClientLogSearchObject.h"
#include "ui/LocalLog/ClientMoreWidget.h"
#include "ui/LocalLog/DeviceLogSearchObject.h"
#include "ui/LocalLog/FerrantSearchObject.h"
#include "ui/LocalLog/LocalLogAlarmPictureDialog.h"
#include "ui/LocalLog/LogBackup.h"
#include "ui/LocalLog/LogTableFilter.h"
#include "ui/LocalLog/LogUsers.h"
#include "ui/LocalLog/LogWriteThread.h"
#include "ui/LocalLog/PictureExportRun.h"
#include "ui/LocalLog/RemoteLogWriteThread.h"
#include "ui/LocalLog/ServerMoreWidget.h"
#include "ui/MainWindow/MainWindowManager.h"
#include "ui/MainWindow/ToolDialogs/BasePlayWnd.h"
#include "ui/Public/ClientObjects.h"
#include "ui/Public/PublicWidget/CSVParser.h"
#include "ui/Public/PublicWidget/ComboBoxEx.h"
#include "ui/Public/PublicWidget/DeviceCombinationModel.h"
#include "ui/Public/PublicWidget/FilterTreeViewEx.h"
#include "ui/Public/PublicWidget/FilterWidgetEx.h"
#include "ui/Public/PublicWidget/MutiPageWidgetEx.h"
#include "ui/Public/PublicWidget/TextRowSort.h"
#include "ui/Public/WaitAnimation.h"
#include "ui_LocalLogWidget.h"

static void InitLocalLogResources()
{
    Q_INIT_RESOURCE(LocalLog);
    Q_INIT_RESOURCE(CSVParser);
    Q_INIT_RESOURCE(ResourceTree);
}

namespace Corvane {

namespace local_log_widget {

using corvane::loggers::kLogSearch;

constexpr int kUserIDRole = 356;
constexpr std::int32_t kLogSearchLog = 1300;
constexpr std::int32_t kLogBackupLog = 1400;
constexpr unsigned int kDefaultStartDChanNo = 33;
// Rows of the control column: the device tree, and the space below the time range.
constexpr int kDeviceTreeRow = 2;
constexpr int kControlSpacerRow = 4;
constexpr int kCheckedState = Qt::Checked;
constexpr uint kNoFile = 0xFFFFFFFFu;
constexpr uint kPictureOnDevice = static_cast<uint>(-199);
const char kMessageIcon[] = ":/Corvane/Icon/Images/Public/Icon/Message.png";

// Transcoders keep their log like recorders do.
constexpr int kTranscoderCategory = 8;
// The device categories listed in the tree, in the order of the filter.
constexpr int kSearchableCategories[] = {corvane::Device::EncodeDevice, corvane::Device::DecodeDevice,
                                         corvane::Device::AlarmHost, kTranscoderCategory,
                                         corvane::Device::IntrusionAlarmPanel};

// A panel's rows carry a time and a description only.
constexpr int kPanelHiddenFirstColumn = 1;
constexpr int kPanelHiddenLastColumn = 6;

corvane::CUserConfig* Users()
{
    return Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetUserConfig();
}

QString CategoryPattern()
{
    QStringList alternatives;
    for (const int category : kSearchableCategories)
        alternatives << QStringLiteral("^%1$").arg(category);
    return alternatives.join(QLatin1Char('|'));
}

}  // namespace local_log_widget

CLocalLogWidget::CLocalLogWidget(QWidget* parent) : QFrame(parent), m_pUi(std::make_unique<Ui_CLocalLogWidgetClass>())
{
    InitLocalLogResources();
    m_pUi->setupUi(this);
    InitFrame();

    m_pClientSearch = new CClientLogSearchObject(this);
    m_pDeviceSearch = new CDeviceLogSearchObject(this);
    m_pAlarmHostSearch = new CAlarmHostLogSearchObject(this);
    m_pFerrantSearch = new CFerrantSearchObject(this);
    connect(m_pClientSearch, &CLogSearchObject::SignalOver, this, &CLocalLogWidget::OnProcessClientLog);
    for (CLogSearchObject* device :
         std::initializer_list<CLogSearchObject*>{m_pDeviceSearch, m_pAlarmHostSearch, m_pFerrantSearch})
        connect(device, &CLogSearchObject::SignalOver, this, &CLocalLogWidget::OnProcessServerLog);
    for (CLogSearchObject* search : std::initializer_list<CLogSearchObject*>{m_pClientSearch, m_pDeviceSearch,
                                                                             m_pAlarmHostSearch, m_pFerrantSearch})
        connect(search, &CLogSearchObject::SignalSearchError, this, &CLocalLogWidget::OnSetErrorMsgToView);

    m_pClientMoreWidget = new CClientMoreWidget(this);
    m_pServerMoreWidget = new CServerMoreWidget(this);

    if (CPublicClientController* controller = PublicController()) {
        connect(controller, &CPublicClientController::SignalSupportDeviceTypeUpdated, this,
                &CLocalLogWidget::OnLoadDeviceModel);
        connect(controller, &CPublicClientController::SignalShowAlarmPicture, this,
                &CLocalLogWidget::OnShowAlarmPicture);
    }
    if (auto* monitor = CorvaGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::ExistingInstance())
        connect(monitor, &CSystemStatusMonitor::SignalMemoryNotEnough, this, &CLocalLogWidget::OnMemoryNotEnough);
    connect(m_pUi->pFilterBtn, &QAbstractButton::clicked, this, &CLocalLogWidget::OnShowHideBtnClicked);
    connect(m_pUi->pClientLogWidget, &CMutiPageWidgetEx::SignalClicked, this, &CLocalLogWidget::OnClickAction);
    connect(m_pUi->pPicStoreBtn, &QAbstractButton::clicked, this, &CLocalLogWidget::OnExportPicBtnClicked);

    InitModels();

    qRegisterMetaType<corvane::CUserConfigObserver::State>("CUserConfigObserver::State");
    connect(this, &CLocalLogWidget::SignalUpdateUserConfigState, this, &CLocalLogWidget::OnUpdateUserConfigState);
    local_log_widget::Users()->RegisterObserver(this);
}

// Waits for a notice being delivered on the notify thread: none reaches the
// page once it is gone. The queued signal it may have emitted goes with the page.
CLocalLogWidget::~CLocalLogWidget()
{
    local_log_widget::Users()->SyncUnregisterObserver(this);
}

void CLocalLogWidget::InitFrame()
{
    m_pUi->pEndTime->setTime(QTime(23, 59, 59));
    m_pUi->m_pClient->setChecked(true);
    m_pUi->m_pLblInfo->setText(tr("Client Log Lists"));
    OnStateChanged(true);

    BuildDeviceTree();
    m_pUi->m_pLocationViewWidget->SetView(m_pUi->m_pServerView);

    connect(m_pUi->m_pClient, &QAbstractButton::toggled, this, &CLocalLogWidget::OnStateChanged);
    CMutiPageWidgetEx* client = m_pUi->pClientLogWidget;
    connect(client, &CMutiPageWidgetEx::SignalMoreBtnClicked, this, &CLocalLogWidget::OnClientMoreBtnClicked);
    connect(client, &CMutiPageWidgetEx::SignalFilterWithKeyWords, this, &CLocalLogWidget::OnClientFilterWithKeyWords);
    connect(client->GetFilterWidget(), &CFilterWidgetEx::SignalFilterWithKeyWord, this,
            &CLocalLogWidget::OnClientFilterWithKeyWord);
    connect(client, &CMutiPageWidgetEx::SignalClearFilter, this, &CLocalLogWidget::OnClientClearFilter);
    CMutiPageWidgetEx* device = m_pUi->pDeviceLogWidget;
    connect(device, &CMutiPageWidgetEx::SignalMoreBtnClicked, this, &CLocalLogWidget::OnDeviceMoreBtnClicked);
    connect(device, &CMutiPageWidgetEx::SignalFilterWithKeyWords, this, &CLocalLogWidget::OnDeviceFilterWithKeyWords);
    connect(device, &CMutiPageWidgetEx::SignalClearFilter, this, &CLocalLogWidget::OnDeviceClearFilter);
}

void CLocalLogWidget::BuildDeviceTree()
{
    Dataloom::MarbDeviceNodeParam node;
    node.bWithOffline = 1;
    node.bWithElements = 1;
    auto* devices =
        new CDeviceCombinationModel(this, true, false, false, false, true, node, true, Dataloom::FerrantDeviceParam());
    auto* filter = new CorvaGUIToolkit::CSortFilterModel(this);
    filter->setDynamicSortFilter(true);
    filter->SetFilterMode(CorvaGUIToolkit::CSortFilterModel::FilterOwnText);
    filter->setFilterRole(Dataloom::DeviceCategoryRole);
    filter->setFilterRegExp(QRegExp(local_log_widget::CategoryPattern()));
    filter->setSourceModel(devices);
    m_pDeviceTree = devices;

    QAbstractItemModel* previous = m_pUi->m_pServerView->model();
    m_pUi->m_pServerView->setModel(filter);
    m_pUi->m_pServerView->header()->hide();
    m_pUi->m_pServerView->expand(filter->index(0, 0));
    // The previous tree goes with its filter, which the view no longer shows.
    if (auto* previousFilter = qobject_cast<QSortFilterProxyModel*>(previous)) {
        delete previousFilter->sourceModel();
        delete previousFilter;
    }
}

void CLocalLogWidget::OnLoadDeviceModel()
{
    BuildDeviceTree();
}

void CLocalLogWidget::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    if (m_pDeviceTree)
        m_pDeviceTree->Refresh();
}

void CLocalLogWidget::InitModels()
{
    m_pClientModel = LogTable::NewClientModel(this, true);
    m_pUi->pClientLogWidget->SetBaseInformation(m_pClientModel, 2, 3);
    m_pDeviceModel = LogTable::NewDeviceModel(this);
    m_pUi->pDeviceLogWidget->SetBaseInformation(m_pDeviceModel, 1, 2);
    for (CMutiPageWidgetEx* table : {m_pUi->pClientLogWidget, m_pUi->pDeviceLogWidget}) {
        table->FitColumnsToContents();
        // Logs read in the order they happened, oldest first, until the operator sorts otherwise.
        table->GetTreeView()->header()->setSortIndicator(0, Qt::AscendingOrder);
    }

    m_pUi->m_pMsgView->SetColumnCount(1);
    m_pUi->m_pMsgView->header()->hide();

    m_pClientMoreWidget->SetModel(m_pClientModel);
    m_pServerMoreWidget->SetModel(m_pDeviceModel);

    const corvane::CUser* user = local_log_widget::Users()->GetLoginUser();
    if (!user)
        return;
    if (user->GetRole() == corvane::UserRole::Operator) {
        m_pUi->m_pComboUser->hide();
        m_pUi->m_pLabelUser->hide();
        return;
    }
    m_pUserModel = new CorvaGUIToolkit::CTreeViewModel(this);
    FillUserModel();
    m_pUi->m_pComboUser->SetModel(m_pUserModel);
    m_pUi->m_pComboUser->UpdateData(0, false, false);
}

void CLocalLogWidget::FillUserModel()
{
    std::vector<unsigned int> ids;
    GetValidUserID(ids);
    for (const unsigned int id : ids) {
        corvane::UserStruct record;
        if (!local_log_widget::Users()->FindUserStruct(record, id))
            continue;
        auto row = std::make_unique<CorvaGUIToolkit::CTreeViewItem>(CorvaGUIToolkit::ConvertToUnicode(record.Name));
        row->SetData(id, local_log_widget::kUserIDRole);
        m_pUserModel->AppendItem(nullptr, std::move(row));
    }
}

void CLocalLogWidget::GetValidUserID(std::vector<unsigned int>& ids)
{
    const std::vector<unsigned int> searchable = SearchableUserIDs();
    ids.insert(ids.end(), searchable.begin(), searchable.end());
}

void CLocalLogWidget::OnStateChanged(bool bChecked)
{
    const corvane::CUser* user = local_log_widget::Users()->GetLoginUser();
    if (!user)
        return;
    const bool showUsers = bChecked && user->GetRole() != corvane::UserRole::Operator;
    m_pUi->m_pComboUser->setVisible(showUsers);
    m_pUi->m_pLabelUser->setVisible(showUsers);
    m_bClientMode = bChecked;
    m_pUi->m_pLblInfo->setText(bChecked ? tr("Client Log Lists") : tr("Device Log Lists"));
    // The device tree takes the height the other controls leave; without it
    // the controls stay at the top.
    m_pUi->pServerWidget->setVisible(!bChecked);
    m_pUi->gridLayout_3->setRowStretch(local_log_widget::kDeviceTreeRow, bChecked ? 0 : 1);
    m_pUi->gridLayout_3->setRowStretch(local_log_widget::kControlSpacerRow, bChecked ? 1 : 0);
    if (bChecked) {
        m_pUi->stackedWidget->setCurrentIndex(ClientPage);
        m_pUi->m_pClient->setChecked(true);
    } else {
        m_pUi->stackedWidget->setCurrentIndex(DevicePage);
    }
}

void CLocalLogWidget::on_pSearchBtn_clicked()
{
    const QDateTime start = m_pUi->pStartTime->dateTime();
    const QDateTime end = m_pUi->pEndTime->dateTime();
    if (end < start) {
        ShowNotice(QObject::tr("The start time should be earlier than  end time."));
        return;
    }
    if (start.addMonths(1) < end) {
        ShowNotice(QObject::tr("Only support the log query within one month period."));
        return;
    }
    m_pUi->pDeviceLogWidget->SetShowHideBtnVisible(true);

    CorvaGUIToolkit::CChaseDialog chase(this, QString::fromLatin1(kWaitAnimationPath),
                                        tr("Processing..."), true);
    connect(&chase, &CorvaGUIToolkit::CChaseDialog::SignalCancel, this, &CLocalLogWidget::OnMemoryNotEnough);
    connect(this, &CLocalLogWidget::SignalStopChase, &chase, &CorvaGUIToolkit::CChaseDialog::OnImmediatelyStopChase);
    m_pUi->pPicStoreBtn->show();
    m_pUi->pFilterBtn->show();

    const long begin = long(start.toSecsSinceEpoch());
    const long finish = long(end.toSecsSinceEpoch());
    if (m_bClientMode)
        SearchClientLogs(begin, finish, chase);
    else
        SearchDeviceLogs(begin, finish, chase);
}

// Whatever the user list holds, only users the logged-in user may search
// are searched: an operator only himself.
std::vector<unsigned int> CLocalLogWidget::SearchedUserIDs()
{
    std::vector<unsigned int> allowed;
    GetValidUserID(allowed);
    const corvane::CUser* user = local_log_widget::Users()->GetLoginUser();
    if (user->GetRole() == corvane::UserRole::Operator)
        return {user->GetID()};

    const std::vector<int> checked = m_pUi->m_pComboUser->GetSelectedItemsIndex();
    if (checked.empty()) {
        ShowNotice(QObject::tr("Please choose one user at least."));
        return {};
    }
    std::vector<unsigned int> ids;
    for (const int row : checked) {
        const QModelIndex index = m_pUserModel ? m_pUserModel->index(row, 0) : QModelIndex();
        if (!index.isValid())
            continue;
        const unsigned int id = index.data(local_log_widget::kUserIDRole).toUInt();
        if (std::find(allowed.begin(), allowed.end(), id) != allowed.end())
            ids.push_back(id);
        else
            FOUNDRY_LOG_WARN(local_log_widget::kLogSearch, "User %u is not searchable by the logged-in user; left out.",
                             id);
    }
    return ids;
}

void CLocalLogWidget::SearchClientLogs(long begin, long end, CorvaGUIToolkit::CChaseDialog& chase)
{
    if (!local_log_widget::Users()->GetLoginUser())
        return;
    std::vector<unsigned int> ids = SearchedUserIDs();
    if (ids.empty())
        return;
    m_lstClientRows.clear();
    m_pUi->pClientLogWidget->ClearAllItems();

    FOUNDRY_LOG_INFO(local_log_widget::kLogSearch, "Client log search from %ld to %ld for %zu users.", begin, end,
                     ids.size());
    if (m_pClientSearch->StartSearchLog(begin, end, ids))
        chase.exec();
    if (CPublicClientController* controller = PublicController())
        controller->WriteOtherLog(local_log_widget::kLogSearchLog);
}

void CLocalLogWidget::SearchDeviceLogs(long begin, long end, CorvaGUIToolkit::CChaseDialog& chase)
{
    const QModelIndex current = m_pUi->m_pServerView->currentIndex();
    if (!current.isValid()) {
        ShowNotice(tr("Please select a device."));
        return;
    }
    m_lstDeviceRows.clear();
    m_pUi->pDeviceLogWidget->ClearAllItems();

    // The search threads read these until the wait is over.
    NVX_TIME deviceBegin = Foundry::TimeUtil::TimeT2DVRTime(begin);
    NVX_TIME deviceEnd = Foundry::TimeUtil::TimeT2DVRTime(end);
    const std::string guid = current.data(CorvaGUIToolkit::DeviceGUIDRole).toString().toStdString();
    const auto category = corvane::Device::DeviceCategory(current.data(Dataloom::DeviceCategoryRole).toUInt());
    CorvaGUIToolkit::CTableView* table = m_pUi->pDeviceLogWidget->GetTreeView();
    for (int column = local_log_widget::kPanelHiddenFirstColumn; column <= local_log_widget::kPanelHiddenLastColumn;
         ++column)
        table->setColumnHidden(column, category == corvane::Device::IntrusionAlarmPanel);

    CPublicClientController* controller = PublicController();
    if (category == corvane::Device::IntrusionAlarmPanel) {
        m_pUi->pPicStoreBtn->hide();
        m_pUi->pFilterBtn->hide();
        m_pUi->pDeviceLogWidget->SetShowHideBtnVisible(false);
        if (m_pUi->pDeviceLogWidget->GetFilterWidget()->isVisible() &&
            m_pUi->stackedWidget->currentIndex() != MessagePage)
            OnShowHideBtnClicked();
        const unsigned int deviceID = current.data(CorvaGUIToolkit::DeviceIDRole).toUInt();
        Dataloom::CIFerrantDeviceMgrModel* panels = controller ? controller->GetFerrantModel() : nullptr;
        corvane::IAbstractFerrantDevice* panel = panels ? panels->FindFerrantDeviceByDeviceID(deviceID) : nullptr;
        FOUNDRY_LOG_INFO(local_log_widget::kLogSearch, "Panel %u log search from %ld to %ld.", deviceID, begin, end);
        if (m_pFerrantSearch->StartSearchLog(panel, begin, end))
            chase.exec();
        // The panel is released as soon as the wait is over.
        m_pFerrantSearch->StopSearchLog();
        if (controller)
            controller->WriteOtherLog(local_log_widget::kLogSearchLog);
        return;
    }

    // The device and its record (login, encoding) come from the same device manager.
    corvane::IAbstractMarbDevice* device = controller ? controller->GetIDeviceByGUID(guid) : nullptr;
    corvane::IAbstractMarbDeviceManager* devices = controller ? controller->GetMarbDeviceManager() : nullptr;
    corvane::AbstractMarbDeviceStruct record;
    if (!device || !devices || !devices->GetAbstractDeviceStructByDeviceGUID(record, guid)) {
        FOUNDRY_LOG_WARN(local_log_widget::kLogSearch, "Device %s is not found; no log search.", guid.c_str());
        return;
    }
    FOUNDRY_LOG_INFO(local_log_widget::kLogSearch, "Device %s (category %d, login %d) log search from %ld to %ld.",
                     guid.c_str(), int(category), record.UserID, begin, end);
    bool started = false;
    if (category == corvane::Device::AlarmHost) {
        started = m_pAlarmHostSearch->StartSearchLog(record.UserID, &deviceBegin, &deviceEnd);
    } else {
        m_pDeviceSearch->SetStartDChanNo(GetStartDChanNo(device, category));
        started = m_pDeviceSearch->StartSearchLog(record.UserID, CorvaGUIToolkit::GetDeviceCodec(record.CharEncodeType),
                                                  &deviceBegin, &deviceEnd);
    }
    if (started)
        chase.exec();
    controller->WriteOtherLog(local_log_widget::kLogSearchLog);
}

unsigned int CLocalLogWidget::GetStartDChanNo(corvane::IAbstractMarbDevice* device,
                                              corvane::Device::DeviceCategory /*category*/)
{
    const std::int32_t first = device ? device->GetStartDChanNo() : -1;
    return first == -1 ? local_log_widget::kDefaultStartDChanNo : unsigned(first);
}

// Each hand-over gives the rows found since the last one: they are added to
// what the table shows.
void CLocalLogWidget::OnProcessClientLog(bool bOutofMax)
{
    CTextKeyRuns runs;
    m_pClientSearch->GetLogSearchData(m_lstClientRows, runs);
    const bool found = !m_lstClientRows.isEmpty();
    m_pUi->pClientLogWidget->AddTopLevelItems(m_lstClientRows, runs);
    m_pUi->pClientLogWidget->FitColumnsToContents();
    m_pClientMoreWidget->MarkRowsChanged();
    emit SignalStopChase();
    if (found)
        SwitchToPageType(ClientPage);
    if (bOutofMax)
        ShowNotice(tr("Log Num outofMax."));
}

void CLocalLogWidget::OnProcessServerLog(bool bOutofMax)
{
    const QModelIndex current = m_pUi->m_pServerView->currentIndex();
    const QVariant categoryValue = current.isValid() ? current.data(Dataloom::DeviceCategoryRole) : QVariant();
    if (!categoryValue.isValid())
        return;
    const auto category = corvane::Device::DeviceCategory(categoryValue.toUInt());
    CLogSearchObject* source = nullptr;
    if (category == corvane::Device::AlarmHost)
        source = m_pAlarmHostSearch;
    else if (category == corvane::Device::IntrusionAlarmPanel)
        source = m_pFerrantSearch;
    else if (category == corvane::Device::EncodeDevice || category == corvane::Device::DecodeDevice ||
             int(category) == local_log_widget::kTranscoderCategory)
        source = m_pDeviceSearch;
    m_lstDeviceRows.clear();
    if (source)
        source->GetLogSearchData(m_lstDeviceRows);
    const bool found = !m_lstDeviceRows.isEmpty();
    m_pUi->pDeviceLogWidget->AddTopLevelItems(m_lstDeviceRows);
    m_pUi->pDeviceLogWidget->FitColumnsToContents();
    m_pServerMoreWidget->MarkRowsChanged();
    if (category == corvane::Device::IntrusionAlarmPanel) {
        for (int column = local_log_widget::kPanelHiddenFirstColumn; column <= local_log_widget::kPanelHiddenLastColumn;
             ++column)
            m_pUi->pDeviceLogWidget->GetTreeView()->setColumnHidden(column, true);
    }
    emit SignalStopChase();
    if (found)
        SwitchToPageType(DevicePage);
    if (bOutofMax)
        ShowNotice(tr("Log Num outofMax."));
}

void CLocalLogWidget::OnSetErrorMsgToView()
{
    m_pUi->stackedWidget->setCurrentIndex(MessagePage);
    CorvaGUIToolkit::CTableWidget* view = m_pUi->m_pMsgView;
    view->Clear();
    const int row = view->AddBottomLevelItem();
    view->SetText(row, 0, tr("There is no available results."));
    view->SetData(row, 0, QIcon(QString::fromLatin1(local_log_widget::kMessageIcon)), Qt::DecorationRole);
    emit SignalStopChase();
}

// A memory shortage or the operator's cancel: every search stops, the rows
// shown stay.
void CLocalLogWidget::OnMemoryNotEnough()
{
    for (CLogSearchObject* search : std::initializer_list<CLogSearchObject*>{m_pClientSearch, m_pDeviceSearch,
                                                                             m_pAlarmHostSearch, m_pFerrantSearch}) {
        if (search)
            search->StopSearchLog();
    }
    emit SignalStopChase();
}

CMutiPageWidgetEx* CLocalLogWidget::CurrentTable() const
{
    return m_bClientMode ? m_pUi->pClientLogWidget : m_pUi->pDeviceLogWidget;
}

void CLocalLogWidget::OnShowHideBtnClicked()
{
    if (m_pUi->stackedWidget->currentIndex() == MessagePage)
        return;
    CurrentTable()->OnShowHideBtnClicked();
}

void CLocalLogWidget::OnClientMoreBtnClicked()
{
    LogTable::ApplyFilterDialog(*m_pClientMoreWidget, *m_pUi->pClientLogWidget);
}

void CLocalLogWidget::OnDeviceMoreBtnClicked()
{
    LogTable::ApplyFilterDialog(*m_pServerMoreWidget, *m_pUi->pDeviceLogWidget);
}

// The filter bar's main and sub types restrict the table's type columns
// (2 and 3 of the client table, 1 and 2 of the device table).
void CLocalLogWidget::OnClientFilterWithKeyWords()
{
    WaitClearClientCheckedState();
    LogTable::FilterByKeyWords(*m_pClientMoreWidget, *m_pUi->pClientLogWidget, 2);
}

void CLocalLogWidget::OnDeviceFilterWithKeyWords()
{
    LogTable::FilterByKeyWords(*m_pServerMoreWidget, *m_pUi->pDeviceLogWidget, 1);
}

void CLocalLogWidget::OnClientFilterWithKeyWord(const QString& /*keyword*/)
{
    WaitClearClientCheckedState();
}

void CLocalLogWidget::OnClientClearFilter()
{
    WaitClearClientFilter();
    WaitClearClientCheckedState();
}

void CLocalLogWidget::WaitClearClientFilter()
{
    if (!m_pClientMoreWidget)
        return;
    m_pClientMoreWidget->RestoreData();
    m_pUi->pClientLogWidget->RestoreData();
}

void CLocalLogWidget::WaitClearClientCheckedState()
{
    for (int row = 0; row < m_pClientModel->rowCount(); ++row) {
        const QModelIndex index = m_pClientModel->index(row, 0);
        if (index.data(Qt::CheckStateRole).toInt() == local_log_widget::kCheckedState)
            m_pClientModel->setData(index, Qt::Unchecked, Qt::CheckStateRole);
    }
    m_pClientModel->setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
}

void CLocalLogWidget::OnDeviceClearFilter()
{
    WaitClearDeviceFilter();
}

void CLocalLogWidget::WaitClearDeviceFilter()
{
    if (!m_pServerMoreWidget)
        return;
    m_pServerMoreWidget->RestoreData();
    m_pUi->pDeviceLogWidget->RestoreData();
}

void CLocalLogWidget::UpdateUserConfigState(const corvane::CUserConfigObserver::Param& param)
{
    emit SignalUpdateUserConfigState(param.state);
}

void CLocalLogWidget::UpdateAfterSwitchUser()
{
    emit SignalUpdateUserConfigState(corvane::CUserConfigObserver::State(2));
}

void CLocalLogWidget::OnUpdateUserConfigState(const corvane::CUserConfigObserver::State& state)
{
    const corvane::CUser* user = local_log_widget::Users()->GetLoginUser();
    if (int(state) > 2 || !user)
        return;
    const bool isOperator = user->GetRole() == corvane::UserRole::Operator;
    m_pUi->m_pComboUser->setVisible(!isOperator);
    m_pUi->m_pLabelUser->setVisible(!isOperator);
    if (!isOperator) {
        if (!m_pUserModel) {
            m_pUserModel = new CorvaGUIToolkit::CTreeViewModel(this);
            m_pUi->m_pComboUser->SetModel(m_pUserModel);
        }
        m_pUserModel->Clear();
        FillUserModel();
        m_pUi->m_pComboUser->UpdateData(0, false, false);
    }
    m_lstClientRows.clear();
    m_pUi->pClientLogWidget->ClearAllItems();
}

void CLocalLogWidget::SwitchToPageType(PageType page)
{
    m_pUi->stackedWidget->setCurrentIndex(page);
    if (page == ClientPage)
        m_pUi->m_pClient->setChecked(true);
}

void CLocalLogWidget::ShowNotice(const QString& text)
{
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        text, this, false, false, false);
}

void CLocalLogWidget::on_pBackupBtn_clicked()
{
    const CMutiPageWidgetEx* table = CurrentTable();
    if (m_pUi->stackedWidget->currentIndex() == MessagePage || table->GetTreeView()->TopLevelItemCount() == 0) {
        ShowNotice(tr("No log to backup."));
        return;
    }
    CLogBackup backup(this);
    connect(&backup, &CLogBackup::SignalAccepted, this, &CLocalLogWidget::OnBackUp);
    backup.exec();
}

void CLocalLogWidget::OnBackUp(const QString& strXmlName)
{
    if (strXmlName.isEmpty())
        return;
    const QLatin1String xmlSuffix(".xml");
    const QLatin1String csvSuffix(".csv");
    const bool xml = strXmlName.endsWith(xmlSuffix, Qt::CaseInsensitive);
    const bool csv = strXmlName.endsWith(csvSuffix, Qt::CaseInsensitive);
    if (!xml && !csv) {
        // A path typed by hand may name a folder or no suffix: the notice says what is taken.
        CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInfoAtRightBottomANDAddEvent(
            tr("The format is not supported.") + QLatin1Char(' ') +
                tr("Supported formats: %1").arg(xmlSuffix + QStringLiteral(", ") + csvSuffix),
            this);
        return;
    }
    CorvaGUIToolkit::CChaseDialog chase(this, QString::fromLatin1(kWaitAnimationPath),
                                        tr("Writing..."), false);
    connect(this, &CLocalLogWidget::SignalStopChase, &chase, &CorvaGUIToolkit::CChaseDialog::OnImmediatelyStopChase);
    QAbstractItemModel* source = CurrentTable()->GetTreeView()->GetBackupModel();

    if (xml && m_bClientMode) {
        CLogWriteThread writer;
        RunXmlWriter(writer, strXmlName, source, chase);
    } else if (xml) {
        CRemoteLogWriteThread writer;
        RunXmlWriter(writer, strXmlName, source, chase);
    } else {
        CCSVParser parser(this);
        connect(&parser, &CCSVParser::SignalWriteOver, this, &CLocalLogWidget::OnBackOver);
        if (!parser.OpenFile(strXmlName)) {
            ShowNotice(tr("File has opened, please close it first and try again."));
            return;
        }
        parser.SetLogType(m_bClientMode ? CCSVParser::ClientLog : CCSVParser::DeviceLog);
        parser.PrepareSourceData(source);
        parser.WriteCSVFileWithChase();
        parser.CloseFile();
    }
    if (CPublicClientController* controller = PublicController())
        controller->WriteOtherLog(local_log_widget::kLogBackupLog);
}

// The writer's destructor waits for its run, so the model it reads outlives it.
void CLocalLogWidget::RunXmlWriter(CLogXmlWriteThread& writer, const QString& path, QAbstractItemModel* source,
                                   CorvaGUIToolkit::CChaseDialog& chase)
{
    writer.SetFilePath(path);
    writer.SetModel(source);
    connect(&writer, &CLogXmlWriteThread::SignalSendWriteOver, this, &CLocalLogWidget::OnWriteOver);
    writer.start(QThread::InheritPriority);
    if (writer.isRunning())
        chase.exec();
}

void CLocalLogWidget::OnWriteOver(int result)
{
    emit SignalStopChase();
    switch (result) {
        case 0:
            ShowNotice(tr("Open file failed!"));
            break;
        case 1:
            ShowNotice(tr("Backup successful."));
            break;
        default:
            ShowNotice(tr("Unknown error."));
            break;
    }
}

void CLocalLogWidget::OnBackOver(int result)
{
    OnWriteOver(result);
}

void CLocalLogWidget::OnExportPicBtnClicked()
{
    bool anyPicture = false;
    for (int row = 0; row < m_pClientModel->rowCount() && !anyPicture; ++row) {
        const QString url = m_pClientModel->index(row, 10).data(CorvaGUIToolkit::PictureUrlRole).toString();
        const bool checked =
            m_pClientModel->index(row, 0).data(Qt::CheckStateRole).toInt() == local_log_widget::kCheckedState;
        anyPicture = checked && !CorvaGUIToolkit::ConvertFromUnicode(url).empty();
    }
    ExportCheckedPictures(this, anyPicture, m_pClientModel, &CLocalLogWidget::OnDownloadOver);
}

void CLocalLogWidget::OnDownloadOver(int iFirstErrorCode, int iSecondErrorCode)
{
    emit SignalStopChase();
    ShowPictureExportResult(this, iFirstErrorCode, iSecondErrorCode);
}

// A viewer is one window for the whole client: the one among the main
// window's own, else one made on the given parent.
template <class Viewer, class... Args>
Viewer* FindViewer(QWidget* parent, Args&&... args)
{
    QWidget* main = CorvaGUIToolkit::CUiSingleton<CMainWindowManager>::Instance()->GetMainWidow();
    Viewer* viewer = main ? main->findChild<Viewer*>() : nullptr;
    if (!viewer)
        viewer = parent->findChild<Viewer*>();
    return viewer ? viewer : new Viewer(parent, std::forward<Args>(args)...);
}

template <class Viewer>
void ShowViewer(Viewer* viewer)
{
    viewer->show();
    viewer->raise();
}

void CLocalLogWidget::OnClickAction(const QModelIndex& miIndex, CorvaGUIToolkit::CItemDataRole enumType)
{
    corvane::CLocalFile* files = Foundry::CSingleton<corvane::CLocalDataManager>::Instance()->GetLocalFile();
    if (enumType != CorvaGUIToolkit::ActionIconRole || !miIndex.isValid() || !files)
        return;
    const uint cameraID = miIndex.data(CorvaGUIToolkit::CameraIDRole).toUInt();
    const uint pictureID = miIndex.data(CorvaGUIToolkit::PictureFileIDRole).toUInt();
    const uint videoID = miIndex.data(CorvaGUIToolkit::VideoFileIDRole).toUInt();
    // The text ends at its first NUL; of several pictures joined by "##" the
    // first is the alarm's own.
    const std::string urlText =
        CorvaGUIToolkit::ConvertFromUnicode(miIndex.data(CorvaGUIToolkit::PictureUrlRole).toString()).c_str();
    const std::string url = urlText.substr(0, urlText.find("##"));
    const uint storageServerID = miIndex.data(CorvaGUIToolkit::StorageServerIDRole).toUInt();
    const std::string guid = miIndex.data(CorvaGUIToolkit::StorageServerGUIDRole).toString().toUtf8().toStdString();
    const int category = miIndex.data(Dataloom::DeviceCategoryRole).toInt();

    if (pictureID != local_log_widget::kNoFile) {
        auto* snapshot = FindViewer<CorvaGUIToolkit::CSnapShotDialog>(this);
        corvane::PictureFileStruct picture;
        if (files->FindPictureFile(picture, pictureID)) {
            snapshot->SetSnapFile(CorvaGUIToolkit::ConvertToUnicode(picture.FilePath));
            ShowViewer(snapshot);
        }
    }
    if (videoID != local_log_widget::kNoFile) {
        auto* player = FindViewer<CBasePlayWnd>(this, false);
        corvane::VideoFileStruct video;
        if (files->FindVideoFile(video, videoID))
            player->SetPlayFileName(video.FilePath);
        ShowViewer(player);
        player->OnStartPlay();
        player->On4CifBtnClicked();
    }
    if (!url.empty())
        ShowRowAlarmPicture(cameraID, url, storageServerID, guid, category);
}

void CLocalLogWidget::ShowRowAlarmPicture(uint cameraID, const std::string& url, uint storageServerID,
                                          const std::string& guid, int category)
{
    auto* dialog = FindViewer<CLocalLogAlarmPictureDialog>(this);
    const bool onDevice = storageServerID == local_log_widget::kPictureOnDevice;
    // The dialog is reused for every row: each says where its picture is.
    dialog->m_pAlarmPictureWnd->m_enumUrlType =
        onDevice ? corvane::AlarmPictureUrlType::PictureUrl : corvane::AlarmPictureUrlType::PictureBuffer;
    if (onDevice || (guid.empty() && category == corvane::Device::CloudDevice)) {
        const corvane::CGroupManager::CameraPtr camera =
            Foundry::CSingleton<corvane::CGroupManager>::Instance()->FindCameraByID(cameraID);
        if (!camera) {
            ShowNotice(tr("Camera does not exist."));
            return;
        }
        if (onDevice)
            dialog->SetAlarmParameter(camera->GetUserID(), url, static_cast<unsigned int>(-1));
        else
            dialog->SetAlarmParameter(-1, url, camera->GetChannelID());
        ShowViewer(dialog);
    } else if (!guid.empty()) {
        corvane::AbstractMarbDeviceStruct server;
        if (!Foundry::CSingleton<corvane::CInterfaceSet>::Instance()->GetAbstractDeviceStructByDeviceGUID(server,
                                                                                                          guid)) {
            ShowNotice(tr("Can not find related storage server."));
            return;
        }
        dialog->SetAlarmParameter(server.UserID, url, static_cast<unsigned int>(-1));
        ShowViewer(dialog);
    }
}

void CLocalLogWidget::OnShowAlarmPicture(const std::string& guidStorageServer, std::string strAlarmPictureUrl)
{
    if (strAlarmPictureUrl.empty())
        return;
    QWidget* main = CorvaGUIToolkit::CUiSingleton<CMainWindowManager>::Instance()->GetMainWidow();
    auto* dialog = FindViewer<CLocalLogAlarmPictureDialog>(main ? main : this);
    dialog->m_pAlarmPictureWnd->m_enumUrlType = corvane::AlarmPictureUrlType::PictureBuffer;
    if (!guidStorageServer.empty()) {
        corvane::AbstractMarbDeviceStruct server;
        if (Foundry::CSingleton<corvane::CInterfaceSet>::Instance()->GetAbstractDeviceStructByDeviceGUID(
                server, guidStorageServer)) {
            dialog->SetAlarmParameter(server.UserID, strAlarmPictureUrl, static_cast<unsigned int>(-1));
            ShowViewer(dialog);
        } else {
            ShowNotice(tr("Can not find related storage server."));
        }
    }
    dialog->SetTitle(tr("Alarm Picture"));
}

}  // namespace Corvane
