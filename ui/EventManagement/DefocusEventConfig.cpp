// The defocus page over the shared camera event cycle.

#include "ui/EventManagement/DefocusEventConfig.h"

#include <cstring>

#include "Featrix/EventCapability.h"
#include "NuvexSDK/EventRecords.h"
#include "ui/RecordSchedule/StreamCfgBusiness.h"
#include "ui_EventManagement.h"

namespace {
namespace defocus_page {

// tagNVX_VCA_DEFOCUSPARAM, as devices lay it out.
constexpr std::size_t kEnable = 4;
constexpr std::size_t kSensitivity = 5;
constexpr std::size_t kHandleType = 8;
constexpr std::size_t kAlarmOutMax = 12;
constexpr std::size_t kAlarmOutCount = 16;
constexpr std::size_t kAlarmOutList = 20;

CCameraEventConfigBase::Widgets PageWidgets(Ui::CEventManagement& form)
{
    CCameraEventConfigBase::Widgets widgets;
    widgets.pEnable = form.m_pcheckBox_Defocus;
    widgets.pContainer = form.m_pFrameContainer_Defocus;
    widgets.pLinkCamera = form.m_pCmb_Defocus_TriggerCamera;
    widgets.pSensitivityLabel = form.m_plabelDefoucsSen;
    widgets.pSensitivity = form.m_pSliderDefoucsSen;
    widgets.pSound = form.m_pComboxDefoucsSound;
    widgets.pAlarmOut = form.m_pTableWidgetDefocusAOut;
    widgets.pOther = form.m_pTableWidgetDefocusOther;
    return widgets;
}

CCameraEventConfigBase::Traits PageTraits()
{
    CCameraEventConfigBase::Traits traits;
    traits.iEventCode = CDefocusEventConfig::kEventCode;
    traits.iStackIndex = CDefocusEventConfig::kStackIndex;
    traits.iCopyEventType = CDefocusEventConfig::kCopyEventType;
    traits.bOwnCameraModel = true;
    return traits;
}

CGroupedCameraEventConfig::Layout PageLayout()
{
    CGroupedCameraEventConfig::Layout layout;
    layout.size = sizeof(tagNVX_VCA_DEFOCUSPARAM);
    layout.enable = kEnable;
    layout.handleType = kHandleType;
    layout.sensitivity = kSensitivity;
    layout.schedule = CGroupedCameraEventConfig::kNone;
    layout.alarmOutMax = kAlarmOutMax;
    layout.alarmOutCount = kAlarmOutCount;
    layout.alarmOutList = kAlarmOutList;
    layout.recordMax = CGroupedCameraEventConfig::kNone;
    layout.recordCount = CGroupedCameraEventConfig::kNone;
    layout.recordList = CGroupedCameraEventConfig::kNone;
    return layout;
}

}  // namespace defocus_page
}  // namespace

CDefocusEventConfig::CDefocusEventConfig(Ui::CEventManagement& form, QWidget* parent)
    : CEventAbilityGroupedConfig(form, parent, defocus_page::PageWidgets(form), defocus_page::PageTraits(),
                                 defocus_page::PageLayout(), &Featrix::EventAbility::defocus)
{
}

CDefocusEventConfig::~CDefocusEventConfig() = default;

bool CDefocusEventConfig::ReadGroup(int login, int channel, int group, std::uint8_t* record)
{
    return CallGroup<tagNVX_VCA_DEFOCUSPARAM>(&Corvane::CStreamCfgBusiness::GetDefocusDetection, login, channel, group,
                                              record);
}

bool CDefocusEventConfig::WriteGroup(int login, int channel, int group, std::uint8_t* record)
{
    return CallGroup<tagNVX_VCA_DEFOCUSPARAM>(&Corvane::CStreamCfgBusiness::SetDefocusDetection, login, channel, group,
                                              record);
}

// A copy of the client actions alone leaves the targets' records unread.
bool CDefocusEventConfig::CopyEventRecords(const ParameterStruct& target)
{
    return !m_struCopyItems.AnyDevicePart() || CGroupedCameraEventConfig::CopyEventRecords(target);
}

bool CDefocusEventConfig::HasRecordLinkage() const
{
    return false;
}

bool CDefocusEventConfig::HasArmSchedule() const
{
    return false;
}

QString CDefocusEventConfig::ConfigTitle() const
{
    return tr("Defocus Info Event Configuration");
}
