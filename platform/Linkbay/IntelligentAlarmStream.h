#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Linkbay/AlarmGenerator.h"

// Inside the stand-in only: a device's stream of intelligent alarms for the
// demonstration site, tests and benchmarks.
namespace lbx::sim {

inline constexpr char kFaceComparisonKind[] = "faceComparison";
inline constexpr char kStrangerKind[] = "stranger";
inline constexpr char kHumanSnapKind[] = "humanSnap";
// Face comparisons whose pictures travel as URLs; asked for by name only.
inline constexpr char kFaceComparisonUrlKind[] = "faceComparisonUrl";

struct IntelligentAlarmStreamSettings
{
    // The device by GUID or name, and the channels its reports are about;
    // all of its channels when the list is empty.
    std::string device;
    std::vector<int> channels;
    std::uint64_t seed = 0;
    // The pace of Start.
    double alarmsPerSecond = 1.0;
    // What the stream draws from; unknown kinds are left out (logged).
    std::vector<std::string> kinds = {kFaceComparisonKind, kStrangerKind, kHumanSnapKind};
};

// Face comparisons with varying persons and similarities, strangers, and
// captures of bodies, riders and vehicles: the report at each place of the
// stream (its kind, channel and content) follows from the seed and the place
// alone, so the same seed gives the same alarms again.
class CIntelligentAlarmStream
{
public:
    explicit CIntelligentAlarmStream(IntelligentAlarmStreamSettings settings);
    CIntelligentAlarmStream(const CIntelligentAlarmStream&) = delete;
    CIntelligentAlarmStream& operator=(const CIntelligentAlarmStream&) = delete;

    // The report of the place; none while the device is not logged in or
    // the stream has no kind or channel to draw from.
    std::optional<GeneratedReport> ReportAt(std::uint64_t index) const;

    // As CAlarmGenerator: the next count reports now, or at the pace until
    // Stop. A place whose report cannot be made is passed over.
    std::size_t Step(std::size_t count) { return m_generator.Step(count); }
    bool Start() { return m_generator.Start(); }
    void Stop() { m_generator.Stop(); }
    std::uint64_t RaisedCount() const { return m_generator.RaisedCount(); }

private:
    const IntelligentAlarmStreamSettings m_settings;
    // The makers of the settings' kinds, in their order.
    std::vector<std::optional<AlarmReport> (*)(const simsite::DeviceInfo&, int, std::uint64_t)> m_vecMakers;
    // Last: its threads call ReportAt.
    CAlarmGenerator m_generator;
};

}  // namespace lbx::sim
