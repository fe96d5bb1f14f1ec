#pragma once

// The playback library's numbering of record files: their kinds, the record
// types of continuous and cloud files, the card (ATM) record types and the
// card information a search can ask for.
namespace Rewindcore {

namespace PlaybackFileKind {
enum Type : int
{
    DVRContinuous = 1,
    Event = 2,
    Picture = 3,
    NASContinuous = 4,
    NVRContinuous = 5,
    // A tag found by a tag search: a moment of a recording with a name.
    Label = 6,
    VCA = 7,
    Skylet = 8,
};
}  // namespace PlaybackFileKind

// What made a recording. Values without a name here (34, 36 to 38, 42, 52)
// are further intelligent detections that devices report as they are.
namespace RecordFileType {
enum Type : int
{
    Schedule = 0,
    Motion = 1,
    Alarm = 2,
    AlarmOrMotion = 3,
    AlarmAndMotion = 4,
    Command = 5,
    Manual = 6,
    Intelligent = 9,
    PIR = 10,
    Wireless = 11,
    Help = 12,
    AllEvent = 13,
    LineCrossing = 15,
    Intrusion = 16,
    RegionEntrance = 17,
    RegionExiting = 18,
    Loitering = 19,
    PeopleGathering = 20,
    Synchronize = 22,
    MoveBack = 23,
    POS = 25,
    All = 255,
};
}  // namespace RecordFileType

// Record types of a card (ATM) recorder's files.
namespace ATMRecordFileType {
enum Type : int
{
    Schedule = 0,
    Motion = 1,
    Approach = 2,
    CashOut = 3,
    CashIn = 4,
    Command = 5,
    Manual = 6,
    Vibration = 7,
    Environment = 8,
    Intelligent = 9,
    PIR = 10,
    Wireless = 11,
    Help = 12,
    AllEvent = 13,
    All = 255,
};
}  // namespace ATMRecordFileType

// Which card information an ATM search matches its text against.
namespace ATMInfoType {
enum Type : int
{
    None = 0,
    CardNumber = 1,
    TradeAmount = 2,
};
}  // namespace ATMInfoType

}  // namespace Rewindcore
