// The scene-change page over the shared camera event cycle.

#include "ui/EventManagement/SceneChangeEventConfig.h"

#include <cstring>

#include <QComboBox>

#include "Featrix/EventCapability.h"
#include "NuvexSDK/EventRecords.h"
#include "ui/RecordSchedule/StreamCfgBusiness.h"
#include "ui_EventManagement.h"

namespace {
namespace scene_page {

// tagNVX_SCENECHANGE_DETECTION, as devices lay it out.
constexpr std::size_t kEnable = 4;
constexpr std::size_t kSensitivity = 5;
constexpr std::size_t kSchedule = 8;
constexpr std::size_t kHandleType = 232;
constexpr std::size_t kAlarmOutMax = 236;
constexpr std::size_t kAlarmOutCount = 240;
constexpr std::size_t kAlarmOutList = 244;
constexpr std::size_t kRecordMax = 564;
constexpr std::size_t kRecordCount = 568;
constexpr std::size_t kRecordList = 572;

CCameraEventConfigBase::Widgets PageWidgets(Ui::CEventManagement& form)
{
    CCameraEventConfigBase::Widgets widgets;
    widgets.pEnable = form.m_pcheckBox_Scene;
    widgets.pContainer = form.m_pFrameContainer_Scene;
    widgets.pScheduleLabel = form.m_plabelSceneSchedule;
    widgets.pSchedule = form.m_pcomboBox_SceneSchedule;
    widgets.pTemplateEdit = form.m_pBtnTemplate_Scene;
    widgets.pLinkCamera = form.m_pCmb_Scene_TriggerCamera;
    widgets.pSensitivityLabel = form.m_plabelSceneSen;
    widgets.pSensitivity = form.m_pHSliderSceneSen;
    widgets.pSound = form.m_pComboxSceneSound;
    widgets.pAlarmOut = form.m_pTableWidgetSceneAOut;
    widgets.pRecord = form.m_pTableWidgetSceneRecord;
    widgets.pOther = form.m_pTableWidgetSceneOther;
    return widgets;
}

CCameraEventConfigBase::Traits PageTraits()
{
    CCameraEventConfigBase::Traits traits;
    traits.iEventCode = CSceneChangeEventConfig::kEventCode;
    traits.iStackIndex = CSceneChangeEventConfig::kStackIndex;
    traits.eScheduleType = CScheduleDbMgr::SceneChange;
    traits.iCopyEventType = CSceneChangeEventConfig::kCopyEventType;
    return traits;
}

CGroupedCameraEventConfig::Layout PageLayout()
{
    CGroupedCameraEventConfig::Layout layout;
    layout.size = sizeof(tagNVX_SCENECHANGE_DETECTION);
    layout.enable = kEnable;
    layout.handleType = kHandleType;
    layout.sensitivity = kSensitivity;
    layout.schedule = kSchedule;
    layout.alarmOutMax = kAlarmOutMax;
    layout.alarmOutCount = kAlarmOutCount;
    layout.alarmOutList = kAlarmOutList;
    layout.recordMax = kRecordMax;
    layout.recordCount = kRecordCount;
    layout.recordList = kRecordList;
    return layout;
}

}  // namespace scene_page
}  // namespace

CSceneChangeEventConfig::CSceneChangeEventConfig(Ui::CEventManagement& form, QWidget* parent)
    : CEventAbilityGroupedConfig(form, parent, scene_page::PageWidgets(form), scene_page::PageTraits(),
                                 scene_page::PageLayout(), &Featrix::EventAbility::sceneChange)
{
}

CSceneChangeEventConfig::~CSceneChangeEventConfig() = default;

// The next show step inserts the template names and "Custom" again.
void CSceneChangeEventConfig::Clear()
{
    CGroupedCameraEventConfig::Clear();
    m_ui.m_pcomboBox_SceneSchedule->clear();
}

bool CSceneChangeEventConfig::ReadGroup(int login, int channel, int group, std::uint8_t* record)
{
    return CallGroup<tagNVX_SCENECHANGE_DETECTION>(&Corvane::CStreamCfgBusiness::GetSceneChangeAlarm, login, channel,
                                                   group, record);
}

bool CSceneChangeEventConfig::WriteGroup(int login, int channel, int group, std::uint8_t* record)
{
    return CallGroup<tagNVX_SCENECHANGE_DETECTION>(&Corvane::CStreamCfgBusiness::SetSceneChangeAlarm, login, channel,
                                                   group, record);
}

QString CSceneChangeEventConfig::ConfigTitle() const
{
    return tr("Scene Change Event Configuration");
}
