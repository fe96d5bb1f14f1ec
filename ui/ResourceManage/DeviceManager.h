#pragma once

#include <vector>

#include <QObject>

#include "CorvaGUIToolkit/UiSingleton.h"

namespace corvane {
class IAbstractDevice;
}

// The device lists of the user interface, over the data controller's device
// models: reached through CorvaGUIToolkit::CUiSingleton<CDeviceManager>. The
// devices stay the models'; GUI thread.
class CDeviceManager : public QObject, public CorvaGUIToolkit::CUiSingleton<CDeviceManager>
{
    Q_OBJECT

public:
    // The maker's devices, in the order of the maker-device model; empty
    // without a controller or that model.
    void GetAllMarbDevice(std::vector<corvane::IAbstractDevice*>& devices) const;
    // The devices of all cloud accounts, in the order of the cloud model;
    // devices whose model holds none are left out.
    void GetAllSkyletDevice(std::vector<corvane::IAbstractDevice*>& devices) const;
};
