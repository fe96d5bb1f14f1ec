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
#include "CorvaGUIToolkit/FileDialogs.h"
#include "CorvaGUIToolkit/InformationDlg.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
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
#include "logical/Common/Loggers.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "logical/System/SystemManager.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "logical/System/UserStruct.h"
#include "ui/LocalLog/AlarmHostLogSearchObject.h"
#include "ui/LocalLog/ClientLog/ExportPictureThread.h"
#include "ui/LocalLog/ClientLogSearchObject.h"
#include "ui/LocalLog/ClientMoreWidget.h"
#include "ui/LocalLog/DeviceLogSearchObject.h"
#include "ui/LocalLog/FerrantSearchObject.h"
#include "ui/LocalLog/LogBackup.h"
#include "ui/LocalLog/LogWriteThread.h"
#include "ui/LocalLog/RemoteLogWriteThread.h"
#include "ui/LocalLog/ServerMoreWidget.h"
#include "ui/Public/ClientObjects.h"
#include "ui/Public/PublicWidget/CSVParser.h"
#include "ui/Public/PublicWidget/ComboBoxEx.h"
#include "ui/Public/PublicWidget/DeviceCombinationModel.h"
#include "ui/Public/PublicWidget/FilterTreeViewEx.h"
#include "ui/Public/PublicWidget/FilterWidgetEx.h"
#include "ui/Public/PublicWidget/MutiPageWidgetEx.h"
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
constexpr int kHeaderAlignment = Qt::AlignLeft | Qt::AlignVCenter;
constexpr std::int32_t kLogSearchLog = 1300;
constexpr std::int32_t kLogBackupLog = 1400;
constexpr unsigned int kDefaultStartDChanNo = 33;
// Rows of the control column: the device tree, and the space below the time range.
constexpr int kDeviceTreeRow = 2;
constexpr int kControlSpacerRow = 4;
constexpr int kCheckedState = Qt::Checked;
const char kLoadingAnimation[] = ":/Corvane/Dialog/Images/Public/Control/Dialog/Loading.gif";
const char kMessageIcon[] = ":/Corvane/Icon/Images/Public/Icon/Message.png";

// Transcoders keep their log like recorders do.
constexpr int kTranscoderCategory = 8;
// The device categories listed in the tree, in the order of the filter.
constexpr int kSearchableCategories[] = {corvane::Device::EncodeDevice, corvane::Device::DecodeDevice,
                                         corvane::Device::AlarmHost, kTranscoderCategory,
                                         corvane::Device::IntrusionAlarmPanel};

const char* const kClientHeaders[] = {
    QT_TRANSLATE_NOOP("Corvane::CLocalLogWidget", "Operation time"),
    QT_TRANSLATE_NOOP("Corvane::CLocalLogWidget", "User Name"),
    QT_TRANSLATE_NOOP("Corvane::CLocalLogWidget", "Log Type"),
    QT_TRANSLATE_NOOP("Corvane::CLocalLogWidget", "Log Description"),
    QT_TRANSLATE_NOOP("Corvane::CLocalLogWidget", "Server Name"),
    QT_TRANSLATE_NOOP("Corvane::CLocalLogWidget", "Server Type"),
    QT_TRANSLATE_NOOP("Corvane::CLocalLogWidget", "Detail"),
    QT_TRANSLATE_NOOP("Corvane::CLocalLogWidget", "Group Name"),
    QT_TRANSLATE_NOOP("Corvane::CLocalLogWidget", "Object Name"),
    QT_TRANSLATE_NOOP("Corvane::CLocalLogWidget", "Object Type"),
    QT_TRANSLATE_NOOP("Corvane::CLocalLogWidget", "Operation"),
    QT_TRANSLATE_NOOP("Corvane::CLocalLogWidget", "Comment"),
};

const char* const kDeviceHeaders[] = {
    QT_TRANSLATE_NOOP("Corvane::CLocalLogWidget", "Operation time"),
    QT_TRANSLATE_NOOP("Corvane::CLocalLogWidget", "Major Type"),
    QT_TRANSLATE_NOOP("Corvane::CLocalLogWidget", "Minor Type"),
    QT_TRANSLATE_NOOP("Corvane::CLocalLogWidget", "Remote Operator"),
    QT_TRANSLATE_NOOP("Corvane::CLocalLogWidget", "Local Operator"),
    QT_TRANSLATE_NOOP("Corvane::CLocalLogWidget", "Remote Host Address"),
    QT_TRANSLATE_NOOP("Corvane::CLocalLogWidget", "Channel Name"),
    QT_TRANSLATE_NOOP("Corvane::CLocalLogWidget", "Description"),
};

