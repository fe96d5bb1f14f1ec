#include "ui/MainWindow/ToolDialogs/DeviceSetalarm.h"

#include <algorithm>
#include <exception>
#include <map>
#include <memory>
#include <utility>

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSize>
#include <QStandardItem>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/StandardItemModel.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WaitWatcher.h"
#include "Dataloom/ClientConfigManager.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/IMarbDeviceManagerModel.h"
#include "Dataloom/ISkyletAccountMgrModel.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/MarbDeviceModel.h"
#include "Dataloom/PublicClientController.h"
#include "Dataloom/SkyletDeviceModel.h"
#include "Rowkeep/SQlite3Error.h"
#include "libFoundry/Log.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "logical/PublicInterface/IAbstractSkylet.h"
#include "ui/MainWindow/ToolDialogs/OwnDeviceCopy.h"
#include "ui/Public/WaitAnimation.h"
#include "ui/ResourceManage/DeviceManager.h"
#include "ui_DeviceSetalarm.h"

using corvane::IAbstractDevice;

// Outside any namespace, as Qt's resource initialisation requires: the guard
// pictures and the wait animation.
static void InitDeviceSetalarmResources()
{
    Q_INIT_RESOURCE(DeviceSetalarm);
    Q_INIT_RESOURCE(AlarmEvent);
    Q_INIT_RESOURCE(CSVParser);
}

// What differs between the maker devices' table and the cloud devices': how
// a row names its device, the device's reports and the reason shown for an
// offline device.
struct CDeviceSetalarm::Rule
{
    int keyRole;
    corvane::Device::DeviceCategory logCategory;
    std::int32_t offlineErrorType;
    std::int32_t offlineErrorCode;
    int armedKind;
    int failedKind;
    int offlineKind;
    // Invalid for a device of the other kind.
    QVariant (*key)(IAbstractDevice& device);
    IAbstractDevice* (*find)(CPublicClientController& controller, const QVariant& key);
    // A copy of the device of its own, for a call that outlasts the look-up;
    // null when there is no such device.
    std::shared_ptr<IAbstractDevice> (*copy)(CPublicClientController& controller, const QVariant& key);
    // The device right; a refusal is told to the operator.
    bool (*right)(CPublicClientController& controller, IAbstractDevice& device, const QVariant& key, QWidget* parent);

    std::pair<std::int32_t, std::int32_t> OfflineError() const { return {offlineErrorType, offlineErrorCode}; }
};

struct CDeviceSetalarm::Table
{
    // A request of this dialog that the device refused, by row key: what was
    // asked and the device's reason (error type, code).
    struct Refusal
    {
        bool arm;
        std::pair<std::int32_t, std::int32_t> error;
    };

    const Rule& rule;
    void (CDeviceSetalarm::*onDataChanged)(const QModelIndex&, const QModelIndex&);
    QStandardItemModel* model = nullptr;
    std::map<QString, Refusal> refusals;
};

// One arming or disarming to send, to a copy of the device that no device
// removal during the wait can take away.
struct CDeviceSetalarm::Change
{
    std::shared_ptr<IAbstractDevice> device;
    Table* table;
    QString key;
    bool arm;
    std::string name;
    bool done = false;
};

