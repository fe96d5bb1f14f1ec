#pragma once

#include <string>

class QAbstractItemModel;
class QModelIndex;
class QWidget;

namespace corvane {

class IDeviceLogTools;
class IDeviceSettingsTools;

// The device page a device-manager plug-in shows on the device tab of the
// device-management panel, with the rows of its node in the device-type
// tree. The plug-in owns the page and the model; both live as long as the
// plug-in and are used on the GUI thread only.
class IDeviceView
{
public:
    virtual ~IDeviceView() = default;

    // The same widget on every call.
    virtual QWidget* GetViewWidget() = 0;
    // The rows forming the plug-in's node of the device-type tree.
    virtual QAbstractItemModel* GetDeviceTypeModel() = 0;
    // The device-type index the operator selected; valid only during the call.
    virtual void ShowIndex(const QModelIndex* index) = 0;
    // Reads the plug-in's devices again into the page and the model.
    virtual void UpdateView() = 0;
    // True with the GUID of the one device selected in the page; false, with
    // reason 1, when no single device is selected.
    virtual bool GetSelectDevGUIID(std::string& guid, int& reason) = 0;
    // The client's log tools for the page's recorder-edition devices; a page
    // without such devices needs none.
    virtual void SetDeviceLogTools(IDeviceLogTools* /*tools*/) {}
    // The client's settings of an online maker device; a page without such
    // devices needs none.
    virtual void SetDeviceSettingsTools(IDeviceSettingsTools* /*tools*/) {}
};

}  // namespace corvane
