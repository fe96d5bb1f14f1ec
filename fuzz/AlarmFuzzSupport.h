#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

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

// Where a report's record points at a picture (or a URL text): the offsets
// of the pointer and of its 32-bit length.
struct PictureField
{
    std::size_t pointerOffset;
    std::size_t lengthOffset;
};

// The fields of an array of picture records of the given size from offset.
std::vector<PictureField> PictureArray(std::size_t offset, std::size_t count, std::size_t recordSize,
                                       std::size_t pointerInRecord, std::size_t lengthInRecord);

// Hands the input to the factory as one report of the command: the first
// recordSize bytes are the record, the rest the bytes its pictures lead to.
// Each picture pointer that is not null is pointed at the next bytes of the
// rest, as many as its length claims (zeros where the rest runs out), or at
// one byte where the claim passes what a factory stores. A shorter input is
// handed over as it is. The picture uploader runs.
void FeedPictureReport(corvane::CBaseAlarmFactory& factory, int command, const std::uint8_t* data, std::size_t size,
                       std::size_t recordSize, const std::vector<PictureField>& pictures);

// Builds and delivers what has been reported so far.
void SettleAlarms();

// Starts the notify loop the first time; then waits until every notice
// posted so far has been delivered.
void SettleNotices();

}  // namespace corvane_fuzz