namespace {

constexpr char kDeviceSetalarmLogger[] = "DeviceSetalarm";
// The arming switch of the device at the last refresh, and whether it is armed.
constexpr int kArmingEnabledRole = Qt::UserRole;
constexpr int kArmedRole = Qt::UserRole + 1;
// What failed on the device, for the status line; empty while nothing did.
constexpr int kFailureRole = Qt::UserRole + 2;
// Without the status line; the dialog grows by its height, so the tables keep theirs.
constexpr QSize kDialogSize(500, 400);
constexpr std::int32_t kAlarmOnGuardLog = 2100;
constexpr std::int32_t kAlarmOffGuardLog = 2101;
// Devices reached through these address modes are not armed from here.
constexpr std::int32_t kSetalarmHiddenAddressModes[] = {5, 6};

const char kArmedIcon[] = ":/Corvane/Alarm/Images/Alarm/Alarm.png";
const char kDisarmedIcon[] = ":/Corvane/Alarm/Images/Alarm/DisArm.png";
const char kFailedIcon[] = ":/Corvane/Alarm/Images/Alarm/ArmFailed.png";

// What the guard-state cell shows.
enum class Guard
{
    Armed,
    Off,
    Failed,
};

CPublicClientController* SetalarmController()
{
    return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
}

QVariant MarbKey(IAbstractDevice& device)
{
    auto* marb = dynamic_cast<corvane::IAbstractMarbDevice*>(&device);
    return marb ? QVariant(QString::fromStdString(marb->GetDeviceGUID())) : QVariant();
}

QVariant SkyletKey(IAbstractDevice& device)
{
    return dynamic_cast<corvane::IAbstractSkylet*>(&device) ? QVariant(device.GetDeviceID()) : QVariant();
}

IAbstractDevice* FindMarb(CPublicClientController& controller, const QVariant& key)
{
    return controller.GetIDeviceByGUID(key.toString().toStdString());
}

IAbstractDevice* FindSkylet(CPublicClientController& controller, const QVariant& key)
{
    return controller.GetIDeviceByID(key.toUInt(), corvane::Device::CloudDevice);
}

std::shared_ptr<IAbstractDevice> MarbCopy(CPublicClientController& controller, const QVariant& key)
{
    return Corvane::OwnMarbDeviceCopy(controller, key.toString().toStdString());
}

std::shared_ptr<IAbstractDevice> SkyletCopy(CPublicClientController& controller, const QVariant& key)
{
    return Corvane::OwnSkyletCopy(controller, key.toUInt());
}

bool MarbRight(CPublicClientController& controller, IAbstractDevice& device, const QVariant& key, QWidget* parent)
{
    return controller.CheckServerOperRight(UserPermission::DeviceParamConfig, device.GetPluginID(),
                                           key.toString().toStdString(), device.GetDeviceCategory(),
                                           device.GetDeviceName(), parent, Dataloom::NoPrivilegeNotice);
}

bool SkyletRight(CPublicClientController& controller, IAbstractDevice& device, const QVariant& key, QWidget* parent)
{
    return controller.CheckServerOperRight(UserPermission::DeviceParamConfig, device.GetPluginID(), key.toUInt(),
                                           device.GetDeviceCategory(), device.GetDeviceName(), parent,
                                           Dataloom::NoPrivilegeNotice);
}

// The device's error code with the client's text for it.
QString SetalarmErrorText(std::pair<std::int32_t, std::int32_t> error)
{
    CPublicClientController* controller = SetalarmController();
    const QString text = controller ? controller->GetErrorInfoByCode(error.first, error.second) : QString();
    return CDeviceSetalarm::tr("%1 (error %2)").arg(text).arg(error.second);
}

// "Off Guard", with the reason when the device's switch is on.
QString OffGuardText(bool enabled, const QString& reason)
{
    const QString text = CDeviceSetalarm::tr("Off Guard");
    return enabled ? text + QStringLiteral("( ") + reason + QStringLiteral(" )") : text;
}

// A failed arming names itself in the cell, its reason in the tool tip and
// the status line; failure is that reason, or empty.
void ShowGuardState(QStandardItem& item, Guard guard, const QString& tip, const QString& failure = QString())
{
    const char* icon = guard == Guard::Armed ? kArmedIcon : guard == Guard::Off ? kDisarmedIcon : kFailedIcon;
    item.setIcon(QIcon(QString::fromLatin1(icon)));
    item.setText(guard == Guard::Failed ? CDeviceSetalarm::tr("Arming failed") : QString());
    item.setToolTip(tip);
    item.setData(guard == Guard::Armed, kArmedRole);
    item.setData(failure, kFailureRole);
}

// A device whose switch is on but that is not armed failed to arm, for the reason given.
void ShowNotArmed(QStandardItem& item, bool enabled, const QString& reason)
{
    if (enabled)
        ShowGuardState(item, Guard::Failed, OffGuardText(true, reason),
                       CDeviceSetalarm::tr("arming failed (%1)").arg(reason));
    else
        ShowGuardState(item, Guard::Off, OffGuardText(false, reason));
}

bool IsSetalarmHidden(IAbstractDevice* device)
{
    const std::int32_t mode = device->GetLoginParam().AddressMode;
    return std::find(std::begin(kSetalarmHiddenAddressModes), std::end(kSetalarmHiddenAddressModes), mode) !=
           std::end(kSetalarmHiddenAddressModes);
}

QStandardItem* HeaderItem(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return item;
}

// Any thread: the device call may wait on the device.
bool SendArming(IAbstractDevice& device, bool arm)
{
    try {
        return device.SetArming(arm);
    } catch (const std::exception& error) {
        FOUNDRY_LOG_ERROR(kDeviceSetalarmLogger, "Arming switch of a device not changed: %s", error.what());
        return false;
    }
}

}  // namespace

