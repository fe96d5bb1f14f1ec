#pragma once

#include "logical/Entity/ObserverableWrap.h"
#include "logical/PublicInterface/IToolbarConfig.h"

namespace corvane {

// The play-window tool-bar layout, owned by the system manager and kept in
// table Toolbar. The layout is kept twice: the one the setter changes and
// the one the table holds. Save writes when they differ and then tells the
// observers; nothing reaches the table or the observers before. GUI thread;
// notifications run on the notify loop.
class CToolbarConfig : public IToolbarConfig
{
public:
    CToolbarConfig();
    ~CToolbarConfig() override;
    CToolbarConfig(const CToolbarConfig&) = delete;
    CToolbarConfig& operator=(const CToolbarConfig&) = delete;

    const ToolbarStruct& GetToolbarStruct() const override { return m_current; }
    // Memory only: nothing is written or notified.
    void SetToolbarStruct(const ToolbarStruct& layout) { m_current = layout; }

    // Writes the layout when it differs from the stored one and notifies.
    // False when the write failed: the table keeps the earlier layout, the
    // layout stays unsaved and nobody is told.
    bool Save();
    // Back to the default layout with the stored rows deleted, notifying
    // when the stored layout was another. False when the rows could not be
    // deleted: they stay, and so does what they hold as the saved layout.
    bool Default();
    // Loads the stored layout; with no usable row the layout last saved stays.
    void InitConfig();
    void UninitConfig() {}

    void AddToNotifyQueue(const IToolbarConfigObserver::Param& param);
    // One notification pass; runs on the notify loop.
    void NotifyObserversEIT(const IToolbarConfigObserver::Param& param);

    bool RegisterObserver(IToolbarConfigObserver* observer) override;
    bool AsyncUnregisterObserver(IToolbarConfigObserver* observer) override;
    bool SyncUnregisterObserver(IToolbarConfigObserver* observer) override;

private:
    ToolbarStruct m_current;
    ToolbarStruct m_saved;  // as table Toolbar holds it
    // Last, so that it goes first: queued notifications are disarmed before the layouts go.
    CObserverableWrap<CToolbarConfig, IToolbarConfigObserver> m_observers;
};

}  // namespace corvane
