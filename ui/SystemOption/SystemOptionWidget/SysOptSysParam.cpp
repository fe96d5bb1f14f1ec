#include "ui/SystemOption/SystemOptionWidget/SysOptSysParam.h"

#include "Dataloom/PublicClientController.h"
#include "NuvexSDK/DeviceParameterRecords.h"
#include "libFoundry/Error.h"
#include "ui/Public/ClientObjects.h"
#include "ui/SystemOption/SystemOptionWidget/DeviceRecordField.h"
#include "SystemOption/SystemOptionWidget/ui_SysOptWidget.h"

namespace Corvane {

namespace {

namespace Field = RecordField;

constexpr std::uint32_t kGetDeviceRecord = 1100;
constexpr std::uint32_t kSetDeviceRecord = 1101;
constexpr std::uint32_t kGetDisks = 1054;
constexpr int kDeviceRecordChannel = 0;
constexpr int kDeviceWideChannel = -1;
constexpr std::size_t kRecordReplace = 40;
constexpr std::size_t kSerialNumber = 44;
constexpr std::size_t kSerialNumberWidth = 48;
constexpr std::size_t kVersion = 92;
constexpr std::size_t kBuildDate = 96;
constexpr std::size_t kChannelCount = 131;
constexpr std::size_t kDiskCount = 4;

}  // namespace

CSysOptSysParam::CSysOptSysParam(Ui::CSysOptWidget& ui, QWidget* parent, int loginId) : CBaseSysOpt(ui, parent, loginId)
{
    UpdateUi();
    if (!HasWritePermission())
        m_ui.m_pComboBoxRecordReplace->setEnabled(false);
}

void CSysOptSysParam::UpdateUi()
{
    m_ui.m_pComboBoxRecordReplace->clear();
    m_ui.m_pComboBoxRecordReplace->addItem(tr("No"), 0);
    m_ui.m_pComboBoxRecordReplace->addItem(tr("Yes"), 1);
    for (QWidget* hidden : std::initializer_list<QWidget*>{m_ui.m_pLabelFreeSpace, m_ui.m_pLineEditFreeSpace,
                                                           m_ui.m_pLabelChanNum, m_ui.m_pLineEditChanNum})
        hidden->hide();
    for (QLineEdit* shown : {m_ui.m_pLineEditSN, m_ui.m_pLineEditVersion, m_ui.m_pLineEditChanNum,
                             m_ui.m_lineEditDiskNum, m_ui.m_pLineEditFreeSpace})
        shown->setReadOnly(true);
}

QString CSysOptSysParam::VersionText(std::uint32_t version, std::uint32_t buildDate)
{
    const QString build = QString::asprintf(" build %02u%02u%02u", buildDate >> 16, (buildDate >> 8) & 0xff,
                                            buildDate & 0xff);
    if ((version >> 24) == 0)
        return QString::asprintf("V%u.%u", version >> 16, version & 0xffff) + build;
    return QString::asprintf("V%u.%u.%u", version >> 24, (version >> 16) & 0xff, version & 0xffff) + build;
}

std::int32_t CSysOptSysParam::StoredRecordReplace() const
{
    return Field::Number<std::int32_t, kRecordReplace>(m_struDeviceCfg);
}

// The serial may be longer than its field shows: the tool tip holds it whole.
void CSysOptSysParam::ShowSerialNumber(const QString& serial)
{
    m_ui.m_pLineEditSN->setText(serial);
    m_ui.m_pLineEditSN->setToolTip(serial);
    m_ui.m_pLineEditSN->setCursorPosition(0);
}

bool CSysOptSysParam::Load()
{
    ShowSerialNumber(QString());
    m_bLoaded = false;
    if (!Field::ReadDeviceRecord(m_lLoginID, kGetDeviceRecord, kDeviceRecordChannel, m_struDeviceCfg))
        return false;
    ShowSerialNumber(Field::Text<kSerialNumber, kSerialNumberWidth>(m_struDeviceCfg));
    m_ui.m_pLineEditVersion->setText(VersionText(Field::Number<std::uint32_t, kVersion>(m_struDeviceCfg),
                                                 Field::Number<std::uint32_t, kBuildDate>(m_struDeviceCfg)));
    m_ui.m_pLineEditChanNum->setText(QString::number(Field::Number<std::uint8_t, kChannelCount>(m_struDeviceCfg)));
    m_ui.m_pComboBoxRecordReplace->setCurrentIndex(m_ui.m_pComboBoxRecordReplace->findData(StoredRecordReplace()));
    NVX_HDCFG disks{};
    if (!Field::ReadDeviceRecord(m_lLoginID, kGetDisks, kDeviceWideChannel, disks))
        return false;
    m_ui.m_lineEditDiskNum->setText(QString::number(Field::Number<std::uint32_t, kDiskCount>(disks)));
    m_bLoaded = true;
    return true;
}

bool CSysOptSysParam::IsChanged() const
{
    return m_ui.m_pComboBoxRecordReplace->currentIndex() != StoredRecordReplace();
}

bool CSysOptSysParam::Save(SavedResult& result)
{
    if (!IsChanged()) {
        result.iResult = 1;
        return true;
    }
    NVX_DEVICECFG_V40 written = m_struDeviceCfg;
    Field::SetNumber<std::int32_t, kRecordReplace>(written, m_ui.m_pComboBoxRecordReplace->currentData().toInt());
    if (!Field::WriteDeviceRecord(m_lLoginID, kSetDeviceRecord, kDeviceWideChannel, written)) {
        const CPublicClientController* controller = PublicController();
        m_strErrorInfo = controller ? controller->GetErrorInfoByCode(Foundry::Error::kSourceNetSDK,
                                                                      std::int32_t(NVX_GetLastError()))
                                    : QString();
        result.iResult = -1;
        return false;
    }
    // Only a write the device took becomes what the page compares with.
    m_struDeviceCfg = written;
    result.bRestartNeeded = true;
    result.iResult = 1;
    return true;
}

}  // namespace Corvane
