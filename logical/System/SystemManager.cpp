#include "logical/System/SystemManager.h"

#include "logical/System/AlarmWindowConfig.h"
#include "logical/System/EmailConfig.h"
#include "logical/System/KeyMapConfig.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/TemplateConfig.h"
#include "logical/System/ToolbarConfig.h"
#include "logical/System/UserConfig.h"

namespace corvane {

CSystemManager::CSystemManager()
    : m_pSystemConfig(std::make_unique<CSystemConfig>()), m_pEmailConfig(std::make_unique<CEmailConfig>()),
      m_pToolbarConfig(std::make_unique<CToolbarConfig>()), m_pJoystickConfig(std::make_unique<CJoystickConfig>()),
      m_pKeyboardConfig(std::make_unique<CKeyboardConfig>()),
      m_pUSBKeyboardConfig(std::make_unique<CUSBKeyboardConfig>()),
      m_pTemplateConfig(std::make_unique<CTemplateConfig>()),
      m_pAlarmWindowConfig(std::make_unique<CAlarmWindowConfig>()), m_pUserConfig(std::make_unique<CUserConfig>())
{
}

// The users go first and the placement last, whatever the declaration order.
CSystemManager::~CSystemManager()
{
    m_pUserConfig.reset();
    m_pSystemConfig.reset();
    m_pEmailConfig.reset();
    m_pJoystickConfig.reset();
    m_pKeyboardConfig.reset();
    m_pUSBKeyboardConfig.reset();
    m_pTemplateConfig.reset();
    m_pToolbarConfig.reset();
    m_pAlarmWindowConfig.reset();
}

void CSystemManager::InitManager()
{
    m_pUserConfig->InitConfig();
    m_pSystemConfig->InitConfig();
    m_pEmailConfig->InitConfig();
    m_pJoystickConfig->InitConfig();
    m_pUSBKeyboardConfig->InitConfig();
    m_pKeyboardConfig->InitConfig();
    m_pTemplateConfig->InitConfig();
    m_pToolbarConfig->InitConfig();
}

void CSystemManager::UninitManager()
{
    m_pTemplateConfig->UninitConfig();
    m_pKeyboardConfig->UninitConfig();
    m_pJoystickConfig->UninitConfig();
    m_pUSBKeyboardConfig->UninitConfig();
    m_pEmailConfig->UninitConfig();
    m_pSystemConfig->UninitConfig();
    m_pUserConfig->UninitConfig();
    m_pToolbarConfig->UninitConfig();
}

}  // namespace corvane
