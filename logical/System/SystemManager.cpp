#include "logical/System/SystemManager.h"

#include "logical/System/AlarmWindowConfig.h"
#include "logical/System/EmailConfig.h"
#include "logical/System/KeyMapConfig.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/TemplateConfig.h"
#include "logical/System/UserConfig.h"

namespace corvane {

CSystemManager::CSystemManager()
    : m_pSystemConfig(std::make_unique<CSystemConfig>()), m_pEmailConfig(std::make_unique<CEmailConfig>()),
      m_pJoystickConfig(std::make_unique<CJoystickConfig>()), m_pKeyboardConfig(std::make_unique<CKeyboardConfig>()),
      m_pUSBKeyboardConfig(std::make_unique<CUSBKeyboardConfig>()),
      m_pTemplateConfig(std::make_unique<CTemplateConfig>()), m_pUserConfig(std::make_unique<CUserConfig>()),
      m_pAlarmWindowConfig(std::make_unique<CAlarmWindowConfig>())
{
}

CSystemManager::~CSystemManager() = default;

void CSystemManager::InitManager()
{
    m_pUserConfig->InitConfig();
    m_pSystemConfig->InitConfig();
    m_pEmailConfig->InitConfig();
    m_pJoystickConfig->InitConfig();
    m_pUSBKeyboardConfig->InitConfig();
    m_pKeyboardConfig->InitConfig();
    m_pTemplateConfig->InitConfig();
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
}

}  // namespace corvane
