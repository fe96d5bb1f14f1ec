#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

#include <QObject>

#include "CorvaGUIToolkit/UiSingleton.h"

namespace corvane {
class IAbstractDevice;
}

namespace Corvane {

// One alarm output of a device as the I/O control lists it.
struct AlarmOutConfigParam
{
    // The number the device SDK switches the output and reports its state
    // under: own outputs 0, 1, 2 ..., the k-th IP output 32 + k.
    std::int32_t nOutputNo = 0;
    // 0: the device's own output; 1: an output of one of its IP devices.
    std::int32_t nIPFlag = 0;
    // IP outputs: the number the IP device gives it; own outputs: the own index.
    std::int32_t nOutputOnIPDevice = 0;
    // IP outputs: the IP device's number minus 1; own outputs: the own index.
    std::int32_t nIPDeviceIndex = 0;
    // The output's settings as the device gave them, kept as they are.
    std::array<std::uint8_t, 280> settings{};
};

// The switch states the device SDK reports, byte n for output number n.
using AlarmOutStates = std::array<std::uint8_t, 96>;

// Lists a device's alarm outputs through the device SDK. Any thread: the
// reads wait on the device, so callers run them off the GUI thread.
class CAlarmOutControllor : public QObject, public CorvaGUIToolkit::CUiSingleton<CAlarmOutControllor>
{
    Q_OBJECT

public:
    // Outputs from 32 on are numbered as IP outputs: at most this many own ones are listed.
    static constexpr int kMaxOwnOutputs = 32;
    static constexpr int kMaxIPOutputs = 64;

    // Fills outputs with the device's own outputs, then its IP outputs; false
    // when the device is not logged in or a read fails or comes back short
    // (logged), the outputs read so far left in the list. A null device
    // gives false and leaves the list alone.
    bool GetDeviceAlarmOut(corvane::IAbstractDevice* device, std::vector<AlarmOutConfigParam>& outputs);
    // The login of the device read last; -1 before any.
    int LastLoginUserID() const { return m_nLoginUserID.load(); }

private:
    bool ReadOwnOutputs(int loginID, int count, std::vector<AlarmOutConfigParam>& outputs) const;
    bool ReadIPOutputs(int loginID, std::vector<AlarmOutConfigParam>& outputs) const;

    std::atomic<int> m_nLoginUserID{-1};
};

// The switch states of the outputs of one device, the one set last, and the
// switching of its outputs. SetDevice, Init and the switches wait on the
// device: the dialog runs them off the GUI thread, one at a time. Of the
// device only its login is kept: a device that leaves the site takes nothing
// this process-wide object still reaches.
class CAlarmOutControlState : public QObject, public CorvaGUIToolkit::CUiSingleton<CAlarmOutControlState>
{
    Q_OBJECT

public:
    // Remembers the device's login and reads its states; false for a null
    // device, one not logged in or states it cannot read.
    bool SetDevice(corvane::IAbstractDevice* device);
    // Reads the states of the login set again; false without one.
    bool Init();
    // 0 (off) for a number outside 0 to 95.
    std::uint8_t GetStateByChannel(int output) const;
    // False, nothing sent, for a number outside 0 to 95; false when the device
    // refuses, its SDK error code then kept for LastErrorCode. On success the
    // plug-in's output element records the new state as well.
    bool SetAlarmOn(int output);
    bool SetAlarmOff(int output);
    // The SDK's code of the last refused switch.
    std::uint32_t LastErrorCode() const { return m_uLastError; }

    // The states of the device at loginID; false when it is not logged in or
    // the SDK cannot read them (states zeroed then).
    static bool ReadStates(int loginID, AlarmOutStates& states);

private:
    bool Switch(int output, int state);

    AlarmOutStates m_states{};
    int m_nLoginUserID = -1;
    std::uint32_t m_uLastError = 0;
};

}  // namespace Corvane
