#pragma once

#include "DevicePlugins/IElementCopy.h"
#include "logical/PublicInterface/IAbstractEntity.h"

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

namespace DevicePlugins {

// The copies one manager has handed out and not yet got back. A copy is owned
// here until it comes back, so that the notifier thread can hold one alive
// while it reports to it even if the copy is given back meanwhile.
class CCopyRegistry
{
public:
    explicit CCopyRegistry(std::string owner);
    CCopyRegistry(const CCopyRegistry&) = delete;
    CCopyRegistry& operator=(const CCopyRegistry&) = delete;
    // Copies still out are destroyed with the registry, and logged.
    ~CCopyRegistry();

    template <class Copy>
    Copy* HandOut(std::shared_ptr<Copy> copy)
    {
        IElementCopy* element = nullptr;
        if constexpr (std::is_base_of_v<IElementCopy, Copy>)
            element = copy.get();
        Copy* handedOut = copy.get();
        Add(std::shared_ptr<corvane::IAbstractEntity>(std::move(copy)), element);
        return handedOut;
    }

    // Takes a copy back and stops its reports. False (logged) for a null copy
    // and for one never handed out or already back; operation names the
    // give-back in the log.
    bool TakeBack(const corvane::IAbstractEntity* copy, const char* operation);

    // The element copies out for this element GUID.
    std::vector<std::shared_ptr<IElementCopy>> CopiesOf(const std::string& elementGUID) const;

    std::size_t GetHandedOutCount() const;
    std::size_t GetTakenBackCount() const;
    std::size_t GetOutstandingCount() const;

private:
    struct Entry
    {
        std::shared_ptr<corvane::IAbstractEntity> copy;
        // The same object seen as an element copy; null for a device copy.
        IElementCopy* element = nullptr;
    };

    void Add(std::shared_ptr<corvane::IAbstractEntity> copy, IElementCopy* element);

    const std::string m_strOwner;
    mutable std::mutex m_mutex;
    std::map<const corvane::IAbstractEntity*, Entry> m_mapCopies;
    std::size_t m_nHandedOut = 0;
    std::size_t m_nTakenBack = 0;
};

}  // namespace DevicePlugins
