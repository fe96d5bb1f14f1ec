#include "ui/SystemOption/SystemOptionWidget/SysOptAlarmSound.h"

#include "logical/System/SystemConfig.h"
#include "ui/SystemOption/SystemOptionWidget/AlarmSoundWidget.h"
#include "SystemOption/SystemOptionWidget/ui_SysOptWidget.h"

namespace Corvane {

CSysOptAlarmSound::CSysOptAlarmSound(Ui::CSysOptWidget& ui, QWidget* parent, int loginId)
    : CBaseSysOpt(ui, parent, loginId)
{
    UpdateUi();
    if (!HasWritePermission())
        m_ui.pageAlarm->setEnabled(false);
}

CSysOptAlarmSound::~CSysOptAlarmSound()
{
    // Additions and deletions live in the configuration's memory at once.
    if (corvane::CSystemConfig* config = SystemConfig(); config && m_bLoaded)
        config->RestoreSoundParam();
}

CAlarmSoundWidget* CSysOptAlarmSound::Table() const
{
    return m_ui.m_pSoundTableView;
}

bool CSysOptAlarmSound::Load()
{
    if (corvane::CSystemConfig* config = SystemConfig())
        config->RestoreSoundParam();
    Table()->InitTable();
    m_bLoaded = true;
    return true;
}

bool CSysOptAlarmSound::IsChanged() const
{
    return Table()->isDataChanged();
}

bool CSysOptAlarmSound::CheckInputValid() const
{
    return Table()->CheckParamValid();
}

bool CSysOptAlarmSound::Save(SavedResult& result)
{
    corvane::CSystemConfig* config = SystemConfig();
    if (!config || !Table()->SaveData()) {
        result.iResult = -1;
        return false;
    }
    config->Save();
    result.iResult = 1;
    return true;
}

}  // namespace Corvane
