#pragma once

#include "ui/SystemOption/SystemOptionWidget/BaseSysOpt.h"

class CAlarmSoundWidget;

namespace Corvane {

// The Alarm Sound page: the options dialog's load, change, check and save
// cycle over the sound table. Sounds added or deleted and left unsaved are
// undone when the page goes, so that no later save of the options keeps them.
class CSysOptAlarmSound : public CBaseSysOpt
{
    Q_OBJECT

public:
    CSysOptAlarmSound(Ui::CSysOptWidget& ui, QWidget* parent, int loginId);
    ~CSysOptAlarmSound() override;

    bool Load() override;
    bool IsChanged() const override;
    bool Save(SavedResult& result) override;
    bool CheckInputValid() const override;

private:
    CAlarmSoundWidget* Table() const;
};

}  // namespace Corvane
