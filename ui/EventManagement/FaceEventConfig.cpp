// The face detection page over the shared camera event cycle.

#include "ui/EventManagement/FaceEventConfig.h"

#include <cstddef>
#include <cstring>

#include <QCheckBox>

#include "Featrix/EventCapability.h"
#include "NuvexSDK/EventRecords.h"
#include "ui/RecordSchedule/StreamCfgBusiness.h"
#include "ui_EventManagement.h"

namespace {

constexpr std::size_t kDynamicAnalysis = offsetof(tagNVX_DETECT_FACE, byEnableDisplay);

CCameraEventConfigBase::Widgets FaceWidgets(Ui::CEventManagement& form)
{
    CCameraEventConfigBase::Widgets widgets;
    widgets.pEnable = form.m_pcheckBox_Face;
    widgets.pContainer = form.m_pFrameContainer_Face;
    widgets.pScheduleLabel = form.m_plabelArmSched;
    widgets.pSchedule = form.m_pcomboBox_FaceSchedule;
    widgets.pTemplateEdit = form.m_pBtnTemplate_Face;
    widgets.pLinkCamera = form.m_pCmb_Face_TriggerCamera;
    widgets.pSensitivityLabel = form.m_plabelFaceSen;
    widgets.pSensitivity = form.m_pHSliderFaceSen;
    widgets.pSound = form.m_pComboxFaceSound;
    widgets.pAlarmOut = form.m_pTableWidgetFaceAOut;
    widgets.pRecord = form.m_pTableWidgetFaceRecord;
    widgets.pOther = form.m_pTableWidgetFaceOther;
    return widgets;
}

CCameraEventConfigBase::Traits FaceTraits()
{
    CCameraEventConfigBase::Traits traits;
    traits.iEventCode = CFaceEventConfig::kEventCode;
    traits.iStackIndex = CFaceEventConfig::kStackIndex;
    traits.eScheduleType = CScheduleDbMgr::FaceDetection;
    traits.iCopyEventType = CFaceEventConfig::kCopyEventType;
    return traits;
}

CGroupedCameraEventConfig::Layout FaceLayout()
{
    CGroupedCameraEventConfig::Layout layout;
    layout.size = sizeof(tagNVX_DETECT_FACE);
    layout.enable = offsetof(tagNVX_DETECT_FACE, byEnableDetectFace);
    layout.handleType = offsetof(tagNVX_DETECT_FACE, dwHandleType);
    layout.sensitivity = offsetof(tagNVX_DETECT_FACE, byDetectSensitive);
    layout.schedule = offsetof(tagNVX_DETECT_FACE, struAlarmTime);
    layout.alarmOutMax = offsetof(tagNVX_DETECT_FACE, dwMaxRelAlarmOutChanNum);
    layout.alarmOutCount = offsetof(tagNVX_DETECT_FACE, dwRelAlarmOutChanNum);
    layout.alarmOutList = offsetof(tagNVX_DETECT_FACE, dwRelAlarmOut);
    layout.recordMax = offsetof(tagNVX_DETECT_FACE, dwMaxRecordChanNum);
    layout.recordCount = offsetof(tagNVX_DETECT_FACE, dwRelRecordChanNum);
    layout.recordList = offsetof(tagNVX_DETECT_FACE, dwRelRecordChan);
    layout.ownedExtra = {{kDynamicAnalysis, 1}};
    return layout;
}

}  // namespace

CFaceEventConfig::CFaceEventConfig(Ui::CEventManagement& form, QWidget* parent)
    : CEventAbilityGroupedConfig(form, parent, FaceWidgets(form), FaceTraits(), FaceLayout(),
                                 &Featrix::EventAbility::faceDetection)
{
}

CFaceEventConfig::~CFaceEventConfig() = default;

bool CFaceEventConfig::ReadGroup(int login, int channel, int group, std::uint8_t* record)
{
    return CallGroup<tagNVX_DETECT_FACE>(&Corvane::CStreamCfgBusiness::GetFaceDetectAlarm, login, channel, group,
                                         record);
}

bool CFaceEventConfig::WriteGroup(int login, int channel, int group, std::uint8_t* record)
{
    return CallGroup<tagNVX_DETECT_FACE>(&Corvane::CStreamCfgBusiness::SetFaceDetectAlarm, login, channel, group,
                                         record);
}

bool CFaceEventConfig::HasArmSchedule() const
{
    return SegmentsPerDay() != 0;
}

QString CFaceEventConfig::ConfigTitle() const
{
    return tr("Face Detection Event Configuration");
}

void CFaceEventConfig::ShowPageFields()
{
    m_ui.m_pcheckBoxFaceDis->setChecked(CurrentRecord()[kDynamicAnalysis] != 0);
}

void CFaceEventConfig::ReadPageFields()
{
    CurrentRecord()[kDynamicAnalysis] = m_ui.m_pcheckBoxFaceDis->isChecked() ? 1 : 0;
}

void CFaceEventConfig::ClearPageFields()
{
    m_ui.m_pcheckBoxFaceDis->setChecked(false);
}

// Face compares only a camera it could refresh, and refreshes without asking
// whether the camera itself is online.
bool CFaceEventConfig::CanCompare() const
{
    return CGroupedCameraEventConfig::CanRefresh();
}

bool CFaceEventConfig::CanRefresh() const
{
    return CGroupedCameraEventConfig::CanCompare();
}
