#include "logical/System/AlarmWindowConfig.h"

#include "logical/System/DatabaseSession/AlarmWindowSession.h"

namespace corvane {

CAlarmWindowConfig::CAlarmWindowConfig()
{
    qRegisterMetaType<AlarmWindowStruct>("AlarmWindowStruct");
    AlarmWindowSession::Query(m_placement);
}

void CAlarmWindowConfig::SetAlarmWindowConfig(const AlarmWindowStruct& placement)
{
    m_placement = placement;
    AlarmWindowSession::Begin();
    AlarmWindowSession::ClearAndInsert(m_placement);
    AlarmWindowSession::Commit();
}

}  // namespace corvane
