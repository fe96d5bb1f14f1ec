#include "logical/System/ToolbarConfig.h"

#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"
#include "logical/System/DatabaseSession/ToolbarSession.h"

namespace corvane {

namespace {

using corvane::loggers::kLogical;
using ToolbarParam = IToolbarConfigObserver::Param;

}  // namespace

CToolbarConfig::CToolbarConfig() : m_observers(this, &IToolbarConfigObserver::UpdateToolbarConfigState) {}

CToolbarConfig::~CToolbarConfig() = default;

void CToolbarConfig::InitConfig()
{
    ToolbarStruct loaded;
    if (ToolbarSession::Query(loaded))
        m_saved = loaded;
    m_current = m_saved;
}

// The saved layout follows only a write that reached the table, and only
// then are the observers told.
bool CToolbarConfig::Save()
{
    if (m_current == m_saved)
        return true;
    ToolbarSession::Begin();
    const bool written = ToolbarSession::ClearAndInsert(m_current);
    const bool committed = ToolbarSession::Commit();
    if (!written || !committed) {
        FOUNDRY_LOG_ERROR(kLogical, "The tool-bar layout could not be saved; it stays unsaved.");
        return false;
    }
    m_saved = m_current;
    AddToNotifyQueue({IToolbarConfigObserver::kLayoutChanged});
    return true;
}

bool CToolbarConfig::Default()
{
    m_current = ToolbarStruct();
    if (!ToolbarSession::Remove()) {
        FOUNDRY_LOG_ERROR(kLogical, "The stored tool-bar layout could not be removed; it stays stored.");
        return false;
    }
    if (m_current != m_saved)
        AddToNotifyQueue({IToolbarConfigObserver::kLayoutChanged});
    m_saved = m_current;
    return true;
}

void CToolbarConfig::AddToNotifyQueue(const ToolbarParam& param)
{
    m_observers.AddToNotifyQueue(param);
}

void CToolbarConfig::NotifyObserversEIT(const ToolbarParam& param)
{
    m_observers.NotifyObserversEIT(param);
}

bool CToolbarConfig::RegisterObserver(IToolbarConfigObserver* observer)
{
    return m_observers.RegisterObserver(observer);
}

bool CToolbarConfig::AsyncUnregisterObserver(IToolbarConfigObserver* observer)
{
    return m_observers.AsyncUnregisterObserver(observer);
}

bool CToolbarConfig::SyncUnregisterObserver(IToolbarConfigObserver* observer)
{
    return m_observers.SyncUnregisterObserver(observer);
}

}  // namespace corvane
