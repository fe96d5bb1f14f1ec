#pragma once

#include <atomic>
#include <cstdint>

#include "libFoundry/RefCountedThreadSafe.h"

namespace corvane {

class CEntity;
void DestroyEntityLater(CEntity* entity, unsigned int pollMs);

// Base of every resource of the model: held through Foundry::CScopedRefptr by
// any number of threads, identified by its database row's ID, and valid until
// it is deleted. A deleted entity lives on, invalid, until its last holder
// lets go.
class CEntity : public Foundry::CRefCountedThreadSafe<CEntity>
{
public:
    explicit CEntity(std::uint32_t id);
    virtual ~CEntity();

    std::uint32_t GetID() const { return m_nID; }
    // False once the entity has been deleted; other threads may see it late.
    bool IsValid() const { return m_bValid.load(std::memory_order_acquire); }

private:
    // Only deletion clears the flag, and it is never set again.
    friend void DestroyEntityLater(CEntity* entity, unsigned int pollMs);
    void ClearValid() { m_bValid.store(false, std::memory_order_release); }

    const std::uint32_t m_nID;
    std::atomic<bool> m_bValid{true};
};

}  // namespace corvane
