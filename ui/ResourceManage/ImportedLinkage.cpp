#include "ui/ResourceManage/ImportedLinkage.h"

corvane::TriggerActionStruct imported_linkage::Action(int sound, std::int32_t linkedCamera)
{
    corvane::TriggerActionStruct action;
    action.AudioWarning = true;
    action.AlarmSoundID = sound;
    action.EmailLinkage = true;
    action.MapAlarm = true;
    action.AlarmAutoPreview = true;
    action.MonitorWarning = true;
    action.LinkCameraID = linkedCamera;
    return action;
}
