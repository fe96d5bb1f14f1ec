#include "ui/MainWindow/ToolDialogs/AlarmIOControlDialog.h"

#include <atomic>
#include <deque>
#include <functional>
#include <memory>

#include <QCoreApplication>
#include <QFuture>
#include <QHeaderView>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QThreadPool>
#include <QtConcurrent>

#include "CorvaGUIToolkit/ComboBoxModel.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WaitWatcher.h"
#include "CorvaGUIToolkit/WindowUtil.h"
#include "Dataloom/IMarbDeviceManagerModel.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "ui/MainWindow/ToolDialogs/AlarmControlModel.h"
#include "ui/MainWindow/ToolDialogs/AlarmIOConfig.h"
#include "ui/MainWindow/ToolDialogs/OwnDeviceCopy.h"
#include "ui/Public/WaitAnimation.h"
#include "ui/ResourceManage/DeviceManager.h"
#include "ui_AlarmIOControlDialog.h"

using Corvane::AlarmOutConfigParam;
using Corvane::AlarmOutStates;
using Corvane::CAlarmOutControllor;
using Corvane::CAlarmOutControlState;

// Outside any namespace, as Qt's resource initialisation requires: the switch
// pictures and the wait animation.
static void InitAlarmIOControlResources()
{
    Q_INIT_RESOURCE(AlarmIOControl);
    Q_INIT_RESOURCE(CSVParser);
}

// One device of a reload: what the GUI thread knows of it, then what its reads
// gave. The reads go to a copy of the device of their own, which no device
// removal during the wait can take away.
struct CAlarmIOControlDialog::DeviceRead
{
    std::shared_ptr<corvane::IAbstractDevice> device;
    std::string guid;
    QString address;
    bool statesRead = false;
    bool outputsRead = false;
    // Set by the read's thread once the rest is filled in.
    std::atomic<bool> finished{false};
    AlarmOutStates states{};
    std::vector<AlarmOutConfigParam> outputs;
};

namespace {

constexpr int kSdkErrorModule = 1;
// Devices answer on their own: this many are read at once.
constexpr int kDevicesReadAtOnce = 16;

CPublicClientController* IOController()
{
    return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
}

QThreadPool& DeviceReadPool()
{
    static QThreadPool pool;
    pool.setMaxThreadCount(kDevicesReadAtOnce);
    return pool;
}

QString OutputName(const AlarmOutConfigParam& output, std::size_t index)
{
    const QString name = output.nIPFlag
                             ? QString::asprintf("D%d->%d", output.nIPDeviceIndex + 1, output.nOutputOnIPDevice)
                             : QString::asprintf("A->%d", static_cast<int>(index) + 1);
    return CorvaGUIToolkit::ConvertToUnicode(name.toStdString());
}

}  // namespace

CAlarmIOControlDialog::CAlarmIOControlDialog(QWidget* parent)
    : CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui_AlarmIOControlDialog>())
{
    InitAlarmIOControlResources();
    SetTitle(tr("I/O Control"));
    SetConfirmBtnText(tr("Close"));
    SetCancelBtnVisible(false);
    SetCloseBtnVisible(true);
    setFixedSize(437, 327);
    m_pUi->setupUi(GetSetUpUiWidget());

    m_pModel = new CAlarmControlModel(this);
    m_pProxy = new QSortFilterProxyModel(this);
    m_pProxy->setSourceModel(m_pModel);
    m_pProxy->setFilterKeyColumn(CAlarmControlModel::AddressColumn);
    m_pProxy->setFilterRole(CAlarmControlModel::FilterTextRole);
    m_pProxy->setFilterCaseSensitivity(Qt::CaseSensitive);
    m_pUi->m_pTreeView->setModel(m_pProxy);
    LayOutColumns();
    m_pUi->m_pTreeView->setSelectionMode(QAbstractItemView::NoSelection);

    m_pComboModel = new CorvaGUIToolkit::CComboBoxModel(this);
    CPublicClientController* controller = IOController();
    Dataloom::MarbDeviceNodeParam param;
    param.bWithOffline = 1;
    param.vecDeviceCategories = {0};
    param.bWithElements = 1;
    m_pDeviceModel =
        new Dataloom::CIMarbDeviceManagerModel(controller ? controller->GetMarbDeviceManager() : nullptr, param, this);
    m_pComboModel->AddComboBoxModel(m_pDeviceModel);
    m_pUi->pComboDevice->setModel(m_pComboModel);

    connect(m_pUi->m_pTreeView, &CorvaGUIToolkit::CTableView::SignalClicked, this,
            &CAlarmIOControlDialog::OnClickAction);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnCloseBtnClicked()));
    ReConnect(GetCloseBtn(), SIGNAL(clicked()), this, SLOT(OnCloseBtnClicked()));
    m_pUi->pComboDevice->setCurrentIndex(0);
    if (controller)
        connect(controller, &CPublicClientController::SignalAboutToUnintPlugin, this,
                &CAlarmIOControlDialog::OnAboutToUnintPlugin);
}

