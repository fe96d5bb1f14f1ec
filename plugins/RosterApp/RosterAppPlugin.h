// Top floor (plugins/): the attendance application plug-in, loaded by the plug-in host.
#pragma once

#include <memory>
#include <string>

#include "ui/MainWindow/SelfWiredPageAppPlugin.h"

namespace RosterApp {

class CAttendanceInterface;
class CShiftScheduleStore;

// The attendance plug-in "RosterPlugin": its shift schedules and
// organizations, registered with the data controller as its attendance and
// organization managers, and its attendance page. From Initialize, which
// fails when the store's file cannot be opened, to Finalize. GUI thread.
class CRosterAppPlugin : public corvane::CSelfWiredPageAppPlugin
{
public:
    CRosterAppPlugin();
    ~CRosterAppPlugin() override;
    CRosterAppPlugin(const CRosterAppPlugin&) = delete;
    CRosterAppPlugin& operator=(const CRosterAppPlugin&) = delete;

    // The database file of the shift schedules, in the data directory.
    static std::string StorePath();

    std::string GetPluginID() const override { return "RosterPlugin"; }
    bool Initialize() override;
    void Finalize() override;

    // Null outside Initialize to Finalize.
    corvane::IAbstractWidget* GetMainWidget() override;
    corvane::IAbstractWidget* GetWidgetByFrameID(const std::string& frameID) override;

private:
    std::unique_ptr<CShiftScheduleStore> m_pStore;
    std::unique_ptr<CAttendanceInterface> m_pPage;
};

}  // namespace RosterApp
