#include "ui/SystemOption/SystemOptionWidget/SysOptKeyboardJoystick.h"

#include "logical/System/SystemConfig.h"
#include "ui/SystemOption/SystemOptionWidget/KeyboardJoystickModel.h"
#include "ui/SystemOption/SystemOptionWidget/KeyboardTableDelegate.h"
#include "SystemOption/SystemOptionWidget/ui_SysOptWidget.h"

namespace Corvane {

CSysOptKeyboardJoystick::CSysOptKeyboardJoystick(Ui::CSysOptWidget& ui, QWidget* parent, int loginId)
    : CBaseSysOpt(ui, parent, loginId), m_pModel(new CKeyboardJoystickModel(parent))
{
    m_ui.m_pTableView->setItemDelegate(new CKeyboardTableDelegate(m_ui.m_pTableView));
    m_ui.m_pTableView->setModel(m_pModel);
    UpdateUi();
    if (!HasWritePermission()) {
        m_ui.m_pLabel_COMJoystick2->setEnabled(false);
        m_ui.m_pCmbCOMJoystick2->setEnabled(false);
        m_pModel->SetDisabled(true);
    }
}

void CSysOptKeyboardJoystick::UpdateUi()
{
    m_ui.label_2917QKeyboard_3->setText(tr("Keyboard Settings:"));
    m_ui.m_pLabel_COMJoystick2->setText(tr("COM Joystick:"));
}

bool CSysOptKeyboardJoystick::Load()
{
    m_ui.m_pCmbCOMJoystick2->clear();
    const char* const ports[] = {"NULL", "COM1", "COM2", "COM3", "COM4"};
    for (int value = 0; value < int(std::size(ports)); ++value)
        m_ui.m_pCmbCOMJoystick2->addItem(QIcon(), QString::fromLatin1(ports[value]), value);
    if (const corvane::CSystemConfig* config = SystemConfig())
        m_ui.m_pCmbCOMJoystick2->setCurrentIndex(config->GetCOMJoystick());
    m_pModel->InitTableData();
    const int widths[] = {50, 120, 120, 120, 130};
    for (int column = 0; column < int(std::size(widths)); ++column)
        m_ui.m_pTableView->setColumnWidth(column, widths[column]);
    return true;
}

int CSysOptKeyboardJoystick::SelectedPort() const
{
    return m_ui.m_pCmbCOMJoystick2->currentData(Qt::UserRole).toInt();
}

bool CSysOptKeyboardJoystick::IsChanged() const
{
    const corvane::CSystemConfig* config = SystemConfig();
    if (config && SelectedPort() != config->GetCOMJoystick())
        return true;
    return m_pModel->IsChanged();
}

bool CSysOptKeyboardJoystick::Save(SavedResult& result)
{
    if (corvane::CSystemConfig* config = SystemConfig()) {
        config->SetCOMJoystick(static_cast<corvane::ISystemConfig::COMJoystick>(SelectedPort()));
        config->Save();
    }
    m_pModel->Save();
    result.iResult = 1;
    return true;
}

}  // namespace Corvane
