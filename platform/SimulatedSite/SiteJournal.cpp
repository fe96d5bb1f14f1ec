// The journal of the SDK calls the stand-ins receive, the outcomes and
// records a test scripts for them, and the delay before each call.
#include "SimulatedSite/Site.h"

#include <utility>

namespace simsite {

void CSite::SetCallDelay(CallDelay delay)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_callDelay = std::move(delay);
}

Outcome CSite::Call(const std::string& function, std::vector<std::string> arguments)
{
    CallDelay delay;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        delay = m_callDelay;
    }
    if (delay)
        delay(function);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_journal.push_back({function, std::move(arguments)});
    if (m_journal.size() > m_nJournalCap)
        m_journal.pop_front();
    const auto script = m_mapScripts.find(function);
    if (script == m_mapScripts.end() || script->second.empty())
        return Outcome::Success();
    const Outcome outcome = script->second.front();
    script->second.pop_front();
    return outcome;
}

void CSite::ScriptOutcome(const std::string& function, const Outcome& outcome)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapScripts[function].push_back(outcome);
}

void CSite::ScriptRecords(const std::string& function, std::vector<std::vector<std::uint8_t>> records)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mapScriptedRecords[function] = std::move(records);
}

std::optional<std::vector<std::vector<std::uint8_t>>> CSite::TakeScriptedRecords(const std::string& function)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_mapScriptedRecords.find(function);
    if (found == m_mapScriptedRecords.end())
        return std::nullopt;
    std::vector<std::vector<std::uint8_t>> records = std::move(found->second);
    m_mapScriptedRecords.erase(found);
    return records;
}

std::vector<SdkCall> CSite::GetJournal() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::vector<SdkCall>(m_journal.begin(), m_journal.end());
}

std::vector<SdkCall> CSite::GetCalls(const std::string& function) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<SdkCall> calls;
    for (const SdkCall& call : m_journal) {
        if (call.function == function)
            calls.push_back(call);
    }
    return calls;
}

void CSite::ClearJournal()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_journal.clear();
}

void CSite::SetJournalCap(std::size_t cap)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nJournalCap = cap;
    while (m_journal.size() > m_nJournalCap)
        m_journal.pop_front();
}

}  // namespace simsite
