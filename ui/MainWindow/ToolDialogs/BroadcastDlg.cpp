#include "ui/MainWindow/ToolDialogs/BroadcastDlg.h"

#include <algorithm>

#include <QHeaderView>
#include <QPushButton>
#include <QStandardItem>
#include <QTimer>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/StandardItemModel.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/ClientConfigManager.h"
#include "Dataloom/DataItemRole.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Singleton.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "logical/Remote/BroadcastCtrl.h"
#include "ui/MainWindow/ToolDialogs/BroadcastMgr.h"
#include "ui/ResourceManage/DeviceManager.h"
#include "ui_BroadcastDlg.h"

using corvane::BroadcastStateParam;
using corvane::IAbstractDevice;

namespace {

constexpr int kBroadcastVoiceChannel = 1;
constexpr int kBroadcastChannelRole = Qt::UserRole + 1;
// "Broadcast" in the log viewer.
constexpr std::int32_t kBroadcastLogType = 2000;

CPublicClientController* BroadcastController()
{
    return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
}

corvane::CBroadcastCtrl* Broadcast()
{
    return Foundry::CSingleton<corvane::CBroadcastCtrl>::Instance();
}

CBroadcastMgr* BroadcastQueue()
{
    return CorvaGUIToolkit::CUiSingleton<CBroadcastMgr>::Instance();
}

// The maker's encoding and decoding devices and alarm hosts take a broadcast.
bool IsBroadcastTarget(const IAbstractDevice* device)
{
    if (!dynamic_cast<const corvane::IAbstractMarbDevice*>(device))
        return false;
    const corvane::Device::DeviceCategory category = device->GetDeviceCategory();
    return category == corvane::Device::EncodeDevice || category == corvane::Device::DecodeDevice ||
           category == corvane::Device::AlarmHost;
}

std::string BroadcastGUID(const IAbstractDevice* device)
{
    const auto* marb = dynamic_cast<const corvane::IAbstractMarbDevice*>(device);
    return marb ? marb->GetDeviceGUID() : std::string();
}

bool MayBroadcast(const CPublicClientController& controller, const IAbstractDevice& device, QWidget* parent,
                  Dataloom::ShowNoPrivilegeWay way)
{
    return controller.CheckServerOperRight(UserPermission::VoiceBroadcast, device.GetPluginID(), BroadcastGUID(&device),
                                           device.GetDeviceCategory(), device.GetDeviceName(), parent, way);
}

QString BroadcastDeviceName(const IAbstractDevice& device)
{
    return CorvaGUIToolkit::ConvertToUnicode(device.GetDeviceName());
}

void ShowBroadcastEvent(const QString& name, const QString& text)
{
    Dataloom::CInformationMgr().ShowEventInformation(name + QLatin1Char(' ') + text);
}

// Running already, or started now.
bool EnsureBroadcastRuns()
{
    return Broadcast()->IsRunning() || Broadcast()->StartBroadcast();
}

}  // namespace

CBroadcastDlg::CBroadcastDlg(QWidget* parent)
    : CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui_CBroadcastDlg>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetCloseBtnVisible(true);
    SetTitle(tr("Broadcast"));
    SetConfirmBtnVisible(true);
    SetConfirmBtnText(tr("Ok"));
    SetCancelBtnVisible(true);
    GetCancelBtn()->setText(tr("Cancel"));
    setFixedSize(500, 400);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnClickOk()));
    InitWidget();
    InitModel();
    m_pTimer = new QTimer(this);
    m_pTimer->setObjectName(QStringLiteral("m_pRetryTimer"));
    connect(m_pTimer, &QTimer::timeout, this, &CBroadcastDlg::OnProcess);
    m_pTimer->start(kRetryIntervalMs);
    Broadcast()->RegisterObserver(this);
}

// Waits for a notification in progress, so none reaches a dialog gone.
CBroadcastDlg::~CBroadcastDlg()
{
    Broadcast()->SyncUnregisterObserver(this);
}

