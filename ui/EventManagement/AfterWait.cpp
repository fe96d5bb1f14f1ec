#include "ui/EventManagement/AfterWait.h"

#include <QApplication>

#include "CorvaGUIToolkit/ChaseDialog.h"

namespace Corvane {

namespace after_wait {
namespace {

CorvaGUIToolkit::CChaseDialog* ActiveWait()
{
    return qobject_cast<CorvaGUIToolkit::CChaseDialog*>(QApplication::activeModalWidget());
}

}  // namespace
}  // namespace after_wait

CAfterWait::CAfterWait(QObject* parent) : QObject(parent) {}

bool CAfterWait::IsWaiting()
{
    return after_wait::ActiveWait() != nullptr;
}

void CAfterWait::Post(int key, std::function<void()> work)
{
    if (!IsWaiting() && m_mapPending.empty()) {
        work();
        return;
    }
    m_mapPending[key] = std::move(work);
    Schedule();
}

void CAfterWait::Schedule()
{
    if (m_bScheduled)
        return;
    m_bScheduled = true;
    if (CorvaGUIToolkit::CChaseDialog* wait = after_wait::ActiveWait()) {
        // Queued: the code that ran the wait goes on first, as it would have
        // had the signal come a moment later.
        connect(
            wait, &QObject::destroyed, this, [this] { RunPending(); }, Qt::QueuedConnection);
        return;
    }
    QMetaObject::invokeMethod(
        this, [this] { RunPending(); }, Qt::QueuedConnection);
}

void CAfterWait::RunPending()
{
    m_bScheduled = false;
    if (IsWaiting()) {
        Schedule();
        return;
    }
    std::map<int, std::function<void()>> pending;
    pending.swap(m_mapPending);
    for (auto& entry : pending)
        entry.second();
}

}  // namespace Corvane
