#include "logical/Alarm/AlarmCenterDetails.h"
#include "logical/Alarm/AlarmFactory.h"
#include "logical/Alarm/AudioExceptionAlarmFactory.h"
#include "logical/Alarm/DefocusAlarmFactory.h"
#include "logical/Alarm/FaceContrastAlarmFactory.h"
#include "logical/Alarm/MimeJsonAlarmFactory.h"
#include "logical/Alarm/SceneChangeAlarmFactory.h"
#include "logical/Alarm/VCAAlarmFactory.h"
#include "logical/Alarm/VanDalproofAlarmFactory.h"

namespace corvane {

namespace {

template <class Factory>
details::FactoryMaker Make(std::vector<int> commands)
{
    return {std::move(commands), [] { return std::unique_ptr<CBaseAlarmFactory>(new Factory()); }};
}

}  // namespace

const std::vector<details::FactoryMaker>& details::AlarmFactoryMakers()
{
    static const std::vector<FactoryMaker> makers = {
        Make<CAlarmFactory>({0x1100}),
        Make<CAlarmV30Factory>({0x4000}),
        Make<CAlarmV40Factory>({0x4007}),
        Make<CVCAAlarmFactory>({0x1102}),
        Make<CSceneChangeAlarmFactory>({0x1130}),
        Make<CAudioExceptionAlarmFactory>({0x1150}),
        Make<CDefocusAlarmFactory>({0x1151}),
        Make<CFaceContrastAlarmFactory>({0x2902}),
        Make<CVanDalproofAlarmFactory>({0x4013}),
        Make<CMimeJsonAlarmFactory>({0x4993}),
    };
    return makers;
}

}  // namespace corvane
