#include "ui/SystemOption/DeviceSettingsTools.h"

#include "ui/SystemOption/DeviceSettingsDlg.h"

namespace Corvane {

void CDeviceSettingsTools::OpenDeviceSettings(int loginHandle, const std::string& deviceGUID, QWidget* parent)
{
    CDeviceSettingsDlg dialog(loginHandle, deviceGUID, parent);
    dialog.exec();
}

}  // namespace Corvane
