#pragma once

#include <utility>
#include <vector>

#include "libFoundry/ScopedRefptr.h"

namespace corvane {

// The list operations the manager delegates share. list(entities) asks the
// manager for its entities as counted references and answers false when it
// has none to give; the caller's vector is then left as it was.

// Replaces the records with make(entity) for each entity, in the manager's order.
template <class Entity, class Record, class List, class Make>
bool ListRecordsWith(std::vector<Record>& records, List&& list, Make make)
{
    std::vector<Foundry::CScopedRefptr<Entity>> entities;
    if (!list(entities))
        return false;
    records.clear();
    records.reserve(entities.size());
    for (const auto& entity : entities)
        records.push_back(make(*entity));
    return true;
}

// Replaces the records with the record of each entity, in the manager's order.
template <class Entity, class Record, class List>
bool ListRecords(std::vector<Record>& records, List&& list)
{
    return ListRecordsWith<Entity>(records, std::forward<List>(list),
                                   [](const Entity& entity) { return entity.ToStruct(); });
}

// Replaces the pointers with make(entity) for each entity, in the manager's
// order. The pointers the vector held are dropped, not destroyed: those
// copies are still the caller's to give back.
template <class Entity, class Interface, class List, class Make>
bool ListCopiesWith(std::vector<Interface*>& copies, List&& list, Make make)
{
    std::vector<Foundry::CScopedRefptr<Entity>> entities;
    if (!list(entities))
        return false;
    copies.clear();
    copies.reserve(entities.size());
    for (const auto& entity : entities)
        copies.push_back(make(entity));
    return true;
}

// The same with a new Copy of each entity.
template <class Copy, class Entity, class Interface, class List>
bool ListCopies(std::vector<Interface*>& copies, List&& list)
{
    return ListCopiesWith<Entity>(copies, std::forward<List>(list),
                                  [](const Foundry::CScopedRefptr<Entity>& entity) { return new Copy(entity); });
}

}  // namespace corvane
