#include "DevicePlugins/CopyRegistry.h"

#include "libFoundry/Log.h"

#include <utility>

namespace DevicePlugins {

CCopyRegistry::CCopyRegistry(std::string owner) : m_strOwner(std::move(owner)) {}

CCopyRegistry::~CCopyRegistry()
{
    if (!m_mapCopies.empty())
        FOUNDRY_LOG_ERROR(m_strOwner.c_str(), "%zu copies were never given back.", m_mapCopies.size());
}

void CCopyRegistry::Add(std::shared_ptr<corvane::IAbstractEntity> copy, IElementCopy* element)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const corvane::IAbstractEntity* key = copy.get();
    m_mapCopies.emplace(key, Entry{std::move(copy), element});
    ++m_nHandedOut;
}

bool CCopyRegistry::TakeBack(const corvane::IAbstractEntity* copy, const char* operation)
{
    Entry entry;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_mapCopies.find(copy);
        if (found == m_mapCopies.end()) {
            FOUNDRY_LOG_ERROR(m_strOwner.c_str(), "%s: refused a copy that was not handed out or is back already.",
                              operation);
            return false;
        }
        entry = std::move(found->second);
        m_mapCopies.erase(found);
        ++m_nTakenBack;
    }
    // Outside the registry's mutex: this waits for a report in progress.
    if (entry.element != nullptr)
        entry.element->DropObservers();
    return true;
}

std::vector<std::shared_ptr<IElementCopy>> CCopyRegistry::CopiesOf(const std::string& elementGUID) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::shared_ptr<IElementCopy>> copies;
    for (const auto& [key, entry] : m_mapCopies) {
        if (entry.element != nullptr && entry.element->GetElementGUID() == elementGUID)
            copies.emplace_back(entry.copy, entry.element);
    }
    return copies;
}

std::size_t CCopyRegistry::GetHandedOutCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nHandedOut;
}

std::size_t CCopyRegistry::GetTakenBackCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nTakenBack;
}

std::size_t CCopyRegistry::GetOutstandingCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mapCopies.size();
}

}  // namespace DevicePlugins
