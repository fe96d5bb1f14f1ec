#include "ui/SystemOption/SystemOptionWidget/SysOptAccessControlSettings.h"

#include <QTime>

#include "Dataloom/PublicClientController.h"
#include "SystemOption/SystemOptionWidget/ui_SysOptWidget.h"
#include "logical/System/SystemConfig.h"
#include "ui/Public/ClientObjects.h"

namespace Corvane {

namespace {

QString EditedTime(const Ui::CSysOptWidget& ui)
{
    return ui.m_pEditSyncEventTime->time().toString(Qt::TextDate);
}

}  // namespace

CSysOptAccessControlSettings::CSysOptAccessControlSettings(Ui::CSysOptWidget& ui, QWidget* parent, int loginId)
    : CBaseSysOpt(ui, parent, loginId)
{
    UpdateUi();
    if (!HasWritePermission())
        m_ui.m_pStackedWidget->widget(m_ui.m_pStackedWidget->indexOf(m_ui.pageAccessControl))->setEnabled(false);
    connect(m_ui.m_pChkAutoSyncEvent, &QCheckBox::stateChanged, this, &CSysOptAccessControlSettings::OnAutoSyncEvent);
    if (CPublicClientController* controller = PublicController()) {
        connect(this, &CSysOptAccessControlSettings::SignalEnableSyncEvent, controller,
                &CPublicClientController::SignalEnableSyncEvent);
        connect(this, &CSysOptAccessControlSettings::SignalDisableSyncEvent, controller,
                &CPublicClientController::SignalDisableSyncEvent);
    }
}

void CSysOptAccessControlSettings::OnAutoSyncEvent(int iState)
{
    m_ui.m_pEditSyncEventTime->setEnabled(iState != 0);
}

bool CSysOptAccessControlSettings::Load()
{
    const corvane::CSystemConfig* config = SystemConfig();
    if (!config)
        return false;
    m_ui.m_pChkAutoSyncEvent->setChecked(config->IsAutoSyncEvent());
    m_ui.m_pEditSyncEventTime->setEnabled(config->IsAutoSyncEvent());
    m_ui.m_pEditSyncEventTime->setTime(
        QTime::fromString(QString::fromStdString(config->GetSyncEventTime()), Qt::TextDate));
    m_bLoaded = true;
    return true;
}

bool CSysOptAccessControlSettings::IsChanged() const
{
    const corvane::CSystemConfig* config = SystemConfig();
    if (!config)
        return false;
    const bool ticked = m_ui.m_pChkAutoSyncEvent->isChecked();
    if (ticked != config->IsAutoSyncEvent())
        return true;
    return ticked && EditedTime(m_ui).toStdString() != config->GetSyncEventTime();
}

bool CSysOptAccessControlSettings::Save(SavedResult& result)
{
    corvane::CSystemConfig* config = SystemConfig();
    if (!config)
        return false;
    const bool ticked = m_ui.m_pChkAutoSyncEvent->isChecked();
    if (ticked != config->IsAutoSyncEvent())
        config->SetAutoSyncEvent(ticked);
    if (ticked) {
        config->SetSyncEventTime(EditedTime(m_ui).toStdString());
        config->Save();
        emit SignalEnableSyncEvent();
    } else {
        config->Save();
        emit SignalDisableSyncEvent();
    }
    result.iResult = 1;
    return true;
}

}  // namespace Corvane
