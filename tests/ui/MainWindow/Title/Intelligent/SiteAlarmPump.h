#pragma once

// The site's device reports as the client receives them: through the device
// layer, the alarm factories and the process's alarm center to the client
// controller's listener, and from there to the receivers on the GUI thread.
// The center runs as in the client; Deliver() makes sure that what the site
// raised so far has reached the receivers, running one cycle of the center
// on a thread of its own as the center's thread does.
#include <thread>

#include <QCoreApplication>

#include "Dataloom/PublicClientController.h"
#include "Linkbay/LinkbaySim.h"
#include "libFoundry/Singleton.h"
#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/MessageLoopForAlarmFactory.h"
#include "logical/RunningLoops.h"
#include "logical/PublicInterface/AlarmCenterDelegate.h"

namespace corvane::test {

class CSiteAlarmPump
{
public:
    // The controller must have been given an alarm center; it listens to it
    // over the marb devices from now until the pump goes.
    CSiteAlarmPump(CPublicClientController& controller, IAbstractMarbDeviceManager* marb) : m_controller(controller)
    {
        Center().InitCenter();
        m_controller.InitAlarmListener(marb, nullptr, nullptr, nullptr, nullptr, nullptr);
        m_bListening = m_controller.StartListenAlarm();
    }

    ~CSiteAlarmPump()
    {
        m_controller.UninitAlarmListener();
        Center().ClearAlarm();
        Center().UninitCenter();
    }

    CSiteAlarmPump(const CSiteAlarmPump&) = delete;
    CSiteAlarmPump& operator=(const CSiteAlarmPump&) = delete;

    bool IsListening() const { return m_bListening; }

    void Deliver()
    {
        lbx::sim::WaitDelivered();
        WaitForLoop(*Foundry::CSingleton<CMessageLoopForAlarmFactory>::Instance());
        std::thread cycle([] { Center().RunCycle(); });
        cycle.join();
        QCoreApplication::sendPostedEvents();
    }

private:
    static CAlarmCenter& Center() { return *Foundry::CSingleton<CAlarmCenter>::Instance(); }

    CPublicClientController& m_controller;
    bool m_bListening = false;
};

}  // namespace corvane::test