// A panel's rows carry a time and a description only.
constexpr int kPanelHiddenFirstColumn = 1;
constexpr int kPanelHiddenLastColumn = 6;

corvane::CUserConfig* Users()
{
    return Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetUserConfig();
}

template <std::size_t N>
CorvaGUIToolkit::CTreeViewModel* NewResultModel(QObject* parent, const char* const (&headers)[N], bool checkable)
{
    auto* model = new CorvaGUIToolkit::CTreeViewModel(parent);
    model->SetColumnCount(int(N));
    if (checkable) {
        model->setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
        model->setHeaderData(0, Qt::Horizontal, true, CorvaGUIToolkit::HeaderCheckableRole);
    }
    for (int section = 0; section < int(N); ++section) {
        model->setHeaderData(section, Qt::Horizontal, CLocalLogWidget::tr(headers[section]), Qt::DisplayRole);
        model->setHeaderData(section, Qt::Horizontal, kHeaderAlignment, Qt::TextAlignmentRole);
    }
    return model;
}

// Each column as wide as its header and the rows on the page shown need.
void FitColumns(CMutiPageWidgetEx& table)
{
    CFilterTreeViewEx* view = table.GetTreeView();
    for (int column = 0; column < view->header()->count(); ++column)
        view->resizeColumnToContents(column);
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

    if (CPublicClientController* controller = PublicController())
        connect(controller, &CPublicClientController::SignalSupportDeviceTypeUpdated, this,
                &CLocalLogWidget::OnLoadDeviceModel);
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
    m_pClientModel = local_log_widget::NewResultModel(this, local_log_widget::kClientHeaders, true);
    m_pUi->pClientLogWidget->SetBaseInformation(m_pClientModel, 2, 3);
    m_pDeviceModel = local_log_widget::NewResultModel(this, local_log_widget::kDeviceHeaders, false);
    m_pUi->pDeviceLogWidget->SetBaseInformation(m_pDeviceModel, 1, 2);
    for (CMutiPageWidgetEx* table : {m_pUi->pClientLogWidget, m_pUi->pDeviceLogWidget}) {
        local_log_widget::FitColumns(*table);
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

// Each user sees the users below his role, then himself.
void CLocalLogWidget::GetValidUserID(std::vector<unsigned int>& ids)
{
    std::vector<corvane::CUser*> users;
    const corvane::CUser* login = local_log_widget::Users()->GetLoginUser();
    if (!login || !local_log_widget::Users()->GetAllUsers(users))
        return;
    for (const corvane::CUser* user : users) {
        if (user->GetRole() > login->GetRole())
            ids.push_back(user->GetID());
    }
    ids.push_back(login->GetID());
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

    CorvaGUIToolkit::CChaseDialog chase(this, QString::fromLatin1(local_log_widget::kLoadingAnimation),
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
    m_pClientSearch->GetLogSearchData(m_lstClientRows);
    const bool found = !m_lstClientRows.isEmpty();
    m_pUi->pClientLogWidget->AddTopLevelItems(m_lstClientRows);
    local_log_widget::FitColumns(*m_pUi->pClientLogWidget);
    m_pClientMoreWidget->UpdateData();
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
    local_log_widget::FitColumns(*m_pUi->pDeviceLogWidget);
    m_pServerMoreWidget->UpdateData();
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
    if (m_pClientMoreWidget->exec() != QDialog::Accepted)
        return;
    CFilterWidgetEx* bar = m_pUi->pClientLogWidget->GetFilterWidget();
    if (m_pClientMoreWidget->IsKeywordChecked()) {
        bar->SetKeyWord(m_pClientMoreWidget->GetKeyWord());
    } else {
        bar->SetSelectedMainType(m_pClientMoreWidget->GetSelectedMainType());
        bar->SetSelectedSubType(m_pClientMoreWidget->GetSelectedSubType());
    }
}

void CLocalLogWidget::OnDeviceMoreBtnClicked()
{
    if (m_pServerMoreWidget->exec() != QDialog::Accepted)
        return;
    CFilterWidgetEx* bar = m_pUi->pDeviceLogWidget->GetFilterWidget();
    if (m_pServerMoreWidget->IsKeywordChecked()) {
        bar->SetKeyWord(m_pServerMoreWidget->GetKeyWord());
    } else {
        bar->SetSelectedMainType(m_pServerMoreWidget->GetSelectedMainType());
        bar->SetSelectedSubType(m_pServerMoreWidget->GetSelectedSubType());
    }
}

// The filter bar's main and sub types restrict the table's type columns
// (2 and 3 of the client table, 1 and 2 of the device table).
void CLocalLogWidget::OnClientFilterWithKeyWords()
{
    WaitClearClientCheckedState();
    std::vector<QStringList> lists = m_pClientMoreWidget->GetKeyWords();
    const CFilterWidgetEx* bar = m_pUi->pClientLogWidget->GetFilterWidget();
    const auto at = std::next(lists.begin(), std::min<std::ptrdiff_t>(2, std::ptrdiff_t(lists.size())));
    const auto inserted = lists.insert(at, bar->GetSubTypeComboBox()->GetSelectedStringItems());
    lists.insert(inserted, bar->GetMainTypeComboBox()->GetSelectedStringItems());
    m_pUi->pClientLogWidget->FilterWithKeyWords(lists);
}

void CLocalLogWidget::OnDeviceFilterWithKeyWords()
{
    std::vector<QStringList> lists = m_pServerMoreWidget->GetKeyWords();
    const CFilterWidgetEx* bar = m_pUi->pDeviceLogWidget->GetFilterWidget();
    const auto at = std::next(lists.begin(), std::min<std::ptrdiff_t>(1, std::ptrdiff_t(lists.size())));
    const auto inserted = lists.insert(at, bar->GetSubTypeComboBox()->GetSelectedStringItems());
    lists.insert(inserted, bar->GetMainTypeComboBox()->GetSelectedStringItems());
    m_pUi->pDeviceLogWidget->FilterWithKeyWords(lists);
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
    CorvaGUIToolkit::CChaseDialog chase(this, QString::fromLatin1(local_log_widget::kLoadingAnimation),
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
    if (!anyPicture) {
        CorvaGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(tr("Please select alarm picture file."),
                                                                             this);
        return;
    }
    QString folder = CorvaGUIToolkit::FileDialogs::GetExistingDirectory(this, tr("Please Select Store Postion"));
    if (folder.isEmpty())
        return;
    folder += QLatin1Char('/');

    CorvaGUIToolkit::CChaseDialog chase(this, QString::fromLatin1(local_log_widget::kLoadingAnimation),
                                        tr("Writing..."), false);
    connect(this, &CLocalLogWidget::SignalStopChase, &chase, &CorvaGUIToolkit::CChaseDialog::OnImmediatelyStopChase);
    CExportPictureThread exporter;
    exporter.SetFilePath(folder);
    exporter.SetModel(m_pClientModel);
    connect(&exporter, &CExportPictureThread::SignalSendExportPictureOver, this, &CLocalLogWidget::OnDownloadOver);
    exporter.start(QThread::InheritPriority);
    if (exporter.isRunning())
        chase.exec();
}

void CLocalLogWidget::OnDownloadOver(int iFirstErrorCode, int iSecondErrorCode)
{
    emit SignalStopChase();
    QString text = tr("Download picture successful.");
    if (iFirstErrorCode != 0 || iSecondErrorCode != 0) {
        const CPublicClientController* controller = PublicController();
        text = tr("One or more picture download failed.") +
               (controller ? controller->GetErrorInfoByCode(iFirstErrorCode, iSecondErrorCode) : QString());
    }
    CorvaGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(text, this);
}

// Opening a row's picture, clip or alarm picture is not in this version of
// the page: the clicks and the controller's requests are heard and dropped.
void CLocalLogWidget::OnClickAction(const QModelIndex& /*miIndex*/, CorvaGUIToolkit::CItemDataRole /*enumType*/) {}

void CLocalLogWidget::OnShowAlarmPicture(const std::string& /*guidStorageServer*/, std::string /*strAlarmPictureUrl*/)
{
}

}  // namespace Corvane