void CBroadcastDlg::InitWidget()
{
    m_pUi->stackedWidget->setCurrentIndex(0);
    m_pUi->tabWidget->setCurrentIndex(0);
    const bool branded = CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::Instance()->GetVersionType();
    m_pUi->tabWidget->setTabText(0, branded ? tr("Device") : tr("Marb Device"));
}

void CBroadcastDlg::InitModel()
{
    m_vecDevices.clear();
    m_pModel = new CorvaGUIToolkit::CStandardItemModel(0, 1, this);
    auto* all = new QStandardItem(tr("All"));
    all->setCheckState(Qt::Unchecked);
    all->setData(true, CorvaGUIToolkit::HeaderCheckableRole);
    all->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pModel->setHorizontalHeaderItem(0, all);
    m_pUi->pEncodeView->setModel(m_pModel);
    // One column: the names take the whole width.
    m_pUi->pEncodeView->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    ConnectDataChanged(true);
    connect(CorvaGUIToolkit::CUiSingleton<CDeviceManager>::Instance(), &CDeviceManager::SignalRemoveMarbDevice, this,
            &CBroadcastDlg::OnRemoveDevice);
}

void CBroadcastDlg::ConnectDataChanged(bool connected)
{
    if (connected)
        connect(m_pModel, &QStandardItemModel::dataChanged, this, &CBroadcastDlg::OnDataChanged);
    else
        disconnect(m_pModel, &QStandardItemModel::dataChanged, this, &CBroadcastDlg::OnDataChanged);
}

void CBroadcastDlg::LoadDeviceModel()
{
    ConnectDataChanged(false);
    m_pModel->removeRows(0, m_pModel->rowCount());
    GetBroadcastDevices(m_vecDevices);
    const CPublicClientController* controller = BroadcastController();
    for (IAbstractDevice* device : m_vecDevices) {
        if (!device || !IsBroadcastTarget(device))
            continue;
        const bool allowed = controller && MayBroadcast(*controller, *device, this, Dataloom::NoPrivilegeSilent);
        const bool queued = BroadcastQueue()->QueryIsExist(device, kBroadcastVoiceChannel);
        auto* item = new QStandardItem(BroadcastDeviceName(*device));
        item->setCheckable(true);
        item->setEditable(false);
        item->setCheckState(allowed && queued ? Qt::Checked : Qt::Unchecked);
        item->setData(kBroadcastVoiceChannel, kBroadcastChannelRole);
        item->setData(static_cast<unsigned>(device->GetDeviceCategory()), Dataloom::DeviceCategoryRole);
        item->setData(QString::fromStdString(BroadcastGUID(device)), CorvaGUIToolkit::DeviceGUIDRole);
        m_pModel->appendRow(item);
    }
    ConnectDataChanged(true);
}

void CBroadcastDlg::OnUpdate()
{
    LoadDeviceModel();
}

void CBroadcastDlg::showEvent(QShowEvent* event)
{
    LoadDeviceModel();
    SetDecodeHide();
    SetAlarmHostHide();
    CBaseDialogWithBottom::showEvent(event);
}

void CBroadcastDlg::OnDataChanged(const QModelIndex& topLeft, const QModelIndex& /*bottomRight*/)
{
    DeviceModelDataChanged(topLeft);
}

// Without the right the operator is told so and the check mark goes back.
void CBroadcastDlg::DeviceModelDataChanged(const QModelIndex& index)
{
    CPublicClientController* controller = BroadcastController();
    QStandardItem* item = m_pModel->itemFromIndex(index);
    if (!controller || !item)
        return;
    ConnectDataChanged(false);
    const IAbstractDevice* device =
        controller->GetIDeviceByGUID(item->data(CorvaGUIToolkit::DeviceGUIDRole).toString().toStdString());
    if (device && !MayBroadcast(*controller, *device, this, Dataloom::NoPrivilegeNotice))
        item->setCheckState(item->checkState() == Qt::Unchecked ? Qt::Checked : Qt::Unchecked);
    ConnectDataChanged(true);
}

