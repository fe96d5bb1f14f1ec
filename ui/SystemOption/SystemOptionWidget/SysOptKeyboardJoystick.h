#pragma once

#include "ui/SystemOption/SystemOptionWidget/BaseSysOpt.h"

namespace Corvane {

class CKeyboardJoystickModel;

// The Keyboard And Joystick page: the COM joystick's port and the key table
// of the PC keyboard, USB joystick and USB keyboard. Reloaded from the stored
// settings each time it is shown.
class CSysOptKeyboardJoystick : public CBaseSysOpt
{
    Q_OBJECT

public:
    CSysOptKeyboardJoystick(Ui::CSysOptWidget& ui, QWidget* parent, int loginId);

    void UpdateUi() override;
    bool Load() override;
    bool IsChanged() const override;
    bool Save(SavedResult& result) override;

    CKeyboardJoystickModel* KeyTable() const { return m_pModel; }

private:
    int SelectedPort() const;

    CKeyboardJoystickModel* m_pModel;
};

}  // namespace Corvane
