#pragma once

#include <cstdint>

#include "logical/PublicInterface/TriggerActionStruct.h"

// The alarm linkage a resource starts with once it is imported into a group:
// sound, e-mail, map, pop-up preview and monitor warning, the camera showing
// itself; exceptions sound one alarm, detections another, alarm inputs a
// third and link no camera. For the entity nodes and their interfaces alike.
namespace imported_linkage {

corvane::TriggerActionStruct Action(int sound, std::int32_t linkedCamera);
// The camera's events, exceptions first, each with its sound.
corvane::EventActions CameraActions(std::int32_t cameraID);

inline constexpr int kExceptionEvents[] = {10, 13, 102, 105, 103};
inline constexpr int kDetectionEvents[] = {11, 12, 100, 101, 104, 15, 106, 107, 108, 109, 110, 111, 112, 113};
inline constexpr int kExceptionSound = 2;
inline constexpr int kDetectionSound = 1;
inline constexpr int kAlarmInputSound = 3;
inline constexpr int kAlarmInputEvent = 0;

}  // namespace imported_linkage

// Every event in one write: one commit of the channel's linkage file per
// camera rather than one per event.
template <class Camera>
void SetImportedCameraLinkage(Camera& camera, std::int32_t cameraID)
{
    camera.SetEvents(imported_linkage::CameraActions(cameraID));
}

template <class AlarmInput>
void SetImportedAlarmInputLinkage(AlarmInput& input)
{
    using namespace imported_linkage;
    input.SetEvent(static_cast<corvane::Event::EventType>(kAlarmInputEvent), Action(kAlarmInputSound, -1));
}
