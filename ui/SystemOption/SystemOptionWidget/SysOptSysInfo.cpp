#include "ui/SystemOption/SystemOptionWidget/SysOptSysInfo.h"

#include <QTime>

#include "CorvaGUIToolkit/IntValidator.h"
#include "CorvaGUIToolkit/ToolTip.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WaitWatcher.h"
#include "CorvaGUIToolkit/WidgetMaximizeManager.h"
#include "Dataloom/ClientConfigManager.h"
#include "Dataloom/DebuggingOptionMgrManager.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "logical/Remote/RemoteUtil.h"
#include "logical/System/SystemConfig.h"
#include "ui/CorvaApplication/PortOccupancy.h"
#include "ui/CorvaApplication/UpgradeServer/UpgradeServerConfigHelper.h"
#include "ui/Public/ClientObjects.h"
#include "ui/Public/WaitAnimation.h"
#include "ui/ResourceManage/SyncTimeMgr.h"
#include "SystemOption/SystemOptionWidget/ui_SysOptWidget.h"

namespace Corvane {

namespace {

int IntOf(const QLineEdit* field)
{
    return field->text().toInt();
}

std::uint16_t PortOf(const QLineEdit* field)
{
    return field->text().toUShort();
}

// Taken by another program: only asked of a port other than the one in use
// now. Asking may take seconds, so it runs off the GUI thread while the
// operator sees the wait dialog.
bool TakenElsewhere(int port, int portInUse, QWidget* parent)
{
    if (port == portInUse)
        return false;
    bool taken = false;
    CorvaGUIToolkit::CWaitWatcher().Run(parent, QString::fromLatin1(kWaitAnimationPath),
                                        Corvane::CSysOptSysInfo::tr("Processing..."), [port, &taken] {
                                            QString owner;
                                            taken = IsPortUsed(static_cast<unsigned int>(port), owner);
                                        });
    return taken;
}

const char* const kPortEmpty = QT_TRANSLATE_NOOP("Corvane::CSysOptSysInfo", "The port number can not be empty.");
const char* const kPortRange = QT_TRANSLATE_NOOP("Corvane::CSysOptSysInfo", "Port ranges from 1 to 65535.");
const char* const kTethraPortRange =
    QT_TRANSLATE_NOOP("Corvane::CSysOptSysInfo", "Port numbers range from 2000 to 65535.");

}  // namespace

const std::uint32_t CSysOptSysInfo::kLogRetentionDays[4] = {7, 15, 30, 180};

CSysOptSysInfo::CSysOptSysInfo(Ui::CSysOptWidget& ui, QWidget* parent, int loginId)
    : CBaseSysOpt(ui, parent, loginId)
{
    UpdateUi();
    m_ui.labelMaximize->setText(QStringLiteral("%1%2").arg(tr("Application maximization"), QStringLiteral(":")));
    if (!HasWritePermission())
        m_ui.m_pStackedWidget->widget(0)->setEnabled(false);
    WrapToHeader(*m_ui.m_pChkEnablePopAlarmImages, *m_ui.m_pGeneralInfoLabel);
    m_ui.m_pChkEnableWebServer->hide();
    m_ui.LabelWebport->hide();
    m_ui.m_pEdtWebServerPort->hide();
    for (QLineEdit* field : {m_ui.m_pLineEditRegistrationPort, m_ui.m_pLineEditAlarmPort}) {
        field->setValidator(new CorvaGUIToolkit::CIntValidator(1, 65535, field));
        field->setToolTip(tr(kTethraPortRange));
    }
    m_ui.m_pLabelNginxPort->setText(tr("Web Server Port") + QStringLiteral(":"));
    m_ui.m_pLabelUpgradeServerPort->setText(tr("Upgrade Server Port") + QStringLiteral(":"));
    for (QLineEdit* field : {m_ui.m_pLineEditNginxPort, m_ui.m_pLineEditUpgradeServerPort}) {
        field->setValidator(new CorvaGUIToolkit::CIntValidator(1, 65535, field));
        field->setToolTip(tr(kPortRange));
    }
    connect(m_ui.m_pChkEnableDeviceAutoUpgrade, &QCheckBox::stateChanged, this,
            &CSysOptSysInfo::OnEnableDeviceAutoUpgradeCheckStateChanged);
    // Without the upgrade server there is nothing to upgrade from; its hidden
    // port is then not checked on its own (CheckInputValid).
    if (!Dataloom::CDebuggingOptionMgrManager::IsEnableUpgradeServer()) {
        for (QWidget* upgrade : std::initializer_list<QWidget*>{m_ui.m_pChkEnableDeviceAutoUpgrade,
                                                                 m_ui.m_pLabelUpgradeServerPort,
                                                                 m_ui.m_pLineEditUpgradeServerPort})
            upgrade->hide();
    }
}

int CSysOptSysInfo::LogRetentionIndex(std::uint32_t days)
{
    for (int i = 0; i < 4; ++i) {
        if (kLogRetentionDays[i] >= days)
            return i;
    }
    return -1;
}

bool CSysOptSysInfo::PickedRetention(std::uint32_t& days) const
{
    const int index = m_ui.m_pCmbLogRemainTime->currentIndex();
    if (index < 0 || index > 3)
        return false;
    days = kLogRetentionDays[index];
    return true;
}

bool CSysOptSysInfo::Load()
{
    const corvane::CSystemConfig* config = SystemConfig();
    if (!config)
        return false;
    m_ui.m_pCmbLogRemainTime->clear();
    m_ui.m_pCmbLogRemainTime->addItems({tr("A Week"), tr("Half a Month"), tr("A Month"), tr("Six Month")});
    m_ui.m_pCmbLogRemainTime->setCurrentIndex(LogRetentionIndex(config->GetLogRetentionTime()));

    m_ui.labelCOMJoystick->hide();
    m_ui.m_pCmbCOMJoystick->hide();
    m_ui.m_pCmbCOMJoystick->clear();
    int port = 0;
    for (const char* name : {"NULL", "COM1", "COM2", "COM3", "COM4"})
        m_ui.m_pCmbCOMJoystick->addItem(QString::fromLatin1(name), port++);
    m_ui.m_pCmbCOMJoystick->setCurrentIndex(static_cast<int>(config->GetCOMJoystick()));

    m_ui.m_pRankBtnNetworkPerformance->clear();
    m_ui.m_pRankBtnNetworkPerformance->addItems({tr("Normal"), tr("Better"), tr("Best")});
    const int level = config->GetNetworkPerfor();
    if (level >= 0 && level <= 2)
        m_ui.m_pRankBtnNetworkPerformance->setCurrentIndex(2 - level);

    m_ui.m_pCmbMaximization->clear();
    m_ui.m_pCmbMaximization->addItems({tr("maximization"), tr("full screen")});
    m_ui.m_pCmbMaximization->setCurrentIndex(static_cast<int>(config->GetApplicationMaximizationType()));

    m_ui.m_pChkAutoLogin->setChecked(config->IsEnableAutoLogin());
    m_ui.m_pChkPromoteRisk->setChecked(config->IsEnablePasswordSafeTip());
    m_ui.m_pChkAutoSyncTime->setChecked(config->IsAutoSyncTime());
    m_ui.m_pEditSyncTime->setEnabled(config->IsAutoSyncTime());
    m_ui.m_pEditSyncTime->setTime(QTime::fromString(QString::fromStdString(config->GetSyncTime()), Qt::TextDate));

    m_ui.m_pChkEnableAutoPopAlarmImages->setChecked(config->IsEnableFlipAlarmPic());
    m_ui.m_pChkEnablePopAlarmImages->setChecked(config->IsEnablePreviewAfterWindowMinimized());
    m_ui.m_pChkEmailEmptyPromateError->setChecked(config->IsEmailEmptyPromateError());
    m_ui.m_pChkEnableKeyAndJoy->setChecked(ClientConfig()->IsEnableNetandJoystickCheck());

    m_ui.m_pLineEditRegistrationPort->setText(QString::number(config->GetTethraCMSPort()));
    m_ui.m_pLineEditAlarmPort->setText(QString::number(config->GetTethraAMSPort()));
    m_ui.m_pLineEditNginxPort->setText(QString::number(config->GetRemoteConfigurationNginxPort()));
    m_ui.m_pLineEditUpgradeServerPort->setText(QString::number(config->GetUpgradeServerPort()));
    m_ui.m_pChkEnableDeviceAutoUpgrade->setChecked(config->IsEnableDeviceAutoUpgrade());
    m_ui.m_pLineEditUpgradeServerPort->setEnabled(config->IsEnableDeviceAutoUpgrade());
    m_bLoaded = true;
    return true;
}

bool CSysOptSysInfo::IsChanged() const
{
    const corvane::CSystemConfig* config = SystemConfig();
    if (!config)
        return false;
    std::uint32_t days = 0;
    if (PickedRetention(days) && days != config->GetLogRetentionTime())
        return true;
    const int network = m_ui.m_pRankBtnNetworkPerformance->currentIndex();
    if (network >= 0 && network <= 2 && 2 - network != config->GetNetworkPerfor())
        return true;
    if (m_ui.m_pCmbMaximization->currentIndex() != static_cast<int>(config->GetApplicationMaximizationType()))
        return true;
    if (m_ui.m_pChkAutoLogin->isChecked() != config->IsEnableAutoLogin() ||
        m_ui.m_pChkPromoteRisk->isChecked() != config->IsEnablePasswordSafeTip() ||
        m_ui.m_pChkAutoSyncTime->isChecked() != config->IsAutoSyncTime())
        return true;
    if (m_ui.m_pChkAutoSyncTime->isChecked() &&
        m_ui.m_pEditSyncTime->time().toString(Qt::TextDate).toStdString() != config->GetSyncTime())
        return true;
    if (m_ui.m_pChkEnableAutoPopAlarmImages->isChecked() != config->IsEnableFlipAlarmPic() ||
        m_ui.m_pChkEnablePopAlarmImages->isChecked() != config->IsEnablePreviewAfterWindowMinimized() ||
        m_ui.m_pChkEmailEmptyPromateError->isChecked() != config->IsEmailEmptyPromateError() ||
        m_ui.m_pChkEnableKeyAndJoy->isChecked() != ClientConfig()->IsEnableNetandJoystickCheck())
        return true;
    if (IntOf(m_ui.m_pLineEditRegistrationPort) != config->GetTethraCMSPort() ||
        IntOf(m_ui.m_pLineEditAlarmPort) != config->GetTethraAMSPort() ||
        PortOf(m_ui.m_pLineEditNginxPort) != config->GetRemoteConfigurationNginxPort())
        return true;
    return m_ui.m_pChkEnableDeviceAutoUpgrade->isChecked() != config->IsEnableDeviceAutoUpgrade() ||
           PortOf(m_ui.m_pLineEditUpgradeServerPort) != config->GetUpgradeServerPort();
}

bool CSysOptSysInfo::Save(SavedResult& result)
{
    corvane::CSystemConfig* config = SystemConfig();
    if (!config)
        return false;
    std::uint32_t days = 0;
    if (PickedRetention(days))
        config->SetLogRetentionTime(days);
    const int network = m_ui.m_pRankBtnNetworkPerformance->currentIndex();
    bool networkChanged = false;
    if (network >= 0 && network <= 2 && 2 - network != config->GetNetworkPerfor()) {
        config->SetNetworkPerfor(static_cast<corvane::ISystemConfig::NetworkPerformance>(2 - network));
        networkChanged = true;
    }
    const int maximization = m_ui.m_pCmbMaximization->currentIndex();
    if (config->SetApplicationMaximizationType(
            static_cast<corvane::ISystemConfig::ApplicationMaximizationType>(maximization)))
        CorvaGUIToolkit::CWidgetMaximizeManager::SetWidgetMaximizeMode(maximization == 1 ? 1 : 0);
    config->SetEnableAutoLogin(m_ui.m_pChkAutoLogin->isChecked());
    config->SetEnablePasswordSafeTip(m_ui.m_pChkPromoteRisk->isChecked());
    const bool autoSync = m_ui.m_pChkAutoSyncTime->isChecked();
    if (autoSync != config->IsAutoSyncTime())
        config->SetAutoSyncTime(autoSync);
    if (autoSync)
        config->SetSyncTime(m_ui.m_pEditSyncTime->time().toString(Qt::TextDate).toStdString());
    result.bNetworkPerformanceChanged = networkChanged;

    if (m_ui.m_pChkEnableAutoPopAlarmImages->isChecked() != config->IsEnableFlipAlarmPic())
        config->SetEnableFlipAlarmPic(m_ui.m_pChkEnableAutoPopAlarmImages->isChecked());
    if (m_ui.m_pChkEnablePopAlarmImages->isChecked() != config->IsEnablePreviewAfterWindowMinimized())
        config->SetEnablePreviewAfterMinimized(m_ui.m_pChkEnablePopAlarmImages->isChecked());
    if (m_ui.m_pChkEmailEmptyPromateError->isChecked() != config->IsEmailEmptyPromateError())
        config->SetEmailEmptyPromateError(m_ui.m_pChkEmailEmptyPromateError->isChecked());

    bool keyAndJoy = m_ui.m_pChkEnableKeyAndJoy->isChecked();
    Dataloom::CClientConfigManager* client = ClientConfig();
    const auto text = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
    if (keyAndJoy != client->IsEnableNetandJoystickCheck()) {
        result.bRestartNeeded = true;
        keyAndJoy = client->SaveConfigXml(Dataloom::CClientConfigManager::EnableNetAndJoystickCheck, text(keyAndJoy),
                                          false);
    }
    client->SaveConfigXml(Dataloom::CClientConfigManager::NetAndJoystickCheck, text(keyAndJoy), false);

    const int registration = IntOf(m_ui.m_pLineEditRegistrationPort);
    const int alarm = IntOf(m_ui.m_pLineEditAlarmPort);
    if (registration != config->GetTethraCMSPort()) {
        result.bTethraPortChanged = true;
        config->SetTethraCMSPort(registration);
    }
    if (alarm != config->GetTethraAMSPort()) {
        result.bTethraPortChanged = true;
        config->SetTethraAMSPort(alarm);
    }
    const std::uint16_t nginx = PortOf(m_ui.m_pLineEditNginxPort);
    if (nginx != config->GetRemoteConfigurationNginxPort()) {
        result.bNginxPortChanged = true;
        config->SetRemoteConfigurationNginxPort(nginx);
    }
    if (m_ui.m_pChkEnableDeviceAutoUpgrade->isChecked() != config->IsEnableDeviceAutoUpgrade())
        config->SetEnableDeviceAutoUpgrade(m_ui.m_pChkEnableDeviceAutoUpgrade->isChecked());
    const std::uint16_t upgrade = PortOf(m_ui.m_pLineEditUpgradeServerPort);
    if (upgrade != config->GetUpgradeServerPort())
        config->SetUpgradeServerPort(upgrade);

    config->Save();
    if (result.bNetworkPerformanceChanged)
        corvane::CRemoteUtil::SetNetWorkTimeOut(config->GetNetworkPerfor());
    CSyncTimeMgr* sync = CorvaGUIToolkit::CUiSingleton<CSyncTimeMgr>::Instance();
    const CPublicClientController* controller = PublicController();
    if (autoSync && controller &&
        controller->CheckOtherOperRight(UserPermission::BatchTimeSync, m_pParent, Dataloom::NoPrivilegeNotice))
        sync->StartSyncTime();
    else
        sync->StopSyncTime();
    result.iResult = 1;
    return true;
}

void CSysOptSysInfo::RefuseField(QLineEdit* field, const QString& text, bool conflict) const
{
    if (conflict)
        Dataloom::CInformationMgr().ShowInformationAtScreenRightBottom(text, nullptr, false, false, false);
    else
        CorvaGUIToolkit::CToolTip::ShowText(field->mapToGlobal(QPoint(0, 0)), text, field);
    field->setFocus();
}

bool CSysOptSysInfo::CheckPortField(QLineEdit* field, int bottom, const QString& rangeText) const
{
    if (field->text().isEmpty()) {
        RefuseField(field, tr(kPortEmpty), false);
        return false;
    }
    const int value = field->text().toInt();
    if (value < bottom || value > 65535) {
        RefuseField(field, rangeText, false);
        return false;
    }
    return true;
}

bool CSysOptSysInfo::CheckInputValid() const
{
    const corvane::CSystemConfig* config = SystemConfig();
    if (!config)
        return false;
    QLineEdit* upgradeField = m_ui.m_pLineEditUpgradeServerPort;
    const bool upgradeShown = !upgradeField->isHidden();
    if ((upgradeShown && !CheckPortField(upgradeField, 1, tr(kPortRange))) ||
        !CheckPortField(m_ui.m_pLineEditRegistrationPort, 2000, tr(kTethraPortRange)) ||
        !CheckPortField(m_ui.m_pLineEditAlarmPort, 2000, tr(kTethraPortRange)) ||
        !CheckPortField(m_ui.m_pLineEditNginxPort, 1, tr(kPortRange)))
        return false;

    const int upgrade = PortOf(upgradeField);
    const int registration = IntOf(m_ui.m_pLineEditRegistrationPort);
    const int alarm = IntOf(m_ui.m_pLineEditAlarmPort);
    const int nginx = PortOf(m_ui.m_pLineEditNginxPort);
    if (upgradeShown && TakenElsewhere(upgrade, CUpgradeServerConfigHelper::GetPort(), m_pParent)) {
        RefuseField(upgradeField, tr("Saving failed. Upgrade Server Port conflict, please reconfigure."), true);
        return false;
    }
    if (TakenElsewhere(registration, config->GetRuntimeTethraCMSPort(), m_pParent) || registration == upgrade) {
        RefuseField(m_ui.m_pLineEditRegistrationPort,
                    tr("Saving failed. Registration Management Server Port conflict, please reconfigure."), true);
        return false;
    }
    if (TakenElsewhere(alarm, config->GetRuntimeTethraAMSPort(), m_pParent) || alarm == registration || alarm == upgrade) {
        RefuseField(m_ui.m_pLineEditAlarmPort,
                    tr("Saving failed. Alarm Management Server Port conflict, please reconfigure."), true);
        return false;
    }
    if (nginx == alarm || nginx == registration || nginx == upgrade ||
        TakenElsewhere(nginx, config->GetRuntimeNginxPort(), m_pParent)) {
        RefuseField(m_ui.m_pLineEditNginxPort, tr("Saving failed. Web Server Port conflict, please reconfigure."),
                    true);
        return false;
    }
    return true;
}

void CSysOptSysInfo::OnEnableDeviceAutoUpgradeCheckStateChanged(int iState)
{
    m_ui.m_pLineEditUpgradeServerPort->setEnabled(iState != 0);
}

}  // namespace Corvane
