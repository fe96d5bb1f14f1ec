#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <list>
#include <map>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "libFoundry/ScopedRefptr.h"
#include "logical/Entity/DestroyEntityTask.h"
#include "logical/Entity/EntityError.h"
#include "logical/Entity/EntityTransaction.h"
#include "logical/Entity/INodeCollectionHost.h"
#include "logical/PublicInterface/IGroupObserver.h"

namespace corvane {

// One group's nodes of one kind: a map by node ID and the display list, under
// one reader/writer lock, with every change written to the kind's table and
// announced to the group's observers. A node's sequence is its index in the
// display list; sequences are written only under the exclusive lock and reach
// the table only through SaveOrders.
//
// Traits names the kind: its node, element, row and session, how a node is
// built from a row or an element, the limits, error codes and notification
// kinds, and what to do, under the lock, when a node enters or leaves the
// GUID index (Entered, Left). The kind's collection class derives from this
// one and gives the operations their kind's names.
template <class Traits>
class CNodeCollection
{
public:
    using Node = typename Traits::Node;
    using Element = typename Traits::Element;
    using NodePtr = Foundry::CScopedRefptr<Node>;
    using NodeList = std::vector<NodePtr>;

    // A position with all bits set, or any past the end, means the end.
    static constexpr std::uint64_t kEnd = ~std::uint64_t(0);

    explicit CNodeCollection(INodeCollectionHost* group) : m_pGroup(group) {}
    CNodeCollection(const CNodeCollection&) = delete;
    CNodeCollection& operator=(const CNodeCollection&) = delete;

    // Builds the nodes of the group's rows, in their stored order. Runs before
    // the group is shared, so it takes no lock.
    void LoadFromDB()
    {
        std::vector<typename Traits::Row> rows;
        Traits::Session::Query(rows, m_pGroup->GetHostGroupID());
        for (const auto& row : rows) {
            NodePtr node = Traits::FromRow(row, m_pGroup);
            if (!node)
                continue;
            node->SetSequence(m_lstNodes.size());
            if (!AddNTS(node))
                continue;
            m_lstNodes.push_back(node);
        }
    }

    // False, with the group-full or the system-full code, when no node of the
    // kind may be added.
    bool HasEnoughSize() const
    {
        if (Count() >= Traits::MaxCountOfGroup()) {
            SetEntityError(Traits::kGroupFull);
            return false;
        }
        if (Traits::TotalReached()) {
            SetEntityError(Traits::kTotalFull);
            return false;
        }
        return true;
    }

    // One node per element, appended; ids[i] is the node of elements[i] or
    // all ones. True also when creations failed (the last code stays set).
    bool CreateMany(std::vector<std::uint32_t>& ids, const std::vector<Element*>& elements)
    {
        ids.assign(elements.size(), IGroupObserver::kNoID);
        for (std::size_t i = 0; i < elements.size(); ++i) {
            if (!elements[i])
                continue;
            if (NodePtr node = Create(elements[i], kEnd))
                ids[i] = node->GetID();
        }
        return true;
    }

    // Takes the node out, destroys it later and removes its row.
    bool Delete(std::uint32_t id)
    {
        NodePtr node = TakeOut(id);
        if (!node) {
            SetEntityError(Traits::kNotFound);
            return false;
        }
        DeleteNTS(node);
        return true;
    }

    // The destruction steps of a node its caller has taken out already.
    void DeleteNTS(const NodePtr& node)
    {
        const std::uint32_t id = node->GetID();
        DestroyNodeLater(node.get());
        Traits::Session::Remove(id);
        Notify(Traits::kRemoved, id, kEnd);
        Traits::AfterDelete(id);
    }

    bool DeleteAll()
    {
        CEntityTransaction transaction;
        std::unique_lock<std::shared_mutex> lock(m_lock);
        for (const auto& entry : m_mapNodes)
            DeleteNTS(entry.second);
        ClearNTS();
        return true;
    }

    NodePtr FindByID(std::uint32_t id) const
    {
        std::shared_lock<std::shared_mutex> lock(m_lock);
        auto it = m_mapNodes.find(id);
        return it == m_mapNodes.end() ? NodePtr() : it->second;
    }

    // Whether a node with that node's ID is here.
    bool Contains(const NodePtr& node) const { return node && FindByID(node->GetID()); }

