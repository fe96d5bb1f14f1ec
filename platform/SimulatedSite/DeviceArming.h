#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

// The guard state of the site's devices, by device key (a maker device's
// GUID, a cloud device's "cloud:<ID>"): the arming switch, whether the device
// is armed and online, and the reason of its last failed arming. Every change
// that alters what a device reports is told to the listeners on the calling
// thread. With a state store the arming switch outlives the process.
// Thread-safe.
namespace simsite {

class CStateStore;

enum class ArmingReport
{
    Armed,
    Failed,
    Offline,
};

struct ArmingState
{
    bool enabled = false;
    bool armed = false;
    bool online = true;
    // The reason of the last failed arming: error type and code.
    std::int32_t errorType = 0;
    std::int32_t errorCode = 0;
};

struct ArmingChange
{
    std::string key;
    ArmingReport report = ArmingReport::Armed;
    ArmingState state;
};

class CDeviceArming
{
public:
    using Listener = std::function<void(const ArmingChange&)>;

    static std::string CloudKey(int deviceID);

    // A device the site never armed is online, disarmed, its switch off.
    ArmingState Get(const std::string& key) const;
    // What the site file or a test sets up; told to nobody.
    void Set(const std::string& key, const ArmingState& state);
    // The client's request, once the device accepted it: the switch follows
    // it; arming an online device arms it (told as Armed), an offline one
    // stays unarmed for want of its link (type 1, code 7). False, changing
    // nothing, when the store cannot keep the switch.
    bool Apply(const std::string& key, bool arm);
    // The client's request refused: the state stays, the reason is kept.
    void Refuse(const std::string& key, std::int32_t errorType, std::int32_t errorCode);
    // The device's own reports, as a test or the site drives them.
    void ReportArmed(const std::string& key);
    void ReportFailure(const std::string& key, std::int32_t errorType, std::int32_t errorCode);
    void SetOnline(const std::string& key, bool online);

    // A listener must not call back into the listener functions;
    // RemoveListener waits for a call in progress, so no call follows it.
    int AddListener(Listener listener);
    void RemoveListener(int listenerID);

    // Keeps the switch in the store from now on (none: in memory only) and
    // takes the switches it kept: a device switched on is armed when online.
    void KeepIn(std::shared_ptr<CStateStore> store);

    void Reset();

private:
    // Changes the state under the lock and tells the listeners of the report
    // apply answers, if any.
    using StateChange = std::function<std::optional<ArmingReport>(ArmingState&)>;
    // False, changing nothing, when the store cannot keep the new switch.
    bool Change(const std::string& key, const StateChange& apply);

    mutable std::mutex m_mutex;
    std::map<std::string, ArmingState> m_mapStates;
    std::shared_ptr<CStateStore> m_pStore;

    std::mutex m_listenerMutex;
    std::map<int, Listener> m_mapListeners;
    int m_nNextListenerID = 0;
};

}  // namespace simsite