CAlarmIOControlDialog::~CAlarmIOControlDialog() = default;

void CAlarmIOControlDialog::Show()
{
    connect(m_pUi->pComboDevice, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CAlarmIOControlDialog::OnFilterChanged, Qt::UniqueConnection);
    show();
    raise();
    activateWindow();
    OnFilterChanged(m_pUi->pComboDevice->currentIndex());
}

void CAlarmIOControlDialog::Init()
{
    CPublicClientController* controller = IOController();
    if (!controller || !controller->IsSupportEncodeDevice())
        return;
    std::vector<corvane::IAbstractDevice*> devices;
    CorvaGUIToolkit::CUiSingleton<CDeviceManager>::Instance()->GetAllMarbDevice(devices);
    // A deque: the reads stay where they are while more are added.
    std::deque<DeviceRead> reads;
    for (corvane::IAbstractDevice* device : devices) {
        auto* marb = dynamic_cast<corvane::IAbstractMarbDevice*>(device);
        if (!marb || device->GetDeviceCategory() != corvane::Device::EncodeDevice)
            continue;
        std::shared_ptr<corvane::IAbstractDevice> own = Corvane::OwnMarbDeviceCopy(*controller, marb->GetDeviceGUID());
        if (!own)
            continue;
        DeviceRead& read = reads.emplace_back();
        read.device = std::move(own);
        read.guid = marb->GetDeviceGUID();
        read.address = CorvaGUIToolkit::ConvertToUnicode(device->GetLoginParam().Address);
    }
    // The rows go in while the devices are read, each device's once those
    // before it are in; the filter and the view take them all at the end.
    m_pProxy->setSourceModel(nullptr);
    m_pModel->Clear();
    std::size_t added = 0;
    const std::function<void()> addFinished = [this, &reads, &added] {
        for (; added < reads.size() && reads[added].finished.load(std::memory_order_acquire); ++added)
            AddRows(reads[added]);
    };
    if (!reads.empty()) {
        CorvaGUIToolkit::CUiSingleton<CorvaGUIToolkit::CWaitWatcher>::Instance()->Run(
            this, QString::fromLatin1(Corvane::kWaitAnimationPath), QCoreApplication::translate("CWaitWatcher", "Loading..."),
            [this, &reads, &addFinished] { ReadDevices(reads, addFinished); });
    }
    addFinished();
    m_pProxy->setSourceModel(m_pModel);
    LayOutColumns();
}

// The header forgets its sections while the table is away from the filter.
void CAlarmIOControlDialog::LayOutColumns()
{
    CorvaGUIToolkit::CTableView& table = *m_pUi->m_pTreeView;
    table.setColumnWidth(CAlarmControlModel::IndexColumn, 50);
    table.setColumnWidth(CAlarmControlModel::NameColumn, 120);
    table.setColumnWidth(CAlarmControlModel::AddressColumn, 120);
    table.header()->setSectionResizeMode(CAlarmControlModel::OperationColumn, QHeaderView::ResizeToContents);
}

// Off the GUI thread: each device's states and outputs, several devices at
// once; each read done is told to the GUI thread through onRead, queued.
void CAlarmIOControlDialog::ReadDevices(std::deque<DeviceRead>& reads, const std::function<void()>& onRead)
{
    CAlarmOutControllor* outputs = CAlarmOutControllor::Instance();
    std::vector<QFuture<void>> running;
    running.reserve(reads.size());
    for (DeviceRead& read : reads) {
        running.push_back(QtConcurrent::run(&DeviceReadPool(), [this, outputs, &read, &onRead] {
            read.statesRead = CAlarmOutControlState::ReadStates(read.device->GetLoginUserID(), read.states);
            read.outputsRead = outputs->GetDeviceAlarmOut(read.device.get(), read.outputs);
            read.finished.store(true, std::memory_order_release);
            QMetaObject::invokeMethod(this, onRead, Qt::QueuedConnection);
        }));
    }
    for (QFuture<void>& future : running)
        future.waitForFinished();
}

