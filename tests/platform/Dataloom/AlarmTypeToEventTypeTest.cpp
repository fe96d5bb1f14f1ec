#include "Dataloom/PublicClientController.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "logical/PublicInterface/AlarmType.h"

namespace alarm_type_to_event_type_test {

struct Mapping
{
    const char* what;
    std::int32_t alarmType;
    std::int32_t eventType;
};

TEST(AlarmTypeToEventTypeTest, EachAlarmTypeTakesTheEventOfTheSameMeaning)
{
    const Mapping mappings[] = {
        {"alarm input", 0, 0},
        {"disk full", 1, 20},
        {"video loss", 2, 13},
        {"motion", 3, 11},
        {"disk not formatted", 4, 21},
        {"disk read or write error", 5, 21},
        {"tampering", 6, 10},
        {"video standard mismatch", 7, 25},
        {"illegal access", 8, 24},
        {"video signal exception", 9, 26},
        {"recording exception", 10, 27},
        {"RAID exception", 12, 28},
        {"resolution mismatch", 13, 29},
        {"behaviour analysis", 15, 15},
        {"PoE power", 16, 32},
        {"board pulled out", 300, 300},
        {"board inserted", 301, 300},
        {"temperature above its limit", 302, 302},
        {"temperature below its limit", 303, 302},
        {"video-platform fan", 304, 304},
        {"video-platform sub-system", 305, 305},
        {"video-platform front panel", 308, 308},
        {"storage-server disk", 404, 21},
        {"storage-server temperature", 406, 33},
        {"storage-server fan", 407, 35},
        {"storage-server RAID", 410, 28},
        {"auxiliary PIR", 801, 12},
        {"auxiliary wireless input", 802, 0},
        {"call for help", 803, 0},
        {"line crossing", 901, 100},
        {"intrusion", 904, 101},
        {"face detection", 1001, 104},
        {"defocus", 1101, 103},
        {"scene change", 1102, 105},
        {"region entrance", 1103, 106},
        {"region exiting", 1104, 107},
        {"loitering", 1105, 108},
        {"fast moving", 1106, 110},
        {"parking", 1107, 111},
        {"people gathering", 1108, 109},
        {"unattended baggage", 1109, 112},
        {"object removal", 1110, 113},
        {"audio exception", 1201, 102},
        {"audio sharp fall", 1203, 102},
        {"Contact ID event", 1600, 400},
        {"spare exception", 2100, 31},
        {"rule line crossing", 100001, 100},
        {"rule region exiting", 100003, 107},
        {"rule intrusion", 100004, 101},
        {"rule rapid motion", 100008, 110},
        {"rule people gathering", 100009, 109},
        {"rule object removal", 100014, 113},
        {"face detection alarm", 100102, 104},
        {"device offline", 110000, 36},
        {"access-control device force damage", 200000, 501},
        {"access-control device SD card full", 200008, 509},
        {"access-control device linkage capture", 200049, 510},
        {"access-control zone short circuit", 200500, 1002},
        {"access-control zone resume", 200503, 1005},
        {"access-control alarm input comes in", 200504, 1006},
        {"access-control alarm input recovers", 200505, 1007},
        {"door first open start", 201000, 1501},
        {"door card role error", 201018, 1519},
        {"door waits for remote open", 201023, 1524},
        {"door multiple verification timeout", 201026, 1527},
        {"door bell", 201028, 1529},
        {"card reader forced", 202000, 2501},
        {"card reader fingerprint not found", 202024, 2525},
        {"card reader black list", 202090, 2611},
        {"cloud motion", 205000, 11},
        {"cloud shelter", 205001, 10},
        {"cloud scene change", 205007, 105},
        {"cloud left object", 205009, 112},
        {"cloud taken object", 205010, 113},
        {"cloud high density", 205012, 109},
        {"cloud exit area", 205016, 107},
        {"cloud PIR", 205017, 12},
        {"panel device", 205500, 2613},
        {"panel zone", 206000, 6500},
    };
    const CPublicClientController controller;
    for (const Mapping& m : mappings) {
        EXPECT_EQ(controller.AlarmTypeToEventType(corvane::Alarm::AlarmType(m.alarmType)), m.eventType)
            << m.what << " (" << m.alarmType << ")";
    }
}

TEST(AlarmTypeToEventTypeTest, TypesWithoutLinkageAndTheEdgesOfEachRunHaveNone)
{
    const std::int32_t withoutEvent[] = {
        -1,         -2147483647 - 1,
        11,         14,
        17,         18,
        24,         28,
        299,        309,
        400,        405,
        800,        1002,
        1100,       1204,
        1500,       1601,
        1900,       100000,
        100006,     100015,
        100101,     200009,
        200038,     200506,
        201029,     202025,
        202089,     202091,
        205018,     205499,
        205501,     206001,
        2147483647,
    };
    const CPublicClientController controller;
    for (std::int32_t type : withoutEvent)
        EXPECT_EQ(controller.AlarmTypeToEventType(corvane::Alarm::AlarmType(type)), -1) << type;
}

}  // namespace alarm_type_to_event_type_test