CDeviceSetalarm::CDeviceSetalarm(QWidget* parent)
    : CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui_AlramSetDlg>())
{
    // Key role, log category, offline reason (type, code), report kinds
    // (armed, failed, offline), then how to name, find and check the device.
    static const Rule kMarbRule{CorvaGUIToolkit::DeviceGUIDRole,
                                corvane::Device::EncodeDevice,
                                1,
                                7,
                                15,
                                16,
                                3,
                                &MarbKey,
                                &FindMarb,
                                &MarbCopy,
                                &MarbRight};
    static const Rule kSkyletRule{CorvaGUIToolkit::DeviceIDRole,
                                  corvane::Device::CloudDevice,
                                  0,
                                  113,
                                  4,
                                  5,
                                  1,
                                  &SkyletKey,
                                  &FindSkylet,
                                  &SkyletCopy,
                                  &SkyletRight};
    InitDeviceSetalarmResources();
    m_pUi->setupUi(GetSetUpUiWidget());
    m_pStatusLine = new QLabel(GetSetUpUiWidget());
    m_pStatusLine->setObjectName(QStringLiteral("m_pStatusLine"));
    m_pStatusLine->setWordWrap(true);
    m_pStatusLine->setContentsMargins(6, 4, 6, 4);
    m_pStatusLine->hide();
    m_pUi->verticalLayout->addWidget(m_pStatusLine);
    setFixedSize(kDialogSize);
    SetTitle(tr("Device Setalarm"));
    SetCloseBtnVisible(true);
    GetConfirmBtn()->hide();
    GetCancelBtn()->hide();
    connect(GetConfirmBtn(), &QPushButton::clicked, this, &CDeviceSetalarm::OnClickOk);

    m_vecTables.push_back(
        std::make_unique<Table>(Table{kMarbRule, &CDeviceSetalarm::OnMarbDeviceDataChanged, nullptr, {}}));
    m_vecTables.push_back(
        std::make_unique<Table>(Table{kSkyletRule, &CDeviceSetalarm::OnSkyletDeviceDataChanged, nullptr, {}}));
    InitModel();
    CorvaGUIToolkit::CTableView* views[] = {m_pUi->m_pViewEncoderSetalarm, m_pUi->m_pViewSkyletSetalarm};
    for (std::size_t i = 0; i < m_vecTables.size(); ++i) {
        CorvaGUIToolkit::CTableView* view = views[i];
        view->setModel(m_vecTables[i]->model);
        view->setColumnWidth(0, 300);
        view->header()->setStretchLastSection(true);
        ConnectDataChanged(*m_vecTables[i], true);
    }
    InitDevAlarmInfo();
    UpdateUi();
    SetFrameStyle();
}

CDeviceSetalarm::~CDeviceSetalarm() = default;

void CDeviceSetalarm::SetSkyletHide()
{
    const int index = m_pUi->m_pTabWidget->indexOf(m_pUi->pSkyletFrame);
    if (index >= 0)
        m_pUi->m_pTabWidget->removeTab(index);
}

// The device lists are fixed here: devices added later do not appear.
void CDeviceSetalarm::InitModel()
{
    std::vector<IAbstractDevice*> marb;
    std::vector<IAbstractDevice*> skylet;
    CorvaGUIToolkit::CUiSingleton<CDeviceManager>::Instance()->GetAllMarbDevice(marb);
    marb.erase(std::remove_if(marb.begin(), marb.end(), &IsSetalarmHidden), marb.end());
    CorvaGUIToolkit::CUiSingleton<CDeviceManager>::Instance()->GetAllSkyletDevice(skylet);
    FillTable(*m_vecTables[0], marb);
    FillTable(*m_vecTables[1], skylet);
    ConnectDeviceEvents();
}