void CBroadcastDlg::OnClickOk()
{
    ProcessBroadCast(m_pModel);
    if (CheckNeedStartBroadCast(m_pModel))
        Broadcast()->StartBroadcast();
    else
        Broadcast()->StopBroadcast();
    accept();
}

void CBroadcastDlg::ProcessBroadCast(const QStandardItemModel* model)
{
    CPublicClientController* controller = BroadcastController();
    if (!controller)
        return;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QStandardItem* item = model->item(row);
        const int channel = item->data(kBroadcastChannelRole).toInt();
        IAbstractDevice* device =
            controller->GetIDeviceByGUID(item->data(CorvaGUIToolkit::DeviceGUIDRole).toString().toStdString());
        if (!device)
            continue;
        if (item->checkState() == Qt::Unchecked) {
            BroadcastQueue()->RemoveFromBroadcastQueue(device, channel);
            continue;
        }
        // The outcome of an accepted add comes back as a state record.
        if (DeviceIsBroadcast(device, channel) || StartBroadCast(device, channel))
            continue;
        ShowBroadcastEvent(item->text(), tr("Broadcast failed.") + controller->GetErrorInfo());
        BroadcastQueue()->AddtoBroadcastQueue(device, channel, false, -1);
    }
}

bool CBroadcastDlg::CheckNeedStartBroadCast(const QStandardItemModel* model) const
{
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->item(row)->checkState() != Qt::Unchecked)
            return true;
    }
    return false;
}

bool CBroadcastDlg::DeviceIsBroadcast(IAbstractDevice* device, int channel) const
{
    QVector<CBroadcastDevice> queue;
    BroadcastQueue()->GetBroadcastedDevices(queue);
    return std::any_of(queue.begin(), queue.end(), [device, channel](const CBroadcastDevice& queued) {
        return queued.iChannel == channel && IsSameBroadcastDevice(queued.pDevice, device);
    });
}

bool CBroadcastDlg::StartBroadCast(const IAbstractDevice* device, int channel)
{
    return EnsureBroadcastRuns() && Broadcast()->BroadcastAddDevice(device->GetLoginUserID(), channel);
}

void CBroadcastDlg::GetBroadcastDevices(std::vector<IAbstractDevice*>& devices) const
{
    devices.clear();
    CorvaGUIToolkit::CUiSingleton<CDeviceManager>::Instance()->GetAllMarbDevice(devices);
}

IAbstractDevice* CBroadcastDlg::FindDeviceByUserID(int loginUserID) const
{
    std::vector<IAbstractDevice*> devices;
    GetBroadcastDevices(devices);
    const auto found = std::find_if(devices.begin(), devices.end(), [loginUserID](const IAbstractDevice* device) {
        return device && device->GetLoginUserID() == loginUserID;
    });
    return found == devices.end() ? nullptr : *found;
}

bool CBroadcastDlg::FindDevice(const IAbstractDevice* device) const
{
    std::vector<IAbstractDevice*> devices;
    GetBroadcastDevices(devices);
    return std::any_of(devices.begin(), devices.end(),
                       [device](const IAbstractDevice* listed) { return IsSameBroadcastDevice(listed, device); });
}

void CBroadcastDlg::UpdateBroadcastState(const BroadcastStateParam& param)
{
    m_notices.Post(param);
}

