#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "NuvexSDK/PTZRecords.h"

namespace corvane {
class ICamera;
}

// The live-view library's PTZ streams: the commands of a camera's PTZ, and the
// virtual PTZ of a fish-eye camera, carried to the channel of the simulated
// site that the bound camera shows. Every call is journalled in the site as
// "Livecore.PTZ.<operation>" (the fish-eye ones as "Livecore.FishEye.<...>")
// with the channel's GUID first, and takes the outcome a test scripted for
// it. A refused call leaves its code as the last error (Foundry::Error, the
// device SDK's module): 23 for a channel that has no PTZ, the library's
// kErrorNoSource without a camera. GUI thread.
namespace Livecore {

// A fish-eye virtual preset: its index from 0, then the library's own bytes.
struct FishEyePresetInfo
{
    std::uint32_t dwPresetIndex = 0;
    std::uint8_t byRes[12] = {};
};

struct FishEyeCruisePtInfo
{
    FishEyePresetInfo struPreset;
    std::uint8_t byDwell = 0;  // seconds
    std::uint8_t bySpeed = 0;
    std::uint8_t byRes[2] = {};
};

// A route's points end at the first one whose dwell and speed are both 0.
struct FishEyeCruisePathInfo
{
    std::uint32_t dwPathIndex = 0;
    std::vector<FishEyeCruisePtInfo> vecPoints;
};

static_assert(sizeof(FishEyePresetInfo) == 16, "fish-eye preset: 16 bytes");
static_assert(sizeof(FishEyeCruisePtInfo) == 20, "fish-eye route point: 20 bytes");

// The device SDK's code for a function the device does not offer.
constexpr std::int32_t kErrorPTZNotSupported = 23;
// Answers of SetManualDeicingStatus besides 0.
constexpr int kDeicingPowerSupply = 3001;
constexpr int kDeicingFailed = 3003;

// A channel bound by its camera's channel GUID.
class CPTZStreamBase
{
public:
    // Null unbinds.
    void SetStream(corvane::ICamera* camera);
    const std::string& ChannelGUID() const { return m_strChannelGUID; }

protected:
    std::string m_strChannelGUID;
};

class CPTZCtrl : public CPTZStreamBase
{
public:
    // Speed 1 to 7 (-1 for the menu).
    bool Control(unsigned int command, bool stop, int speed);
    bool Control(const std::string& session, unsigned int command, bool stop, int speed);
    bool Control(tagKB3DPTZCONTROL* record, bool stop);
    bool Preset(unsigned int command, unsigned int preset);
    // Command 8 sets the first free preset and gives back its number.
    bool PresetSkylet(unsigned int command, unsigned int& preset);
    bool Track(unsigned int command);
    bool TrackEx(unsigned int command, int pattern);
    bool Cruise(unsigned int command, unsigned char patrol, unsigned char point, unsigned short value);
    // Fills the record's points from route patrol; count is the number of records (1).
    bool GetCruise(NVX_CRUISEPOINT_V50& record, long patrol, int count);
    bool SelZoomIn(NVX_POINT_FRAME* frame);
    bool OneTouchCurise(bool on);
    bool OneTouchLightHouse(bool on);
    bool FocusOnePush();
    bool ResetLens();
    bool ManualTrack(float x1, float y1, float x2, float y2, int type);
    // 0 off, 1 on, other values not available.
    int GetLinkageStatus();
    bool SetLinkageStatus(bool on);
    bool GetManualFaceSnap(bool& on);
    bool SetManualFaceSnap(bool on);
    // 1 heating; -1 when it cannot be read.
    int GetManualDeicingStatus();
    // 0 done; kDeicingPowerSupply or kDeicingFailed when the device refuses,
    // another code when the call fails.
    int SetManualDeicingStatus(bool on);
    // count records, preset i+1 in record i; never more than the caller gave.
    bool GetPresetName(tagNVX_PRESET_NAME* records, int count);
    bool SetPresetName(tagNVX_PRESET_NAME* records, int count);
};

class CPTZCtrlStream : public CPTZCtrl
{
};

class CFishEyePTZCtrlStream : public CPTZStreamBase
{
public:
    bool GetAllPresets(std::vector<FishEyePresetInfo>& presets);
    bool AddPreset(const FishEyePresetInfo& info);
    bool RemovePreset(const FishEyePresetInfo& info);
    bool GetAllCruisePaths(std::vector<FishEyeCruisePathInfo>& paths);
    bool AddPresetToCruise(unsigned int path, unsigned int point, const FishEyePresetInfo& info);
    bool RemovePresetFromCurisePt(unsigned int path, unsigned int point);
    bool SetCruisePtDwell(unsigned int path, unsigned int point, unsigned char seconds);
    bool SetCruisePtSpeed(unsigned int path, unsigned int point, unsigned char speed);
};

}  // namespace Livecore
