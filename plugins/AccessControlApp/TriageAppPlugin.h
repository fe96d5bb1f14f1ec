// Top floor (plugins/): application plug-ins, loaded by the plug-in host, may use the whole client.
#pragma once

#include <memory>

#include "AccessControlApp/AccessControlAppPlugin.h"

namespace AccessControlApp {

class CAlarmHostAlarmFeed;

// The real-time alarm plug-in: its main page lists the alarms the alarm
// hosts report while the plug-in is initialised, the newest first, as the
// alarm center hands them on. GUI thread.
class CTriageAppPlugin : public CAccessControlAppPlugin
{
public:
    CTriageAppPlugin();
    ~CTriageAppPlugin() override;

    void SetAlarmCenter(corvane::IAlarmCenter* alarmCenter) override;
    bool Initialize() override;
    void Finalize() override;

private:
    corvane::IAlarmCenter* m_pAlarmCenter = nullptr;
    std::unique_ptr<CAlarmHostAlarmFeed> m_pFeed;
};

}  // namespace AccessControlApp
