#pragma once

#include <cstddef>
#include <cstdint>

namespace corvane {
class CBaseAlarmFactory;
}

// The alarm factories' targets: a report goes through a factory, the
// alarm-factory loop and one cycle of the process's alarm center, over a
// simulated site with one logged-in recorder (channels, alarm inputs) and an
// access controller, a panel and a cloud camera that the registry reaches.
namespace corvane_fuzz {

// The login ID of the site's recorder, also an alarm host and a matrix with
// sub-system 1 on board 1.
constexpr int kAlarmLoginID = 7;
// The site's panel-brand panel and cloud camera (channel 1).
constexpr int kPanelID = 12;
constexpr char kCloudSerial[] = "FUZZ-CLOUD";
// The site's access controller: doors 1 and 2, card readers 1 and 2, alarm
// input 3 and zone 2.
constexpr char kAcsGUID[] = "fuzz-acs";

// Hands the bytes to the factory as one report of the command, in a buffer of
// exactly their size, then builds and delivers what it made.
void FeedAlarmFactory(corvane::CBaseAlarmFactory& factory, int command, const std::uint8_t* data, std::size_t size);

// Builds and delivers what has been reported so far.
void SettleAlarms();

}  // namespace corvane_fuzz
