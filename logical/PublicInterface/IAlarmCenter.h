#pragma once

namespace corvane {

class IAlarmListener;

// Registration of alarm listeners with the alarm center. Listeners are called
// on the center's own thread and belong to whoever registered them.
class IAlarmCenter
{
public:
    // False for null.
    virtual bool RegisterListener(IAlarmListener* listener) = 0;
    // False for null and for a listener that is not registered; removes one
    // registration. Waits for a running delivery to the listeners to end.
    virtual bool UnregisterListener(IAlarmListener* listener) = 0;

protected:
    // The interface has no virtual destructor, so nothing may delete through
    // it; protected, that mistake does not compile.
    ~IAlarmCenter() = default;
};

}  // namespace corvane