void CBroadcastDlg::OnUpdateBroadcastState(BroadcastStateParam param)
{
    // A leave is answered by its handle alone: the login ID is -1 and the
    // entry gone, so the queue names the device it asked to leave.
    if (param.state == BroadcastStateParam::kDeviceRemoved || param.state == BroadcastStateParam::kDeviceRemoveFailed) {
        const QString name = BroadcastQueue()->TakeLeavingDeviceName(param.handle);
        if (param.state == BroadcastStateParam::kDeviceRemoveFailed && !name.isEmpty())
            ShowBroadcastEvent(name, tr("Stop Broadcast failed."));
        return;
    }
    if (param.state != BroadcastStateParam::kDeviceAdded && param.state != BroadcastStateParam::kDeviceAddFailed)
        return;
    IAbstractDevice* device = FindDeviceByUserID(param.loginID);
    if (!device)
        return;
    const QString name = BroadcastDeviceName(*device);
    CPublicClientController* controller = BroadcastController();
    if (param.state == BroadcastStateParam::kDeviceAdded) {
        ShowBroadcastEvent(name, tr("Broadcast succeed."));
        BroadcastQueue()->AddtoBroadcastQueue(device, param.channel, true, param.handle);
        if (controller)
            controller->WriteServerOperLog(kBroadcastLogType, device->GetDeviceName(), device->GetDeviceCategory());
        return;
    }
    // A retry that failed again says nothing new.
    if (!BroadcastQueue()->QueryIsExist(device, param.channel))
        ShowBroadcastEvent(name, tr("Broadcast failed.") +
                                     (controller ? controller->GetErrorInfoByCode(param.errorKind, param.errorCode)
                                                 : QString()));
    BroadcastQueue()->AddtoBroadcastQueue(device, param.channel, false, -1);
}

void CBroadcastDlg::OnProcess()
{
    const CPublicClientController* controller = BroadcastController();
    if (BroadcastQueue()->NoDeviceIsBrocatcasting() || !controller) {
        Broadcast()->StopBroadcast();
        return;
    }
    QVector<CBroadcastDevice> queue;
    BroadcastQueue()->GetBroadcastedDevices(queue);
    for (const CBroadcastDevice& entry : queue) {
        if (!entry.pDevice || entry.bBroadcasting || !dynamic_cast<corvane::IAbstractMarbDevice*>(entry.pDevice))
            continue;
        if (MayBroadcast(*controller, *entry.pDevice, this, Dataloom::NoPrivilegeSilent) && FindDevice(entry.pDevice) &&
            EnsureBroadcastRuns())
            Broadcast()->BroadcastAddDevice(entry.pDevice->GetLoginUserID(), entry.iChannel);
    }
}

void CBroadcastDlg::OnRemoveDevice(const IAbstractDevice* device)
{
    BroadcastQueue()->RemoveFromBroadcastQueue(device, kBroadcastVoiceChannel);
}

void CBroadcastDlg::OnCloseApp()
{
    m_pTimer->stop();
    if (isVisible())
        reject();
}

void CBroadcastDlg::OnSetUiStatus()
{
    SetDecodeHide();
    SetAlarmHostHide();
}

void CBroadcastDlg::RemoveTab(QWidget* page)
{
    const int index = m_pUi->tabWidget->indexOf(page);
    if (index >= 0)
        m_pUi->tabWidget->removeTab(index);
}

void CBroadcastDlg::AddTab(QWidget* page, const QString& title)
{
    if (m_pUi->tabWidget->indexOf(page) < 0)
        m_pUi->tabWidget->addTab(page, title);
}

void CBroadcastDlg::SetDecodeHide()
{
    RemoveTab(m_pUi->pDecodeFrame);
}

void CBroadcastDlg::SetAlarmHostHide()
{
    RemoveTab(m_pUi->pAlarmHostFrame);
}

void CBroadcastDlg::SetEncodeHide()
{
    RemoveTab(m_pUi->pEncodeFrame);
}

void CBroadcastDlg::SetDecodeShow()
{
    AddTab(m_pUi->pDecodeFrame, tr("DecodeDevice"));
}

void CBroadcastDlg::SetAlarmHostShow()
{
    AddTab(m_pUi->pAlarmHostFrame, tr("Alarm Host"));
}