    // The node whose stored element GUID is guid (and whose plug-in ID is
    // pluginID, unless null): the first in display order, or in ascending ID
    // when byID. An index keeps this fast however large the group grows.
    NodePtr FindByGUID(const std::string& guid, const std::string* pluginID, bool byID = false) const
    {
        std::shared_lock<std::shared_mutex> lock(m_lock);
        Node* best = nullptr;
        auto range = m_mapByGUID.equal_range(guid);
        for (auto it = range.first; it != range.second; ++it) {
            Node* node = it->second;
            if (pluginID && node->GetPluginID() != *pluginID)
                continue;
            if (!best || (byID ? node->GetID() < best->GetID() : node->GetSequence() < best->GetSequence()))
                best = node;
        }
        return NodePtr(best);
    }

    // The first node in display order for which match is true.
    NodePtr FindFirst(const std::function<bool(const Node&)>& match) const
    {
        std::shared_lock<std::shared_mutex> lock(m_lock);
        auto it =
            std::find_if(m_lstNodes.begin(), m_lstNodes.end(), [&match](const NodePtr& node) { return match(*node); });
        return it == m_lstNodes.end() ? NodePtr() : *it;
    }

    // The node bound to the same device element, in ascending ID; the caller
    // holds the lock or needs none.
    NodePtr FindByElementNTS(const Element* element) const
    {
        if (!element)
            return NodePtr();
        for (const auto& entry : m_mapNodes) {
            if (Traits::Matches(*entry.second, *element))
                return entry.second;
        }
        return NodePtr();
    }

    // Replaces the list's content with the nodes in display order that keep
    // passes (all when empty).
    bool GetAll(NodeList& nodes, const std::function<bool(const Node&)>& keep = nullptr) const
    {
        nodes.clear();
        std::shared_lock<std::shared_mutex> lock(m_lock);
        nodes.reserve(m_lstNodes.size());
        for (const NodePtr& node : m_lstNodes) {
            if (!keep || keep(*node))
                nodes.push_back(node);
        }
        return true;
    }

    std::uint64_t Count() const
    {
        std::shared_lock<std::shared_mutex> lock(m_lock);
        return m_mapNodes.size();
    }

    // Takes a node out without destroying it: it keeps its element and its
    // row, to be attached to another group. Null, without code, when absent.
    NodePtr Detach(std::uint32_t id)
    {
        NodePtr node = TakeOut(id);
        if (node)
            Notify(Traits::kRemoved, id, kEnd);
        return node;
    }

    // Puts a detached node in and makes this group its group.
    bool Attach(const NodePtr& node, std::uint64_t position)
    {
        if (!node)
            return false;
        std::uint64_t announced;
        {
            std::unique_lock<std::shared_mutex> lock(m_lock);
            if (!AddNTS(node)) {
                SetEntityError(Traits::kPresent);
                return false;
            }
            const std::uint64_t placed = InsertNTS(node, position);
            announced = (position == kEnd && Traits::kAnnounceEndAsEnd) ? kEnd : placed;
        }
        node->SetGroup(m_pGroup);
        Notify(Traits::kAdded, node->GetID(), announced);
        return true;
    }

    // Moves a node within the display order; the requested position is what
    // is compared with the current one, the clamped one what is announced.
    bool ChangeOrder(std::uint32_t id, std::uint64_t position)
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        auto it = std::find_if(m_lstNodes.begin(), m_lstNodes.end(),
                               [id](const NodePtr& node) { return node->GetID() == id; });
        if (it == m_lstNodes.end()) {
            SetEntityError(Traits::kNotFound);
            return false;
        }
        if ((*it)->GetSequence() == position)
            return true;
        NodePtr node = *it;
        m_lstNodes.erase(it);
        const std::uint64_t placed = std::min<std::uint64_t>(position, m_lstNodes.size());
        m_lstNodes.insert(std::next(m_lstNodes.begin(), static_cast<std::ptrdiff_t>(placed)), node);
        Notify(Traits::kMoved, id, placed);
        RenumberNTS(0);
        return true;
    }

    // Gives every element back and empties the collection; rows stay and the
    // nodes go with their last holder.
    void DetachAll()
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        for (const auto& entry : m_mapNodes)
            entry.second->Invalid();
        ClearNTS();
    }

    void SaveOrders() const
    {
        CEntityTransaction transaction;
        std::shared_lock<std::shared_mutex> lock(m_lock);
        for (const NodePtr& node : m_lstNodes)
            node->SaveSequence();
    }

