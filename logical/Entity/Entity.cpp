#include "logical/Entity/Entity.h"

namespace corvane {

CEntity::CEntity(std::uint32_t id) : m_nID(id)
{
}

CEntity::~CEntity() = default;

}  // namespace corvane