void CAlarmIOControlDialog::AddRows(const DeviceRead& read)
{
    if (!read.statesRead || !read.outputsRead)
        return;
    for (std::size_t j = 0; j < read.outputs.size(); ++j) {
        const AlarmOutConfigParam& output = read.outputs[j];
        const bool on = output.nOutputNo < static_cast<int>(read.states.size()) && read.states[output.nOutputNo] != 0;
        m_pModel->AddItem({OutputName(output, j), read.address, output.nOutputNo, read.guid, on ? 0 : 1});
    }
}

void CAlarmIOControlDialog::UpdateKeyNum()
{
    for (int row = 0; row < m_pProxy->rowCount(); ++row)
        m_pProxy->setData(m_pProxy->index(row, CAlarmControlModel::IndexColumn), QString::number(row + 1));
}

void CAlarmIOControlDialog::OnFilterChanged(int index)
{
    Init();
    if (index <= 0) {
        m_pProxy->setFilterFixedString(QStringLiteral("All"));
        UpdateKeyNum();
        return;
    }
    const QModelIndex device = m_pDeviceModel ? m_pDeviceModel->index(index - 1, 0) : QModelIndex();
    if (!device.isValid()) {
        UpdateKeyNum();
        return;
    }
    const std::string guid = device.data(CorvaGUIToolkit::DeviceGUIDRole).toString().toStdString();
    CPublicClientController* controller = IOController();
    corvane::IAbstractMarbDevice* found = controller ? controller->GetIDeviceByGUID(guid) : nullptr;
    if (!found)
        return;
    m_pProxy->setFilterFixedString(CorvaGUIToolkit::ConvertToUnicode(found->GetLoginParam().Address) +
                                   QLatin1Char('|') + QString::fromStdString(guid));
    UpdateKeyNum();
}

void CAlarmIOControlDialog::OnClickAction(const QModelIndex& index)
{
    const std::string guid = index.data(CorvaGUIToolkit::DeviceGUIDRole).toString().toStdString();
    CPublicClientController* controller = IOController();
    if (guid.empty() || !controller)
        return;
    corvane::IAbstractMarbDevice* device = controller->GetIDeviceByGUID(guid);
    if (!device || !controller->CheckServerOperRight(UserPermission::DeviceParamConfig, device->GetPluginID(), guid,
                                                     device->GetDeviceCategory(), device->GetDeviceName(), this,
                                                     Dataloom::NoPrivilegeNotice))
        return;
    // The switch goes to a copy of the device of its own: the wait lets devices go.
    const std::shared_ptr<corvane::IAbstractDevice> own = Corvane::OwnMarbDeviceCopy(*controller, guid);
    if (!own)
        return;
    const int action = index.data(CAlarmControlModel::NextActionRole).toInt();
    const int output = index.data(CAlarmControlModel::OutputNoRole).toInt();
    const int row = m_pProxy->mapToSource(index).row();
    bool deviceSet = false;
    bool switched = false;
    std::uint32_t refusal = 0;
    CorvaGUIToolkit::CUiSingleton<CorvaGUIToolkit::CWaitWatcher>::Instance()->Run(
        this, QString::fromLatin1(Corvane::kWaitAnimationPath), QCoreApplication::translate("CWaitWatcher", "Loading..."), [&] {
            CAlarmOutControlState* state = CAlarmOutControlState::Instance();
            deviceSet = state->SetDevice(own.get());
            if (!deviceSet || (action != 0 && action != 1))
                return;
            switched = action == 1 ? state->SetAlarmOn(output) : state->SetAlarmOff(output);
            refusal = switched ? 0 : state->LastErrorCode();
        });
    if (refusal != 0) {
        Dataloom::CInformationMgr().ShowInfoAtRightBottomANDAddEvent(
            controller->GetErrorInfoByCode(kSdkErrorModule, static_cast<std::int32_t>(refusal)),
            CorvaGUIToolkit::GetParentWindow(this));
    }
    if (!switched)
        return;
    // The wait's events may have rebuilt the table: the clicked index is stale.
    QStandardItem* item = m_pModel->FindSwitch(row, guid, output);
    const bool on = action == 1;
    if (item)
        CAlarmControlModel::ShowSwitchState(*item, on, on ? tr("On") : tr("Off"));
}

void CAlarmIOControlDialog::OnCloseBtnClicked()
{
    disconnect(m_pUi->pComboDevice, qOverload<int>(&QComboBox::currentIndexChanged), this,
               &CAlarmIOControlDialog::OnFilterChanged);
    close();
}

void CAlarmIOControlDialog::OnAboutToUnintPlugin()
{
    delete m_pDeviceModel.data();
}