void CDeviceSetalarm::FillTable(Table& table, const std::vector<IAbstractDevice*>& devices)
{
    table.model = new CorvaGUIToolkit::CStandardItemModel(0, 2, this);
    QStandardItem* all = HeaderItem(tr("All"));
    all->setCheckState(Qt::Unchecked);
    all->setData(true, CorvaGUIToolkit::HeaderCheckableRole);
    table.model->setHorizontalHeaderItem(0, all);
    QStandardItem* state = HeaderItem(tr("Status of Guard"));
    state->setFont(QFont(QStringLiteral("Arial")));
    table.model->setHorizontalHeaderItem(1, state);
    for (IAbstractDevice* device : devices) {
        const QVariant key = table.rule.key(*device);
        if (!key.isValid())
            continue;
        auto* name = new QStandardItem(CorvaGUIToolkit::ConvertToUnicode(device->GetDeviceName()));
        name->setCheckable(true);
        name->setEditable(false);
        auto* guard = new QStandardItem;
        guard->setEditable(false);
        guard->setData(key, table.rule.keyRole);
        table.model->appendRow({name, guard});
    }
}

void CDeviceSetalarm::ConnectDeviceEvents()
{
    CPublicClientController* controller = SetalarmController();
    Dataloom::CIMarbDeviceManagerModel* marbModel = controller ? controller->GetMarbDeviceMgrModel() : nullptr;
    for (const QVariant& guid : RowKeys(*m_vecTables[0])) {
        Dataloom::CMarbDeviceModel* events =
            marbModel ? marbModel->FindDeviceEventModelByDeviceGUID(guid.toString().toStdString()) : nullptr;
        if (events)
            connect(events, &Dataloom::CMarbDeviceModel::SignalDeviceEvent, this,
                    &CDeviceSetalarm::OnMarbDeviceEventInSetAlarm);
    }
    Dataloom::CISkyletAccountMgrModel* skyletModel = controller ? controller->GetSkyletAccountMgrModel() : nullptr;
    for (const QVariant& id : RowKeys(*m_vecTables[1])) {
        Dataloom::CSkyletDeviceModel* events = skyletModel ? skyletModel->GetSkyletDeviceModel(id.toUInt()) : nullptr;
        if (events)
            connect(events, &Dataloom::CSkyletDeviceModel::SignalSkyletDeviceEvent, this,
                    &CDeviceSetalarm::OnSkyletDeviceEventInSetAlarm);
    }
}

std::vector<QVariant> CDeviceSetalarm::RowKeys(const Table& table)
{
    std::vector<QVariant> keys;
    for (int row = 0; row < table.model->rowCount(); ++row)
        keys.push_back(table.model->item(row, 1)->data(table.rule.keyRole));
    return keys;
}

void CDeviceSetalarm::ConnectDataChanged(Table& table, bool connected)
{
    if (connected)
        connect(table.model, &QStandardItemModel::dataChanged, this, table.onDataChanged);
    else
        disconnect(table.model, &QStandardItemModel::dataChanged, this, table.onDataChanged);
}

// After every refresh the check boxes show the arming switch as the devices hold it.
void CDeviceSetalarm::InitDevAlarmInfo()
{
    for (const std::unique_ptr<Table>& table : m_vecTables)
        RefreshTable(*table);
}

// The devices answer these reads from what their plug-in keeps, without a
// call. Each is looked up again: the dialog's waits let devices go, and the
// row of one that went is left as it was.
void CDeviceSetalarm::RefreshTable(Table& table)
{
    CPublicClientController* controller = SetalarmController();
    ConnectDataChanged(table, false);
    const std::vector<QVariant> keys = RowKeys(table);
    for (std::size_t row = 0; row < keys.size(); ++row) {
        IAbstractDevice* found = controller ? table.rule.find(*controller, keys[row]) : nullptr;
        if (!found)
            continue;
        IAbstractDevice& device = *found;
        auto* item = new QStandardItem;
        item->setEditable(false);
        item->setData(table.rule.key(device), table.rule.keyRole);
        item->setData(static_cast<int>(device.GetDeviceCategory()), Dataloom::DeviceCategoryRole);
        const bool enabled = device.IsArmingEnabled();
        item->setData(enabled, kArmingEnabledRole);
        const auto refused = table.refusals.find(table.rule.key(device).toString());
        const Table::Refusal* refusal = refused == table.refusals.end() ? nullptr : &refused->second;
        if (device.IsArmed()) {
            ShowGuardState(*item, Guard::Armed, tr("On Guard"),
                           refusal && !refusal->arm ? tr("disarming failed (%1)").arg(SetalarmErrorText(refusal->error))
                                                    : QString());
        } else if (refusal && refusal->arm) {
            ShowNotArmed(*item, true, SetalarmErrorText(refusal->error));
        } else {
            ShowNotArmed(*item, enabled,
                         SetalarmErrorText(device.IsOnline() ? device.GetArmingError() : table.rule.OfflineError()));
        }
        table.model->setItem(int(row), 1, item);
        table.model->item(int(row), 0)->setCheckState(enabled ? Qt::Checked : Qt::Unchecked);
    }
    ConnectDataChanged(table, true);
    UpdateStatusLine();
}

