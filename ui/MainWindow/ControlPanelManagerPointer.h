#pragma once

#include <QObject>
#include <QPointer>

#include "ui/MainWindow/IControlPanelManager.h"

namespace Corvane {

// A control-panel manager held without owning it. When the manager is a
// QObject (the client's own is), the pointer turns null once it is gone, so
// the home page outliving the manager at shutdown never calls into it.
class CControlPanelManagerPointer
{
public:
    CControlPanelManagerPointer() = default;
    explicit CControlPanelManagerPointer(IControlPanelManager* manager)
        : m_pManager(manager), m_pObject(dynamic_cast<QObject*>(manager)), m_bTracked(!m_pObject.isNull())
    {
    }

    IControlPanelManager* Get() const { return m_bTracked && m_pObject.isNull() ? nullptr : m_pManager; }
    IControlPanelManager* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    IControlPanelManager* m_pManager = nullptr;
    QPointer<QObject> m_pObject;
    bool m_bTracked = false;
};

}  // namespace Corvane
