#pragma once

#include <memory>
#include <vector>

class QWidget;

namespace corvane {
class IAbstractMarbDeviceManager;
}

namespace Dataloom {

// A device-management view the maker-device plug-in hands out: its widget
// (null allowed) and the start once the caller has embedded it.
class IDeviceManageView
{
public:
    virtual ~IDeviceManageView() = default;
    virtual QWidget* GetWidget() = 0;
    virtual void StartView() = 0;
};

// The maker-device plug-in's API for views of its devices: one view per
// CreateDeviceView of the devices of the categories asked for (the
// manager's own device page, or a plain list when it has none), taken back
// by ReleaseDeviceView. GUI thread.
class CMarbDevicePluginAPI
{
public:
    explicit CMarbDevicePluginAPI(corvane::IAbstractMarbDeviceManager* manager) : m_pManager(manager) {}

    IDeviceManageView* CreateDeviceView(const std::vector<int>& categories, int flag);
    void ReleaseDeviceView(IDeviceManageView* view);
    int OpenViews() const { return static_cast<int>(m_views.size()); }

private:
    corvane::IAbstractMarbDeviceManager* m_pManager = nullptr;
    std::vector<std::unique_ptr<IDeviceManageView>> m_views;
};

}  // namespace Dataloom