protected:
    ~CNodeCollection() = default;

    // Creates the node of an element at a position: limits, duplicate test,
    // row and announcement. Builder names how the node, its name and its row
    // are made (the kind's Traits unless a kind has a variant).
    template <class Builder = Traits>
    NodePtr Create(Element* element, std::uint64_t position)
    {
        if (!element) {
            if (Traits::kNullElementIsInvalid)
                SetEntityError(EntityError::kInvalidParameter);
            return NodePtr();
        }
        // The entity transaction keeps the connection to this thread until it
        // commits, and every creation runs in one: the limit test, the new ID
        // (the table's largest plus one) and the row are one step against
        // creations of any kind in any group on other threads.
        CEntityTransaction transaction;
        if (!HasEnoughSize())
            return NodePtr();
        NodePtr node;
        std::uint64_t placed;
        std::string name;
        {
            std::unique_lock<std::shared_mutex> lock(m_lock);
            if (FindByElementNTS(element)) {
                SetEntityError(Traits::kPresent);
                return NodePtr();
            }
            placed = std::min<std::uint64_t>(position, m_lstNodes.size());
            const std::uint32_t id = static_cast<std::uint32_t>(Traits::Session::QueryMaxID()) + 1;
            name = Builder::DefaultName(*element);
            node = Builder::FromElement(id, name, m_pGroup, element, placed);
            AddNTS(node);
            InsertNTS(node, placed);
        }
        Traits::Session::Insert(Builder::MakeRow(*node, *element, m_pGroup->GetHostGroupID(), name));
        Notify(Traits::kAdded, node->GetID(), placed);
        return node;
    }

    // Enters the node in the map and the GUID index; false when its ID is
    // taken already.
    bool AddNTS(const NodePtr& node)
    {
        if (!m_mapNodes.emplace(node->GetID(), node).second)
            return false;
        m_mapByGUID.emplace(Traits::StoredGUID(*node), node.get());
        Traits::Entered(*m_pGroup, *node);
        return true;
    }

    // Inserts into the display list at the position (clamped) and numbers the
    // node and those after it; returns where it went.
    std::uint64_t InsertNTS(const NodePtr& node, std::uint64_t position)
    {
        const std::uint64_t placed = std::min<std::uint64_t>(position, m_lstNodes.size());
        m_lstNodes.insert(std::next(m_lstNodes.begin(), static_cast<std::ptrdiff_t>(placed)), node);
        RenumberNTS(placed);
        return placed;
    }

    // Takes the node out of map, index and list and numbers those after it.
    NodePtr TakeOut(std::uint32_t id)
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        auto it = m_mapNodes.find(id);
        if (it == m_mapNodes.end())
            return NodePtr();
        NodePtr node = it->second;
        RemoveNTS(node);
        return node;
    }

    void RemoveNTS(const NodePtr& node)
    {
        m_mapNodes.erase(node->GetID());
        auto range = m_mapByGUID.equal_range(Traits::StoredGUID(*node));
        for (auto it = range.first; it != range.second; ++it) {
            if (it->second == node.get()) {
                m_mapByGUID.erase(it);
                Traits::Left(*m_pGroup, *node);
                break;
            }
        }
        auto at = std::find(m_lstNodes.begin(), m_lstNodes.end(), node);
        if (at == m_lstNodes.end())
            return;
        const auto index = static_cast<std::uint64_t>(std::distance(m_lstNodes.begin(), at));
        m_lstNodes.erase(at);
        RenumberNTS(index);
    }

    // Gives the nodes from index first on their index as sequence.
    void RenumberNTS(std::uint64_t first)
    {
        if (first >= m_lstNodes.size())
            return;
        std::uint64_t index = first;
        for (auto it = std::next(m_lstNodes.begin(), static_cast<std::ptrdiff_t>(first)); it != m_lstNodes.end(); ++it)
            (*it)->SetSequence(index++);
    }

    void ClearNTS()
    {
        for (const auto& entry : m_mapByGUID)
            Traits::Left(*m_pGroup, *entry.second);
        m_lstNodes.clear();
        m_mapByGUID.clear();
        m_mapNodes.clear();
    }

    void Notify(std::int32_t kind, std::uint32_t id, std::uint64_t position) const
    {
        IGroupObserver::Param param;
        param.groupID = m_pGroup->GetHostGroupID();
        param.kind = kind;
        param.*Traits::kParamID = id;
        param.position = position;
        m_pGroup->PostGroupChange(param);
    }

    INodeCollectionHost* const m_pGroup;
    std::map<std::uint32_t, NodePtr> m_mapNodes;
    std::list<NodePtr> m_lstNodes;
    // Stored element GUID -> node, for the look-ups by GUID.
    std::unordered_multimap<std::string, Node*> m_mapByGUID;
    mutable std::shared_mutex m_lock;
};

}  // namespace corvane
