#pragma once

#include <memory>

namespace corvane {

class CAlarmWindowConfig;
class CEmailConfig;
class CJoystickConfig;
class CKeyboardConfig;
class CSystemConfig;
class CTemplateConfig;
class CToolbarConfig;
class CUSBKeyboardConfig;
class CUserConfig;

// Owner of the client's configuration objects: it creates them, tells them
// when to load and release their data, and hands them out for the life of
// the process. The process-wide object is Foundry::CSingleton<CSystemManager>::Instance().
// It holds no value of its own and touches no table.
class CSystemManager
{
public:
    CSystemManager();
    ~CSystemManager();

    CSystemManager(const CSystemManager&) = delete;
    CSystemManager& operator=(const CSystemManager&) = delete;

    // Each run loads every object again from the system database.
    void InitManager();
    // The objects release their data but stay, and so do the accessors' results.
    void UninitManager();

    // Never null; the same object before, during and after the manager runs.
    // Before InitManager an object holds its defaults.
    CSystemConfig* GetSystemConfig() const { return m_pSystemConfig.get(); }
    CEmailConfig* GetEmailConfig() const { return m_pEmailConfig.get(); }
    CJoystickConfig* GetJoystickConfig() const { return m_pJoystickConfig.get(); }
    CKeyboardConfig* GetKeyboardConfig() const { return m_pKeyboardConfig.get(); }
    CUSBKeyboardConfig* GetUSBKeyboardConfig() const { return m_pUSBKeyboardConfig.get(); }
    CTemplateConfig* GetTemplateConfig() const { return m_pTemplateConfig.get(); }
    CUserConfig* GetUserConfig() const { return m_pUserConfig.get(); }
    CToolbarConfig* GetToolbarConfig() const { return m_pToolbarConfig.get(); }
    // Reads its row when the manager is made; loading and releasing leave it as it is.
    CAlarmWindowConfig* GetAlarmWindowConfig() const { return m_pAlarmWindowConfig.get(); }

private:
    // Made in this order; the destructor lets them go in its own.
    std::unique_ptr<CSystemConfig> m_pSystemConfig;
    std::unique_ptr<CEmailConfig> m_pEmailConfig;
    std::unique_ptr<CToolbarConfig> m_pToolbarConfig;
    std::unique_ptr<CJoystickConfig> m_pJoystickConfig;
    std::unique_ptr<CKeyboardConfig> m_pKeyboardConfig;
    std::unique_ptr<CUSBKeyboardConfig> m_pUSBKeyboardConfig;
    std::unique_ptr<CTemplateConfig> m_pTemplateConfig;
    std::unique_ptr<CAlarmWindowConfig> m_pAlarmWindowConfig;
    std::unique_ptr<CUserConfig> m_pUserConfig;
};

}  // namespace corvane
