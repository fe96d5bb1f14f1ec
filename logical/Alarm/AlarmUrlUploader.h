#pragma once

// Brings the picture URLs of uploaded alarm pictures to the alarm center's
// listeners. The process-wide object is
// Foundry::CSingleton<CAlarmUrlUploader>::Instance().

#include <atomic>
#include <cstdint>
#include <ctime>
#include <list>
#include <mutex>
#include <vector>

#include "libFoundry/Singleton.h"

namespace corvane {

class IAlarmListener;

// The picture uploader answers every alarm at once and uploads nothing, so
// no picture URL comes in: begins are accepted and nothing is forwarded.
class CAlarmUrlUploader : public Foundry::CSingleton<CAlarmUrlUploader>
{
public:
    CAlarmUrlUploader() = default;

    // Begins are taken between these two; listeners stay registered.
    void InitAlarmUrlUploader();
    void UninitAlarmUrlUploader();

    // False for null. Every registered listener will hear every URL; a
    // listener registered twice hears it twice.
    bool RegisterListener(IAlarmListener* listener);
    // False for null and for a listener that is not registered; removes one registration.
    bool UnregisterListener(IAlarmListener* listener);

    // An alarm (pulse number 0xFFFFFFFF) or pulse whose pictures went to the
    // picture uploader was delivered to listeners. False while not running.
    bool PushBeginAlarm(std::uint32_t alarmID, std::uint32_t pulseNo, std::uint32_t cameraID, std::time_t time,
                        const std::vector<IAlarmListener*>& listeners);

private:
    std::atomic<bool> m_bRunning{false};
    std::mutex m_listenerLock;
    std::list<IAlarmListener*> m_lstListeners;  // not owned
};

}  // namespace corvane
