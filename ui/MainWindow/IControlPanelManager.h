#pragma once

#include <QString>
#include <QVector>

#include "ui/MainWindow/PanelElementStruct.h"

namespace Corvane {

class IControlPanelManagerObserver;

// The control-panel manager as the home page and the control-panel layouts
// see it: the tiles of its two sections, the opening of a tile's page and the
// notice that the offered pages may have changed. Layout plug-ins are built
// against it, so the order of the operations is fixed. GUI thread.
class IControlPanelManager
{
public:
    enum ViewType
    {
        OperationView = 0,
        ManagementView = 1,
    };

    virtual ~IControlPanelManager() = default;

    virtual void ShowOperatorView(const QString& frameID, const QString& pluginPID) const = 0;
    virtual QString GetOperationPanelName() const = 0;
    // False, with elements untouched, when the pages cannot be listed.
    virtual bool GetOperationPanelElements(QVector<PanelElementStruct>& elements) const = 0;
    virtual QString GetManagermentPanelName() const = 0;
    virtual bool GetManagermentPanelElements(QVector<PanelElementStruct>& elements) const = 0;
    // False, with elements untouched, for an unknown view type.
    virtual bool GetPanelElements(ViewType type, QVector<PanelElementStruct>& elements) const = 0;
    // The operation pages that are offered at present.
    virtual bool GetFilterOperatorPanelElement(QVector<PanelElementStruct>& elements) const = 0;
    // False when the observer is registered already.
    virtual bool RegisterObserver(IControlPanelManagerObserver* observer) = 0;
    // False when the observer was not registered.
    virtual bool UnregisterObserver(IControlPanelManagerObserver* observer) = 0;
};

}  // namespace Corvane
