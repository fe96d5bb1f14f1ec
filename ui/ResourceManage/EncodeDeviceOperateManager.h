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

    // The form the plug-ins are built against; a missing right is told
    // without a parent window.
    void ModifyDevice(const std::string& deviceGUID, const std::string& userName, const std::string& password,
                      unsigned int port);
    // parent is where a missing right is told.
    void ModifyDevice(const std::string& deviceGUID, const std::string& userName, const std::string& password,
                      unsigned int port, QWidget* parent);
};

}  // namespace Corvane
