// The remote configuration window over a device of the site: every value is
// read from the device when the window opens and written back through the
// device SDK; nothing is kept in the client.
#include "Dataloom/RemoteConfigWindow.h"

#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "CorvaGUIToolkit/TextFit.h"

#include "CorvaGUIToolkit/TextConvert.h"
#include "Dataloom/DataloomLog.h"
#include "Dataloom/ErrorTexts.h"
#include "NuvexSDK/DeviceConfig.h"
#include "NuvexSDK/NuvexSDK.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Log.h"

namespace Dataloom {

namespace remote_config_window {

constexpr std::uint32_t kGetDeviceTime = 431;
constexpr std::uint32_t kSetDeviceTime = 432;
constexpr std::uint32_t kGetDiskQuota = 1278;
constexpr std::uint32_t kSetDiskQuota = 1279;
constexpr int kQuotaChannel = 255;
// Where the disk-quota record keeps its ratios (one byte each).
constexpr std::array<std::size_t, 3> kQuotaOffsets{28, 76, 124};
// The storage server's quota settings, as the record-schedule page locates them.
constexpr int kQuotaSubItem = 41;
constexpr int kStorageParentItem = 3;
// The security control panels' category and the nodes of their settings.
constexpr int kAlarmHostCategory = 101;
constexpr int kAlarmInputParentItem = 25;
constexpr int kAlarmOutputParentItem = 26;
constexpr int kAlarmReportParentItem = 27;

QString SdkFailure()
{
    return details::DeviceSdkErrorText(std::int32_t(NVX_GetLastError()));
}

QString Text(const std::string& text)
{
    return CorvaGUIToolkit::ConvertToUnicode(text);
}

}  // namespace remote_config_window

using namespace remote_config_window;

CRemoteConfigWindow::CRemoteConfigWindow(const std::string& deviceGUID, unsigned int channel, QWidget* parent)
    : CBaseDialogWithBottom(parent), m_strDeviceGUID(deviceGUID), m_uChannel(channel)
{
    BuildFrame();
    LoadDevice();
}

CRemoteConfigWindow::CRemoteConfigWindow(std::int64_t skyletUserID, QWidget* parent) : CBaseDialogWithBottom(parent)
{
    BuildFrame();
    LoadSkyletAccount(skyletUserID);
}

void CRemoteConfigWindow::BuildFrame()
{
    setObjectName(QStringLiteral("RemoteConfigWindow"));
    SetTitle(tr("Remote Configuration"));
    SetCloseBtnVisible(true);
    GetConfirmBtn()->hide();
    GetCancelBtn()->setText(tr("Close"));

    auto* content = new QWidget(this);
    auto* layout = new QHBoxLayout(content);
    m_pPageList = new QListWidget(content);
    m_pPageList->setObjectName(QStringLiteral("m_pPageList"));
    m_pPageList->setFixedWidth(160);
    m_pPages = new QStackedWidget(content);
    m_pPages->setObjectName(QStringLiteral("m_pPages"));
    layout->addWidget(m_pPageList);
    layout->addWidget(m_pPages, 1);
    connect(m_pPageList, &QListWidget::currentRowChanged, m_pPages, &QStackedWidget::setCurrentIndex);
    SetContentWnd(content);
    resize(640, 420);
}

QWidget* CRemoteConfigWindow::AddPage(const QString& title)
{
    auto* page = new QWidget(m_pPages);
    auto* form = new QFormLayout(page);
    form->setLabelAlignment(Qt::AlignRight);
    m_pPages->addWidget(page);
    m_pPageList->addItem(title);
    CorvaGUIToolkit::WidenToItems(*m_pPageList);
    return page;
}

QLabel* CRemoteConfigWindow::AddRow(QWidget* page, const QString& name, const QString& value)
{
    auto* label = new QLabel(value, page);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    static_cast<QFormLayout*>(page->layout())->addRow(name, label);
    return label;
}

void CRemoteConfigWindow::LoadDevice()
{
    const std::optional<simsite::DeviceInfo> device = simsite::CSite::Instance()->FindDeviceByGUID(m_strDeviceGUID);
    QWidget* info = AddPage(tr("Device Information"));
    QWidget* network = AddPage(tr("Network"));
    QWidget* time = AddPage(tr("Time"));
    QWidget* quota = AddPage(tr("Storage Quota"));
    if (!device) {
        FOUNDRY_LOG_ERROR(kDataloomLogger, "Remote configuration: no device %s.", m_strDeviceGUID.c_str());
        AddRow(info, tr("Status:"), tr("The device is not on the site."));
        return;
    }
    m_iLoginID = device->loginID;
    AddRow(info, tr("Device Name:"), Text(device->name));
    AddRow(info, tr("Model:"), Text(device->model));
    AddRow(info, tr("Serial No.:"), Text(device->serialNo));
    AddRow(info, tr("Firmware Version:"), Text(device->softwareVersion));
    AddRow(info, tr("Channels:"), QString::number(device->channelCount));
    if (m_uChannel != 0)
        AddRow(info, tr("Channel:"), QString::number(m_uChannel));
    AddRow(network, tr("IP Address:"), Text(device->address));
    AddRow(network, tr("Port:"), QString::number(device->port));
    AddRow(network, tr("Status:"), m_iLoginID < 0 ? tr("Offline") : tr("Online"));

    m_pTimeValue = AddRow(time, tr("Device Time:"), QString());
    auto* sync = new QPushButton(tr("Synchronize with Computer"), time);
    sync->setObjectName(QStringLiteral("m_pBtnSyncTime"));
    static_cast<QFormLayout*>(time->layout())->addRow(QString(), sync);
    m_pTimeStatus = AddRow(time, QString(), QString());
    connect(sync, &QPushButton::clicked, this, &CRemoteConfigWindow::OnSyncTime);

    const QStringList quotaNames{tr("Quota Ratio For Picture (%):"), tr("Quota Ratio For Record (%):"),
                                 tr("Quota Ratio For AddInfo (%):")};
    for (std::size_t i = 0; i < m_arrQuota.size(); ++i) {
        m_arrQuota[i] = new QSpinBox(quota);
        m_arrQuota[i]->setRange(0, 100);
        static_cast<QFormLayout*>(quota->layout())->addRow(quotaNames[int(i)], m_arrQuota[i]);
    }
    auto* save = new QPushButton(tr("Save"), quota);
    save->setObjectName(QStringLiteral("m_pBtnSaveQuota"));
    static_cast<QFormLayout*>(quota->layout())->addRow(QString(), save);
    m_pQuotaStatus = AddRow(quota, QString(), QString());
    connect(save, &QPushButton::clicked, this, &CRemoteConfigWindow::OnSaveQuota);

    LoadTime();
    LoadQuota();
    if (device->category == kAlarmHostCategory)
        LoadAlarmHost(*device);
}

// What the panel's description holds; the panel keeps no upload settings
// the client could read, and the page says so.
void CRemoteConfigWindow::LoadAlarmHost(const simsite::DeviceInfo& device)
{
    QWidget* input = AddPage(tr("Input"));
    QWidget* output = AddPage(tr("Output"));
    QWidget* report = AddPage(tr("Report"));
    for (const simsite::ElementInfo& zone : device.zones)
        AddRow(input, tr("Zone %1:").arg(zone.number), Text(zone.name));
    for (const simsite::ElementInfo& alarmInput : device.alarmInputs)
        AddRow(input, tr("Alarm Input %1:").arg(alarmInput.number), Text(alarmInput.name));
    if (device.zones.empty() && device.alarmInputs.empty())
        AddRow(input, tr("Status:"), tr("The device has no zones."));
    for (const simsite::ElementInfo& alarmOutput : device.alarmOutputs)
        AddRow(output, tr("Output %1:").arg(alarmOutput.number),
               Text(alarmOutput.name) + QStringLiteral("  ") + (alarmOutput.opened ? tr("On") : tr("Off")));
    if (device.alarmOutputs.empty())
        AddRow(output, tr("Status:"), tr("The device has no outputs."));
    AddRow(report, tr("Status:"), tr("The device reports no upload settings."));
}

void CRemoteConfigWindow::LoadSkyletAccount(std::int64_t skyletUserID)
{
    QWidget* info = AddPage(tr("Device Information"));
    const simsite::CSite* site = simsite::CSite::Instance();
    for (const simsite::CloudAccountInfo& account : site->GetCloudAccounts()) {
        if (account.openUserID != skyletUserID)
            continue;
        AddRow(info, tr("Account:"), Text(account.name));
        for (const simsite::DeviceInfo& device : site->GetDevices(simsite::DeviceFamily::Cloud))
            if (device.accountID == account.id)
                AddRow(info, tr("Device Name:"), Text(device.name) + QStringLiteral("  ") + Text(device.serialNo));
        return;
    }
    FOUNDRY_LOG_ERROR(kDataloomLogger, "Remote configuration: no cloud account of user %lld.",
                      static_cast<long long>(skyletUserID));
    AddRow(info, tr("Status:"), tr("The cloud account is not on the site."));
}

void CRemoteConfigWindow::LoadTime()
{
    std::array<std::int32_t, 6> clock{};
    std::uint32_t returned = 0;
    if (m_iLoginID < 0 || !NVX_GetDVRConfig(m_iLoginID, kGetDeviceTime, 0, clock.data(), sizeof(clock), &returned) ||
        returned != sizeof(clock)) {
        m_pTimeValue->setText(tr("Unknown"));
        return;
    }
    const QDateTime read(QDate(clock[0], clock[1], clock[2]), QTime(clock[3], clock[4], clock[5]));
    m_pTimeValue->setText(read.isValid() ? read.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : tr("Not set"));
}

void CRemoteConfigWindow::LoadQuota()
{
    std::uint32_t returned = 0;
    const bool read = m_iLoginID >= 0 && NVX_GetDVRConfig(m_iLoginID, kGetDiskQuota, kQuotaChannel,
                                                          m_arrQuotaRecord.data(), m_arrQuotaRecord.size(), &returned);
    if (!read || returned != m_arrQuotaRecord.size()) {
        m_arrQuotaRecord.fill(0);
        for (QSpinBox* box : m_arrQuota)
            box->setEnabled(false);
        m_pQuotaStatus->setText(tr("The quota of this device is unknown."));
        return;
    }
    for (std::size_t i = 0; i < m_arrQuota.size(); ++i)
        m_arrQuota[i]->setValue(m_arrQuotaRecord[kQuotaOffsets[i]]);
}

void CRemoteConfigWindow::OnSyncTime()
{
    const QDateTime now = QDateTime::currentDateTime();
    const std::array<std::int32_t, 6> clock{now.date().year(), now.date().month(), now.date().day(),
                                            now.time().hour(), now.time().minute(), now.time().second()};
    if (m_iLoginID < 0 || !NVX_SetDVRConfig(m_iLoginID, kSetDeviceTime, 0, clock.data(), sizeof(clock))) {
        m_pTimeStatus->setText(m_iLoginID < 0 ? tr("The device is offline.") : SdkFailure());
        return;
    }
    m_pTimeStatus->setText(tr("Saved."));
    LoadTime();
}

void CRemoteConfigWindow::OnSaveQuota()
{
    if (!m_arrQuota[0]->isEnabled())
        return;
    for (std::size_t i = 0; i < m_arrQuota.size(); ++i)
        m_arrQuotaRecord[kQuotaOffsets[i]] = std::uint8_t(m_arrQuota[i]->value());
    const bool saved =
        NVX_SetDVRConfig(m_iLoginID, kSetDiskQuota, kQuotaChannel, m_arrQuotaRecord.data(), m_arrQuotaRecord.size());
    m_pQuotaStatus->setText(saved ? tr("Saved.") : SdkFailure());
}

CRemoteConfigWindow::Page CRemoteConfigWindow::PageOfNode(int subItemType, int parentItemType)
{
    if (subItemType == kQuotaSubItem && parentItemType == kStorageParentItem)
        return QuotaPage;
    switch (parentItemType) {
    case kAlarmInputParentItem:
        return AlarmInputPage;
    case kAlarmOutputParentItem:
        return AlarmOutputPage;
    case kAlarmReportParentItem:
        return AlarmReportPage;
    default:
        return InformationPage;
    }
}

void CRemoteConfigWindow::ShowPage(Page page)
{
    if (int(page) < m_pPageList->count())
        m_pPageList->setCurrentRow(int(page));
}

CRemoteConfigWindow::Page CRemoteConfigWindow::CurrentPage() const
{
    return Page(std::max(0, m_pPageList->currentRow()));
}

}  // namespace Dataloom