// One line per device whose last arming or disarming failed, with the reason.
void CDeviceSetalarm::UpdateStatusLine()
{
    QStringList lines;
    for (const std::unique_ptr<Table>& table : m_vecTables) {
        for (int row = 0; table->model && row < table->model->rowCount(); ++row) {
            const QStandardItem* guard = table->model->item(row, 1);
            const QString failure = guard ? guard->data(kFailureRole).toString() : QString();
            if (!failure.isEmpty())
                lines << table->model->item(row, 0)->text() + QStringLiteral(": ") + failure;
        }
    }
    m_pStatusLine->setText(lines.join(QLatin1Char('\n')));
    m_pStatusLine->setVisible(!lines.isEmpty());
    // Measured a little narrower than the dialog's frame leaves it, so no line is cut.
    const int lineWidth = kDialogSize.width() - 20;
    setFixedHeight(kDialogSize.height() + (lines.isEmpty() ? 0 : m_pStatusLine->heightForWidth(lineWidth)));
}

void CDeviceSetalarm::UpdateUi()
{
    CPublicClientController* controller = SetalarmController();
    const bool branded = CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::Instance()->GetVersionType();
    const QString marbTitle = branded ? tr("Device") : tr("Marb Device");
    const QString skyletTitle = tr("%1 Device").arg(controller ? controller->GetSkyletTrans() : QString());
    CorvaGUIToolkit::CTabWidget* tabs = m_pUi->m_pTabWidget;
    const int marbTab = tabs->indexOf(m_pUi->pEncodeFrame);
    const int skyletTab = tabs->indexOf(m_pUi->pSkyletFrame);
    tabs->setTabText(marbTab, marbTitle);
    tabs->setTabToolTip(marbTab, marbTitle);
    tabs->setTabText(skyletTab, skyletTitle);
    tabs->setTabToolTip(skyletTab, skyletTitle);
    if (!controller || !controller->IsSupportSkylet())
        SetSkyletHide();
}

// Every tab title shows whole: a dialog too narrow for them widens the tabs.
void CDeviceSetalarm::SetFrameStyle()
{
    CorvaGUIToolkit::CTabWidget* tabs = m_pUi->m_pTabWidget;
    const QFontMetrics metrics(font());
    int width = 70;
    for (int i = 0; i < tabs->count(); ++i)
        width += metrics.horizontalAdvance(tabs->tabText(i)) + 8;
    if (this->width() - 9 < width)
        tabs->setFixedWidth(width);
    tabs->setUsesScrollButtons(false);
}

void CDeviceSetalarm::OnMarbDeviceDataChanged(const QModelIndex& topLeft, const QModelIndex& /*bottomRight*/)
{
    OnDataChanged(*m_vecTables[0], topLeft);
}

void CDeviceSetalarm::OnSkyletDeviceDataChanged(const QModelIndex& topLeft, const QModelIndex& /*bottomRight*/)
{
    OnDataChanged(*m_vecTables[1], topLeft);
}

