#pragma once

#include "libFoundry/ScopedRefptr.h"
#include "libFoundry/Task.h"
#include "logical/Entity/Entity.h"

namespace corvane {

// Keeps a deleted entity until every other holder has let go. It polls on the
// notify loop, so the entity is destroyed there when the task goes, and a
// deletion never waits for the holders.
class CDestroyEntityTask : public Foundry::CDelayTask
{
public:
    explicit CDestroyEntityTask(CEntity* entity);
    ~CDestroyEntityTask() override;

    // Stops polling once this task is the entity's last holder.
    void Exec() override;

private:
    Foundry::CScopedRefptr<CEntity> m_entity;
};

// How often a destroy task looks whether the other holders have let go.
constexpr unsigned int kDestroyEntityPollMs = 100;

// Deletes an entity without waiting for its holders: clears its valid flag and
// leaves it to a destroy task on the notify loop, first run after pollMs. The
// owner takes it out of its map and removes its row itself. Null does nothing.
void DestroyEntityLater(CEntity* entity, unsigned int pollMs = kDestroyEntityPollMs);

// The same for a resource node, which first detaches from its group and
// gives its device element back.
template <class Node>
void DestroyNodeLater(Node* node, unsigned int pollMs = kDestroyEntityPollMs)
{
    if (!node)
        return;
    node->Invalid();
    DestroyEntityLater(node, pollMs);
}

}  // namespace corvane
