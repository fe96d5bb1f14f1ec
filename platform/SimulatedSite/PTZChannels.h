#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "SimulatedSite/SiteRecords.h"

// The PTZ channels of the site: where each dome points and how far it zooms
// (moving while a direction runs, at its speed, on the site's media clock),
// its presets with their names as the device keeps them (UTF-8 or GBK
// bytes), recorded patterns, patrol routes of up to 256 points, the light,
// wiper, auto scan, de-icing heater, ball linkage, manual face snap and
// on-screen menu, and a fish-eye camera's virtual presets and routes. A
// channel the site does not list here takes no PTZ command. With a state
// store the presets, their names, the patterns, the patrol routes and the
// fish-eye presets and routes outlive the process. Thread-safe.
namespace simsite {

class CStateStore;

struct PTZPosition
{
    double pan = 0;   // degrees, 0 to 360
    double tilt = 0;  // degrees, -90 (down) to 0
    double zoom = 1;  // 1 to 32 times
};

// A patrol point as the device keeps it; preset 0 is an empty point.
struct PTZPatrolPoint
{
    int preset = 0;
    int dwell = 0;
    int speed = 0;
};

// A fish-eye virtual preset: its 0-based index and the library's own bytes.
struct FishEyePreset
{
    int index = 0;
    std::array<std::uint8_t, 12> data{};
};

struct FishEyeRoutePoint
{
    FishEyePreset preset{};
    int dwell = 0;
    int speed = 0;
};

struct PTZChannelInfo
{
    ChannelRef channel{};
    int presetLimit = 300;
    // Preset number -> where it points; the names are the device's bytes.
    std::map<int, PTZPosition> presets{};
    std::map<int, std::string> presetNames{};
    std::vector<int> patterns{};  // recorded pattern numbers
    int patrolRoutes = 16;        // 16 or 32
    // Route number (from 1) -> its 256 point slots.
    std::map<int, std::vector<PTZPatrolPoint>> routes{};
    bool light = false;
    bool wiper = false;
    bool autoScan = false;
    bool menuOpen = false;
    bool faceSnap = false;
    int deicing = 0;         // 1 heating
    int deicingRefusal = 0;  // 0, or the code a switch-on answers (3001, 3003)
    int linkage = 0;         // 0 off, 1 on
    bool fishEye = false;
    std::vector<FishEyePreset> fishEyePresets{};
    // Route index (from 0) -> its points in order.
    std::map<int, std::vector<FishEyeRoutePoint>> fishEyeRoutes{};

    PTZPosition position{};
    // The direction or lens command running since runningSinceMs, at its speed.
    int runningCommand = 0;
    int runningSpeed = 0;
    std::int64_t runningSinceMs = 0;
    int recordingPattern = 0;
    int runningPattern = 0;
    int runningPatrol = 0;
};

constexpr int kPatrolPointSlots = 256;

// What the device's records hold, and so what its kept state may: a preset
// name fills the 32 bytes of the SDK's preset-name record; a patrol point
// names a preset up to 256 and keeps its speed in 8 bits; pattern numbers run
// from 1 to 255; the fish-eye library numbers presets 0 to 255 and routes 0
// to 31, keeping dwell and speed in 8 bits.
constexpr std::size_t kPresetNameBytes = 32;
constexpr int kPatrolPresetLimit = 256;
constexpr int kPatrolSpeedLimit = 255;
constexpr int kPatternLimit = 255;
constexpr int kFishEyePresetLimit = 255;
constexpr int kFishEyeRoutes = 32;

// Where the channel points at nowMs with its running command applied.
PTZPosition PositionAt(const PTZChannelInfo& info, std::int64_t nowMs);

enum class PTZUpdate
{
    Done,
    NoChannel,  // no PTZ channel
    NotKept,    // the store cannot keep the change; the channel is as it was
};

class CPTZChannels
{
public:
    // Forgets the channels and the store.
    void Reset();
    // Gives missing routes their empty slots; what the store kept of the
    // channel lies over the info.
    void SetChannel(PTZChannelInfo info);
    std::optional<PTZChannelInfo> Find(const ChannelRef& channel) const;
    // Runs change on the channel under the lock and keeps what it changed.
    PTZUpdate Update(const ChannelRef& channel, const std::function<void(PTZChannelInfo&)>& change);
    // Keeps the channels in the store from now on (none: in memory only)
    // and lays what it kept over the present channels.
    void KeepIn(std::shared_ptr<CStateStore> store);
    std::vector<ChannelRef> Channels() const;
    // Where a PTZ channel looks at nowMs; none for another channel.
    std::optional<PTZPosition> Position(const ChannelRef& channel, std::int64_t nowMs) const;

private:
    void TakeKeptNTS(PTZChannelInfo& info) const;

    mutable std::mutex m_mutex;
    std::vector<PTZChannelInfo> m_vecChannels;
    std::shared_ptr<CStateStore> m_pStore;
};

}  // namespace simsite