// Without the right the box goes back at once; the apply pass runs all the same.
void CDeviceSetalarm::OnDataChanged(Table& table, const QModelIndex& topLeft)
{
    CPublicClientController* controller = SetalarmController();
    if (!topLeft.isValid() || topLeft.column() != 0 || !controller)
        return;
    const QVariant key = table.model->item(topLeft.row(), 1)->data(table.rule.keyRole);
    IAbstractDevice* device = table.rule.find(*controller, key);
    if (!device)
        return;
    if (!table.rule.right(*controller, *device, key, this)) {
        ConnectDataChanged(table, false);
        QStandardItem* box = table.model->item(topLeft.row(), 0);
        box->setCheckState(box->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        ConnectDataChanged(table, true);
    }
    OnClickOk();
}

void CDeviceSetalarm::CollectChanges(Table& table, std::vector<Change>& changes)
{
    CPublicClientController* controller = SetalarmController();
    if (!controller)
        return;
    for (int row = 0; row < table.model->rowCount(); ++row) {
        const QVariant key = table.model->item(row, 1)->data(table.rule.keyRole);
        IAbstractDevice* device = table.rule.find(*controller, key);
        if (!device)
            continue;
        const bool checked = table.model->item(row, 0)->checkState() == Qt::Checked;
        const bool enabled = table.model->item(row, 1)->data(kArmingEnabledRole).toBool();
        // Each device is checked on its own, not only the row the operator changed.
        if (checked == enabled || !table.rule.right(*controller, *device, key, this))
            continue;
        if (std::shared_ptr<IAbstractDevice> own = table.rule.copy(*controller, key))
            changes.push_back({std::move(own), &table, key.toString(), checked, device->GetDeviceName()});
    }
}

void CDeviceSetalarm::OnClickOk()
{
    std::vector<Change> changes;
    for (const std::unique_ptr<Table>& table : m_vecTables)
        CollectChanges(*table, changes);
    if (!changes.empty()) {
        CorvaGUIToolkit::CUiSingleton<CorvaGUIToolkit::CWaitWatcher>::Instance()->Run(
            this, QString::fromLatin1(Corvane::kWaitAnimationPath), tr("Processing..."), [&changes] {
                for (Change& change : changes)
                    change.done = SendArming(*change.device, change.arm);
            });
    }
    CPublicClientController* controller = SetalarmController();
    QStringList failures;
    for (Change& change : changes) {
        try {
            if (change.done && controller)
                controller->WriteServerOperLog(change.arm ? kAlarmOnGuardLog : kAlarmOffGuardLog, change.name,
                                               change.table->rule.logCategory);
        } catch (const Rowkeep::CSQlite3Error& error) {
            FOUNDRY_LOG_FATAL(kDeviceSetalarmLogger, "data base error, error code: %d, error message: %s", error.Code(),
                              error.Message().c_str());
            change.done = false;
        }
        if (change.done) {
            change.table->refusals.erase(change.key);
            continue;
        }
        const std::pair<std::int32_t, std::int32_t> error = change.device->GetArmingError();
        change.table->refusals[change.key] = {change.arm, error};
        failures << CorvaGUIToolkit::ConvertToUnicode(change.name) + QLatin1Char(' ') +
                        (change.arm ? tr("set armed failed.") : tr("set unarmed failed."));
    }
    for (const QString& failure : failures)
        Dataloom::CInformationMgr().ShowEventInformation(failure);
    InitDevAlarmInfo();
}

void CDeviceSetalarm::OnMarbDeviceEventInSetAlarm(const Dataloom::CMarbDeviceEvent& event)
{
    OnDeviceEvent(*m_vecTables[0], QString::fromStdString(event.m_strDeviceGUID), event.m_nKind, event.m_nErrorType,
                  event.m_nErrorCode);
}

void CDeviceSetalarm::OnSkyletDeviceEventInSetAlarm(const Dataloom::CSkyletDeviceEvent& event)
{
    OnDeviceEvent(*m_vecTables[1], QVariant(event.m_uDeviceID), event.m_nKind, event.m_nErrorType, event.m_nErrorCode);
}

// Reports change the guard-state cell only; the check boxes stay the operator's.
void CDeviceSetalarm::OnDeviceEvent(Table& table, const QVariant& key, int kind, int errorType, int errorCode)
{
    const Rule& rule = table.rule;
    if (kind != rule.armedKind && kind != rule.failedKind && kind != rule.offlineKind)
        return;
    QStandardItem* item = nullptr;
    for (int row = 0; row < table.model->rowCount() && !item; ++row) {
        if (table.model->item(row, 1)->data(rule.keyRole) == key)
            item = table.model->item(row, 1);
    }
    if (!item)
        return;
    if (kind == rule.armedKind) {
        table.refusals.erase(key.toString());
        ShowGuardState(*item, Guard::Armed, tr("On Guard"));
        UpdateStatusLine();
        return;
    }
    const QString reason =
        SetalarmErrorText(kind == rule.failedKind ? std::make_pair(errorType, errorCode) : rule.OfflineError());
    ShowNotArmed(*item, item->data(kArmingEnabledRole).toBool(), reason);
    UpdateStatusLine();
    const QString tip = item->toolTip();
    CPublicClientController* controller = SetalarmController();
    if (IAbstractDevice* device = controller ? rule.find(*controller, key) : nullptr)
        Dataloom::CInformationMgr().ShowInfoAtRightBottomANDAddEvent(
            CorvaGUIToolkit::ConvertToUnicode(device->GetDeviceName()) + QLatin1Char(' ') + tip, this);
}
