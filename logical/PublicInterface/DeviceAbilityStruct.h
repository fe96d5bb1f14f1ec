#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Featrix/AlarmHostAbility.h"
#include "Featrix/ClusterCapability.h"
#include "Featrix/IntercomNoticeVideoAbility.h"
#include "Featrix/VideoIntercomCapAbility.h"

namespace corvane {

// The capability block that ends a maker-device record. Only the
// device-manager plug-ins fill and read it; the client builds it empty,
// copies it whole and lets it go. Runs of plain values keep their widths.
struct DeviceAbilityStruct
{
    struct FirstNested
    {
        std::uint8_t Leading[29] = {};
        std::int32_t First = 1;
        std::uint8_t Middle[32] = {};
        std::int32_t Second = 1;
    };
    struct SecondNested
    {
        std::uint8_t Flag = 0;
        std::int32_t Value = 1;
        std::uint8_t Middle[56] = {};
        std::uint8_t Flags[2] = {};
        std::int64_t Last = 0;
    };
    // What a help-call station offers besides answering; one byte each, 1 offered.
    struct HelpCallNested
    {
        std::uint8_t CallWait = 0;
        std::uint8_t Refuse = 0;
        std::uint8_t ElectricLock = 0;
        std::uint8_t Siren = 0;
        std::uint8_t VolumeIn = 0;
        std::uint8_t VolumeOut = 0;
        std::uint8_t AlarmLamp = 0;
    };
    struct TextNested
    {
        std::uint8_t Flag = 0;
        std::string Texts[4];
        std::int64_t Value = 0;
        std::uint8_t Last = 0;
    };

    Featrix::ClusterCapability Cluster{std::string()};
    Featrix::AlarmHostAbility AlarmHost{std::string()};
    std::int32_t Value3 = 0;
    std::int16_t Value4 = 0;
    std::uint8_t Value5 = 0;
    Featrix::IntercomNoticeVideoAbility IntercomNotice{std::string()};
    Featrix::VideoIntercomCapAbility VideoIntercom{std::string()};
    std::int64_t Value8 = 0;
    std::vector<std::string> Lists[10];
    std::map<std::uint32_t, std::int32_t> Map;
    std::int32_t Value20 = 0;
    std::uint8_t Plain21[16] = {};
    std::string Texts22[2];
    std::uint8_t Plain24[16] = {};
    std::uint8_t Plain25[56] = {};
    FirstNested Nested26;
    std::uint8_t Flags27[3] = {};
    std::int32_t Values30[2] = {};
    std::string Text32;
    SecondNested Nested33;
    std::int32_t Value34 = 0;
    std::int64_t Value35 = 0;
    std::string Text36;
    std::int64_t Value37 = 0;
    std::string Text38;
    std::uint8_t Value39 = 0;
    HelpCallNested HelpCall;
    std::uint8_t Plain40[5] = {};
    std::string Texts41[2];
    std::uint8_t Value43 = 0;
    std::string Texts44[2];
    TextNested Nested46;
    std::uint8_t Value47 = 0;
    std::int32_t Values48[2] = {};
    std::uint8_t Value50 = 0;
    std::uint8_t Value51 = 0;
    std::int32_t Values52[2] = {};
    std::string Text54;
    std::uint8_t Value55 = 0;
};

}  // namespace corvane
