#include "logical/Entity/DestroyEntityTask.h"

#include <memory>

#include "libFoundry/MessageLoopWorkThread.h"
#include "libFoundry/Singleton.h"

namespace corvane {

CDestroyEntityTask::CDestroyEntityTask(CEntity* entity) : m_entity(entity) {}

CDestroyEntityTask::~CDestroyEntityTask() = default;

void CDestroyEntityTask::Exec()
{
    if (!m_entity || m_entity->HasOneRef())
        SetPending(false);
}

void DestroyEntityLater(CEntity* entity, unsigned int pollMs)
{
    if (!entity)
        return;
    // The task takes its reference before the flag is cleared, so an entity
    // held by nobody else cannot be destroyed in between.
    auto task = std::make_unique<CDestroyEntityTask>(entity);
    entity->ClearValid();
    Foundry::CSingleton<Foundry::CMessageLoopForNotify>::Instance()->PostDelayTask(std::move(task), pollMs);
}

}  // namespace corvane
