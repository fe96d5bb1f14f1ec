#pragma once

#include <QString>

namespace Corvane {

// Told when the set of operation pages the control panel offers may have
// changed. The manager never owns nor deletes an observer.
class IControlPanelManagerObserver
{
public:
    // The manager always sends the defaults; observers need not read it.
    struct Param
    {
        int Type = 0;
        QString First;
        QString Second;
        bool Flag = false;
    };

    virtual void UpdateControlPanelManagerState(const Param& param) = 0;

protected:
    ~IControlPanelManagerObserver() = default;
};

}  // namespace Corvane
