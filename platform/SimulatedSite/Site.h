#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "libFoundry/Singleton.h"

namespace simsite {

// A device of the site, as the device SDK sees it once logged in.
struct DeviceInfo
{
    std::string guid;
    std::string name;
    std::string address;
    std::uint16_t port = 0;
    int channelCount = 0;
};

// One call a stand-in received: its function name and its arguments as text.
struct SdkCall
{
    std::string function;
    std::vector<std::string> arguments;

    bool operator==(const SdkCall& other) const
    {
        return function == other.function && arguments == other.arguments;
    }
};

// What the next call of a function does: succeed, or fail with an error code.
struct Outcome
{
    bool succeed = true;
    std::uint32_t errorCode = 0;

    static Outcome Success() { return {true, 0}; }
    static Outcome Failure(std::uint32_t code) { return {false, code}; }
};

// An exception notification of the device access gateway.
struct ExceptionEvent
{
    int source = 0;
    std::uint32_t type = 0;
    long loginID = -1;
    long handle = -1;
};

// The one simulated device site that every device stand-in stands on: the
// devices, the journal of SDK calls with the outcomes a test scripts for them,
// the SDK's local configuration and the voice broadcast. Thread-safe; tests
// build it in code and call Reset() between cases.
class CSite : public Foundry::CSingleton<CSite>
{
public:
    using ExceptionListener = std::function<void(const ExceptionEvent&)>;

    CSite() = default;
    CSite(const CSite&) = delete;
    CSite& operator=(const CSite&) = delete;

    // Forgets devices, journal, scripts, configuration and broadcast. The
    // stand-ins' exception listeners stay: they are wiring, not site state.
    void Reset();

    // Devices, keyed by the login ID under which they are logged in.
    // False when the login ID is negative or taken already.
    bool AddDevice(int loginID, const DeviceInfo& device);
    bool RemoveDevice(int loginID);
    std::optional<DeviceInfo> FindDevice(int loginID) const;

    // Journals the call and takes the next scripted outcome of that function;
    // a function without a script succeeds.
    Outcome Call(const std::string& function, std::vector<std::string> arguments);
    // Queues an outcome for one later call of the function.
    void ScriptOutcome(const std::string& function, const Outcome& outcome);
    std::vector<SdkCall> GetJournal() const;
    std::vector<SdkCall> GetCalls(const std::string& function) const;
    void ClearJournal();

    // The SDK's local configuration blocks, by configuration type.
    void SetLocalConfig(int type, std::vector<std::uint8_t> block);
    std::optional<std::vector<std::uint8_t>> GetLocalConfig(int type) const;

    // Voice broadcast: the local audio capture and the devices that receive it.
    // False when the capture is in that state already.
    bool StartAudioCapture();
    bool StopAudioCapture();
    bool IsAudioCaptureRunning() const;
    // The broadcast handle of the new member; -1 when no device is logged in
    // under the login ID.
    int AddBroadcastMember(int loginID, int channel);
    bool RemoveBroadcastMember(int handle);
    std::map<int, std::pair<int, int>> GetBroadcastMembers() const;

    // Exception notifications: a listener (a gateway stand-in) receives each
    // raised event on the raising thread and delivers it on its own.
    void AddExceptionListener(ExceptionListener listener);
    void RaiseException(const ExceptionEvent& event);

private:
    mutable std::mutex m_mutex;
    std::map<int, DeviceInfo> m_mapDevices;
    std::vector<SdkCall> m_vecJournal;
    std::map<std::string, std::deque<Outcome>> m_mapScripts;
    std::map<int, std::vector<std::uint8_t>> m_mapLocalConfig;
    bool m_bAudioCaptureRunning = false;
    std::map<int, std::pair<int, int>> m_mapBroadcastMembers;  // handle -> (login ID, channel)
    int m_nNextBroadcastHandle = 0;

    std::mutex m_listenerMutex;
    std::vector<ExceptionListener> m_vecExceptionListeners;
};

}  // namespace simsite
