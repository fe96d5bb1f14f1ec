#pragma once

#include <string>

#include "CorvaGUIToolkit/UiSingleton.h"

class QWidget;

namespace Corvane {

// Asks the maker-device plug-ins to keep new login data for one device,
// once the operator's device-configuration right on it is confirmed.
class CEncodeDeviceOperateManager : public CorvaGUIToolkit::CUiSingleton<CEncodeDeviceOperateManager>
{
public:
    virtual ~CEncodeDeviceOperateManager() = default;

    // parent is where a missing right is told.
    void ModifyDevice(const std::string& deviceGUID, const std::string& userName, const std::string& password,
                      unsigned int port, QWidget* parent = nullptr);
};

}  // namespace Corvane
