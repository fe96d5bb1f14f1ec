#include "logical/Entity/ImportedLinkage.h"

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

corvane::EventActions imported_linkage::CameraActions(std::int32_t cameraID)
{
    corvane::EventActions actions;
    for (int type : kExceptionEvents)
        actions.emplace_back(static_cast<corvane::Event::EventType>(type), Action(kExceptionSound, cameraID));
    for (int type : kDetectionEvents)
        actions.emplace_back(static_cast<corvane::Event::EventType>(type), Action(kDetectionSound, cameraID));
    return actions;
}
