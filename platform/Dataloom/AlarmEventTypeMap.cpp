#include "Dataloom/AlarmEventTypeMap.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace Dataloom {

namespace {

// A run of alarm types that map to event types. In a rising run the event
// type rises with the alarm type from firstEvent on; otherwise every alarm
// type of the run maps to firstEvent.
struct AlarmEventRun
{
    std::int32_t firstAlarm;
    std::int32_t lastAlarm;
    std::int32_t firstEvent;
    bool rising;
};

// Event types: 0 alarm input; camera events 10 tampering, 11 motion, 12 PIR,
// 13 video loss, 15 behaviour analysis, 100 line crossing, 101 intrusion,
// 102 audio exception, 103 defocus, 104 face detection, 105 scene change,
// 106 region entrance, 107 region exiting, 108 loitering, 109 people
// gathering, 110 fast moving, 111 parking, 112 unattended baggage, 113 object
// removal; device exceptions 20 disk full, 21 disk fault, 24 illegal access,
// 25 video standard mismatch, 26 video signal exception, 27 recording
// exception, 28 array exception, 29 resolution mismatch, 31 spare exception,
// 32 PoE power, 33 temperature, 35 fan, 36 device offline; video-platform
// exceptions 300 hot plug, 302 temperature, 304 fan, 305 sub-system, 306
// illegal access, 307 optical, 308 front panel; 400 alarm-host zone;
// access-control events 501-510 device, 1002-1005 zone, 1006-1007 alarm input,
// 1501-1529 door, 2501-2525 and 2611 card reader; 2613 panel device, 6500
// panel zone. Sorted by alarm type, runs apart.
constexpr std::array<AlarmEventRun, 70> kAlarmEventRuns = {{
    {0, 0, 0, false},               // alarm input
    {1, 1, 20, false},              // disk full
    {2, 2, 13, false},              // video loss
    {3, 3, 11, false},              // motion
    {4, 5, 21, false},              // disk not formatted, disk read or write error
    {6, 6, 10, false},              // tampering
    {7, 7, 25, false},              // video standard mismatch
    {8, 8, 24, false},              // illegal access
    {9, 9, 26, false},              // video signal exception
    {10, 10, 27, false},            // recording exception
    {12, 12, 28, false},            // RAID exception
    {13, 13, 29, false},            // resolution mismatch
    {15, 15, 15, false},            // behaviour analysis
    {16, 16, 32, false},            // PoE power
    {300, 301, 300, false},         // board pulled out, inserted
    {302, 303, 302, false},         // temperature above, below its limit
    {304, 308, 304, true},          // fan, sub-system, illegal access, optical, front panel
    {404, 404, 21, false},          // storage-server disk exception
    {406, 406, 33, false},          // storage-server temperature exception
    {407, 407, 35, false},          // storage-server fan exception
    {410, 410, 28, false},          // storage-server RAID exception
    {801, 801, 12, false},          // PIR of an auxiliary input
    {802, 803, 0, false},           // wireless and call-for-help alarm inputs
    {901, 901, 100, false},         // line crossing
    {904, 904, 101, false},         // intrusion
    {1001, 1001, 104, false},       // face detection
    {1101, 1101, 103, false},       // defocus
    {1102, 1102, 105, false},       // scene change
    {1103, 1105, 106, true},        // region entrance, region exiting, loitering
    {1106, 1106, 110, false},       // fast moving
    {1107, 1107, 111, false},       // parking
    {1108, 1108, 109, false},       // people gathering
    {1109, 1110, 112, true},        // unattended baggage, object removal
    {1201, 1203, 102, false},       // audio exception, sharp rise, sharp fall
    {1600, 1600, 400, false},       // Contact ID event of a zone
    {2100, 2100, 31, false},        // spare exception
    {100001, 100001, 100, false},   // rule: line crossing
    {100002, 100003, 106, true},    // rule: region entrance, region exiting
    {100004, 100004, 101, false},   // rule: intrusion
    {100005, 100005, 108, false},   // rule: loitering
    {100007, 100007, 111, false},   // rule: parking
    {100008, 100008, 110, false},   // rule: fast moving
    {100009, 100009, 109, false},   // rule: people gathering
    {100013, 100014, 112, true},    // rule: unattended baggage, object removal
    {100102, 100102, 104, false},   // face detection
    {110000, 110000, 36, false},    // device offline
    {200000, 200008, 501, true},    // access-control device events
    {200049, 200049, 510, false},   // access-control device: linkage capture
    {200500, 200503, 1002, true},   // access-control zone events
    {200504, 200505, 1006, true},   // access-control alarm input events
    {201000, 201028, 1501, true},   // door events
    {202000, 202024, 2501, true},   // card-reader events
    {202090, 202090, 2611, false},  // card reader: black list
    {205000, 205000, 11, false},    // cloud: motion
    {205001, 205001, 10, false},    // cloud: shelter
    {205002, 205002, 13, false},    // cloud: video loss
    {205003, 205003, 100, false},   // cloud: line detection
    {205004, 205004, 101, false},   // cloud: field detection
    {205005, 205005, 104, false},   // cloud: face detection
    {205006, 205007, 105, false},   // cloud: scene change
    {205008, 205008, 102, false},   // cloud: audio exception
    {205009, 205010, 112, true},    // cloud: left object, taken object
    {205011, 205011, 111, false},   // cloud: parking
    {205012, 205012, 109, false},   // cloud: high density
    {205013, 205013, 108, false},   // cloud: loitering
    {205014, 205014, 110, false},   // cloud: running
    {205015, 205016, 106, true},    // cloud: entering, exiting an area
    {205017, 205017, 12, false},    // cloud: PIR
    {205500, 205500, 2613, false},  // panel device event
    {206000, 206000, 6500, false},  // panel zone event, kept under the zone's lid-open event
}};

constexpr bool AlarmEventRunsAreOrdered()
{
    for (std::size_t i = 0; i < kAlarmEventRuns.size(); ++i) {
        if (kAlarmEventRuns[i].firstAlarm > kAlarmEventRuns[i].lastAlarm)
            return false;
        if (i > 0 && kAlarmEventRuns[i - 1].lastAlarm >= kAlarmEventRuns[i].firstAlarm)
            return false;
    }
    return true;
}
static_assert(AlarmEventRunsAreOrdered(), "the runs are sorted and apart");

std::int32_t EventOfRun(const AlarmEventRun& run, std::int32_t alarmType)
{
    return run.rising ? run.firstEvent + (alarmType - run.firstAlarm) : run.firstEvent;
}

}  // namespace

std::int32_t AlarmEventTypeOf(std::int32_t alarmType)
{
    const auto run = std::upper_bound(kAlarmEventRuns.begin(), kAlarmEventRuns.end(), alarmType,
                                      [](std::int32_t type, const AlarmEventRun& r) { return type < r.firstAlarm; });
    if (run == kAlarmEventRuns.begin())
        return kNoEventType;
    const AlarmEventRun& candidate = *(run - 1);
    return alarmType <= candidate.lastAlarm ? EventOfRun(candidate, alarmType) : kNoEventType;
}

}  // namespace Dataloom
