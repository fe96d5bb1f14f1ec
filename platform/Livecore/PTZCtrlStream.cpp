#include "Livecore/PTZCtrlStream.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "Livecore/CameraChannel.h"
#include "Livecore/Livecore.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Error.h"
#include "logical/PublicInterface/ICamera.h"

namespace Livecore {

namespace {

constexpr std::int32_t kPtzDone = 0;
constexpr int kMenuPreset = 95;
constexpr int kFirstDirection = 21;
constexpr int kLastDirection = 28;

// 0 when the channel took the change, else the code it refused it with.
using PtzChange = std::function<std::int32_t(simsite::PTZChannelInfo&, std::int64_t nowMs)>;

void SetPtzError(std::int32_t code)
{
    Foundry::Error::SetLastError({kErrorModuleSDK, code});
}

std::string PtzText(int value)
{
    return std::to_string(value);
}

// Journals the call, takes its scripted outcome and applies the change to the
// bound channel; the code the call ends with (0 done), also left as the last
// error.
std::int32_t AskPtzCode(const std::string& guid, const std::string& function, std::vector<std::string> arguments,
                     const PtzChange& change)
{
    if (guid.empty()) {
        SetPtzError(kErrorNoSource);
        return kErrorNoSource;
    }
    simsite::CSite& site = *simsite::CSite::Instance();
    arguments.insert(arguments.begin(), guid);
    const simsite::Outcome outcome = site.Call(function, std::move(arguments));
    std::int32_t code = outcome.succeed ? kErrorPTZNotSupported : std::int32_t(outcome.errorCode);
    const std::optional<simsite::ElementView> element = outcome.succeed ? site.FindElement(guid) : std::nullopt;
    if (outcome.succeed && !element)
        code = kErrorUnknownChannel;
    if (element) {
        const std::int64_t now = site.Media().NowMs();
        const simsite::PTZUpdate update =
            site.PTZ().Update({element->device.guid, element->element.number},
                              [&](simsite::PTZChannelInfo& info) { code = change(info, now); });
        if (update == simsite::PTZUpdate::NotKept)
            code = simsite::kStateNotKept;
    }
    if (code != kPtzDone)
        SetPtzError(code);
    return code;
}

bool AskPtz(const std::string& guid, const std::string& function, std::vector<std::string> arguments,
         const PtzChange& change)
{
    return AskPtzCode(guid, "Livecore.PTZ." + function, std::move(arguments), change) == kPtzDone;
}

bool AskFishEye(const std::string& guid, const std::string& function, std::vector<std::string> arguments,
                const std::function<std::int32_t(simsite::PTZChannelInfo&)>& change)
{
    return AskPtzCode(guid, "Livecore.FishEye." + function, std::move(arguments),
                   [&](simsite::PTZChannelInfo& info, std::int64_t) {
                       return info.fishEye ? change(info) : kErrorPTZNotSupported;
                   }) == kPtzDone;
}

// The running command ends: the channel keeps where it got to.
void HaltPtz(simsite::PTZChannelInfo& info, std::int64_t now)
{
    info.position = simsite::PositionAt(info, now);
    info.runningCommand = 0;
    info.runningSpeed = 0;
}

bool IsMoving(unsigned int command)
{
    return (command >= 11 && command <= 16) || (command >= kFirstDirection && command <= kLastDirection);
}

std::int32_t ApplyControl(simsite::PTZChannelInfo& info, std::int64_t now, unsigned int command, bool stop,
                          int speed)
{
    switch (command) {
        case 2:
            info.light = !stop;
            return kPtzDone;
        case 3:
            info.wiper = !stop;
            return kPtzDone;
        case 29:
            info.autoScan = !stop;
            return kPtzDone;
        case 56:
            info.menuOpen = !stop;
            return kPtzDone;
        default:
            break;
    }
    if (!IsMoving(command))
        return kErrorBadArgument;
    HaltPtz(info, now);
    if (!stop) {
        info.runningCommand = int(command);
        info.runningSpeed = std::clamp(speed, 1, 7);
        info.runningSinceMs = now;
    }
    return kPtzDone;
}

bool ValidPreset(const simsite::PTZChannelInfo& info, unsigned int preset)
{
    return preset >= 1 && preset <= unsigned(info.presetLimit);
}

std::int32_t ApplyPreset(simsite::PTZChannelInfo& info, std::int64_t now, unsigned int command, unsigned int preset)
{
    if (command == 39 && preset == unsigned(kMenuPreset)) {
        info.menuOpen = true;
        return kPtzDone;
    }
    if (!ValidPreset(info, preset))
        return kErrorBadArgument;
    switch (command) {
        case 8:
            HaltPtz(info, now);
            info.presets[int(preset)] = info.position;
            return kPtzDone;
        case 9:
            info.presets.erase(int(preset));
            return kPtzDone;
        case 39: {
            HaltPtz(info, now);
            const auto found = info.presets.find(int(preset));
            if (found != info.presets.end())
                info.position = found->second;
            return kPtzDone;
        }
        default:
            return kErrorBadArgument;
    }
}

std::int32_t ApplyPattern(simsite::PTZChannelInfo& info, unsigned int command, int pattern)
{
    switch (command) {
        case 34:
            if (pattern < 1 || pattern > simsite::kPatternLimit)
                return kErrorBadArgument;
            info.recordingPattern = pattern;
            return kPtzDone;
        case 35:
            if (info.recordingPattern != 0 &&
                std::find(info.patterns.begin(), info.patterns.end(), pattern) == info.patterns.end())
                info.patterns.push_back(pattern);
            info.recordingPattern = 0;
            return kPtzDone;
        case 36:
            info.runningPattern = pattern;
            return kPtzDone;
        case 44:
            info.runningPattern = 0;
            return kPtzDone;
        case 45:
            info.patterns.erase(std::remove(info.patterns.begin(), info.patterns.end(), pattern), info.patterns.end());
            if (info.runningPattern == pattern)
                info.runningPattern = 0;
            return kPtzDone;
        case 46:
            info.patterns.clear();
            info.runningPattern = 0;
            return kPtzDone;
        default:
            return kErrorBadArgument;
    }
}

std::int32_t ApplyCruise(simsite::PTZChannelInfo& info, unsigned int command, int patrol, int point, int value)
{
    const auto route = info.routes.find(patrol);
    if (route == info.routes.end())
        return kErrorBadArgument;
    if (command == 37 || command == 38) {
        info.runningPatrol = command == 37 ? patrol : 0;
        return kPtzDone;
    }
    if (point < 1 || point > simsite::kPatrolPointSlots)
        return kErrorBadArgument;
    simsite::PTZPatrolPoint& slot = route->second.at(std::size_t(point - 1));
    switch (command) {
        case 30:
            if (value > simsite::kPatrolPresetLimit)
                return kErrorBadArgument;
            slot.preset = value;
            return kPtzDone;
        case 31:
            slot.dwell = value;
            return kPtzDone;
        case 32:
            if (value > simsite::kPatrolSpeedLimit)
                return kErrorBadArgument;
            slot.speed = value;
            return kPtzDone;
        case 33:
            slot = simsite::PTZPatrolPoint();
            return kPtzDone;
        case 41:
        case 42:
            return kPtzDone;
        default:
            return kErrorBadArgument;
    }
}

std::vector<std::string> PtzFrameText(const NVX_POINT_FRAME& frame)
{
    return {PtzText(frame.xTop), PtzText(frame.yTop), PtzText(frame.xBottom), PtzText(frame.yBottom)};
}

FishEyePresetInfo ToFishEyeInfo(const simsite::FishEyePreset& preset)
{
    FishEyePresetInfo info;
    info.dwPresetIndex = std::uint32_t(preset.index);
    std::memcpy(info.byRes, preset.data.data(), sizeof(info.byRes));
    return info;
}

simsite::FishEyePreset FromFishEyeInfo(const FishEyePresetInfo& info)
{
    simsite::FishEyePreset preset;
    preset.index = int(info.dwPresetIndex);
    std::memcpy(preset.data.data(), info.byRes, sizeof(info.byRes));
    return preset;
}

// Sets a field of the route's point, growing the route to hold it; refused
// past the library's routes and points.
std::int32_t SetFishEyeRoutePoint(simsite::PTZChannelInfo& info, unsigned int path, unsigned int point,
                                  const std::function<void(simsite::FishEyeRoutePoint&)>& set)
{
    if (path >= unsigned(simsite::kFishEyeRoutes) || point >= unsigned(simsite::kPatrolPointSlots))
        return kErrorBadArgument;
    std::vector<simsite::FishEyeRoutePoint>& route = info.fishEyeRoutes[int(path)];
    if (route.size() <= point)
        route.resize(point + 1);
    set(route[point]);
    return kPtzDone;
}

}  // namespace

void CPTZStreamBase::SetStream(corvane::ICamera* camera)
{
    m_strChannelGUID = camera ? SiteChannelGUID(*camera) : std::string();
}

bool CPTZCtrl::Control(unsigned int command, bool stop, int speed)
{
    return AskPtz(m_strChannelGUID, "Control", {PtzText(int(command)), PtzText(stop), PtzText(speed)},
               [=](simsite::PTZChannelInfo& info, std::int64_t now) {
                   return ApplyControl(info, now, command, stop, speed);
               });
}

bool CPTZCtrl::Control(const std::string& session, unsigned int command, bool stop, int speed)
{
    return AskPtz(m_strChannelGUID, "ControlSkylet", {session, PtzText(int(command)), PtzText(stop), PtzText(speed)},
               [=](simsite::PTZChannelInfo& info, std::int64_t now) {
                   return ApplyControl(info, now, command, stop, speed);
               });
}

bool CPTZCtrl::Control(tagKB3DPTZCONTROL* record, bool stop)
{
    if (!record) {
        SetPtzError(kErrorBadArgument);
        return false;
    }
    return AskPtz(m_strChannelGUID, "Control3D", {PtzText(record->iCommand), PtzText(stop)},
               [](simsite::PTZChannelInfo&, std::int64_t) { return kPtzDone; });
}

bool CPTZCtrl::Preset(unsigned int command, unsigned int preset)
{
    return AskPtz(m_strChannelGUID, "Preset", {PtzText(int(command)), PtzText(int(preset))},
               [=](simsite::PTZChannelInfo& info, std::int64_t now) {
                   return ApplyPreset(info, now, command, preset);
               });
}

bool CPTZCtrl::PresetSkylet(unsigned int command, unsigned int& preset)
{
    unsigned int number = preset;
    const bool done = AskPtz(m_strChannelGUID, "PresetSkylet", {PtzText(int(command)), PtzText(int(preset))},
                          [&](simsite::PTZChannelInfo& info, std::int64_t now) -> std::int32_t {
                              if (command == 8 && number == 0) {
                                  number = 1;
                                  while (info.presets.count(int(number)))
                                      ++number;
                                  if (!ValidPreset(info, number))
                                      return kErrorBadArgument;
                              }
                              return ApplyPreset(info, now, command, number);
                          });
    if (done)
        preset = number;
    return done;
}

bool CPTZCtrl::Track(unsigned int command)
{
    return AskPtz(m_strChannelGUID, "Track", {PtzText(int(command))},
               [=](simsite::PTZChannelInfo& info, std::int64_t) { return ApplyPattern(info, command, 1); });
}

bool CPTZCtrl::TrackEx(unsigned int command, int pattern)
{
    return AskPtz(m_strChannelGUID, "TrackEx", {PtzText(int(command)), PtzText(pattern)},
               [=](simsite::PTZChannelInfo& info, std::int64_t) { return ApplyPattern(info, command, pattern); });
}

bool CPTZCtrl::Cruise(unsigned int command, unsigned char patrol, unsigned char point, unsigned short value)
{
    return AskPtz(m_strChannelGUID, "Cruise", {PtzText(int(command)), PtzText(patrol), PtzText(point), PtzText(value)},
               [=](simsite::PTZChannelInfo& info, std::int64_t) {
                   return ApplyCruise(info, command, patrol, point, value);
               });
}

bool CPTZCtrl::GetCruise(NVX_CRUISEPOINT_V50& record, long patrol, int count)
{
    return AskPtz(m_strChannelGUID, "GetCruise", {PtzText(int(patrol)), PtzText(count)},
               [&](simsite::PTZChannelInfo& info, std::int64_t) -> std::int32_t {
                   const auto route = info.routes.find(int(patrol));
                   if (count < 1 || route == info.routes.end())
                       return kErrorBadArgument;
                   const std::size_t points = std::min<std::size_t>(route->second.size(), NVX_MAX_CRUISE_POINTS);
                   for (std::size_t k = 0; k < points; ++k) {
                       const simsite::PTZPatrolPoint& slot = route->second[k];
                       NVX_CRUISEPOINT_PARAM& out = record.struCruisePoint[k];
                       out.wPresetNo = std::uint16_t(slot.preset == 256 ? 0 : slot.preset);
                       out.byPreset256 = slot.preset == 256 ? 1 : 0;
                       out.wDwell = std::uint16_t(slot.dwell);
                       out.bySpeed = std::uint8_t(slot.speed);
                   }
                   return kPtzDone;
               });
}

bool CPTZCtrl::SelZoomIn(NVX_POINT_FRAME* frame)
{
    if (!frame) {
        SetPtzError(kErrorBadArgument);
        return false;
    }
    const NVX_POINT_FRAME box = *frame;
    return AskPtz(m_strChannelGUID, "SelZoomIn", PtzFrameText(box), [box](simsite::PTZChannelInfo& info, std::int64_t now) {
        HaltPtz(info, now);
        const int width = std::max(1, std::abs(box.xBottom - box.xTop));
        // A frame drawn from right to left zooms out.
        const double factor = 255.0 / width;
        info.position.zoom = std::clamp(box.xBottom >= box.xTop ? info.position.zoom * factor
                                                                : info.position.zoom / factor,
                                        1.0, 32.0);
        return kPtzDone;
    });
}

bool CPTZCtrl::OneTouchCurise(bool on)
{
    return AskPtz(m_strChannelGUID, "OneTouchCurise", {PtzText(on)},
               [](simsite::PTZChannelInfo&, std::int64_t) { return kPtzDone; });
}

bool CPTZCtrl::OneTouchLightHouse(bool on)
{
    return AskPtz(m_strChannelGUID, "OneTouchLightHouse", {PtzText(on)},
               [](simsite::PTZChannelInfo&, std::int64_t) { return kPtzDone; });
}

bool CPTZCtrl::FocusOnePush()
{
    return AskPtz(m_strChannelGUID, "FocusOnePush", {}, [](simsite::PTZChannelInfo&, std::int64_t) { return kPtzDone; });
}

bool CPTZCtrl::ResetLens()
{
    return AskPtz(m_strChannelGUID, "ResetLens", {}, [](simsite::PTZChannelInfo& info, std::int64_t now) {
        HaltPtz(info, now);
        info.position.zoom = 1;
        return kPtzDone;
    });
}

bool CPTZCtrl::ManualTrack(float x1, float y1, float x2, float y2, int type)
{
    return AskPtz(m_strChannelGUID, "ManualTrack",
               {std::to_string(x1), std::to_string(y1), std::to_string(x2), std::to_string(y2), PtzText(type)},
               [](simsite::PTZChannelInfo&, std::int64_t) { return kPtzDone; });
}

int CPTZCtrl::GetLinkageStatus()
{
    int status = -1;
    AskPtz(m_strChannelGUID, "GetLinkageStatus", {}, [&](simsite::PTZChannelInfo& info, std::int64_t) {
        status = info.linkage;
        return kPtzDone;
    });
    return status;
}

bool CPTZCtrl::SetLinkageStatus(bool on)
{
    return AskPtz(m_strChannelGUID, "SetLinkageStatus", {PtzText(on)}, [on](simsite::PTZChannelInfo& info, std::int64_t) {
        info.linkage = on ? 1 : 0;
        return kPtzDone;
    });
}

bool CPTZCtrl::GetManualFaceSnap(bool& on)
{
    return AskPtz(m_strChannelGUID, "GetManualFaceSnap", {}, [&](simsite::PTZChannelInfo& info, std::int64_t) {
        on = info.faceSnap;
        return kPtzDone;
    });
}

bool CPTZCtrl::SetManualFaceSnap(bool on)
{
    return AskPtz(m_strChannelGUID, "SetManualFaceSnap", {PtzText(on)}, [on](simsite::PTZChannelInfo& info, std::int64_t) {
        info.faceSnap = on;
        return kPtzDone;
    });
}

int CPTZCtrl::GetManualDeicingStatus()
{
    int status = -1;
    AskPtz(m_strChannelGUID, "GetManualDeicingStatus", {}, [&](simsite::PTZChannelInfo& info, std::int64_t) {
        status = info.deicing;
        return kPtzDone;
    });
    return status;
}

int CPTZCtrl::SetManualDeicingStatus(bool on)
{
    return AskPtzCode(m_strChannelGUID, "Livecore.PTZ.SetManualDeicingStatus", {PtzText(on)},
                   [on](simsite::PTZChannelInfo& info, std::int64_t) -> std::int32_t {
                       if (on && info.deicingRefusal != 0)
                           return info.deicingRefusal;
                       info.deicing = on ? 1 : 0;
                       return kPtzDone;
                   });
}

bool CPTZCtrl::GetPresetName(tagNVX_PRESET_NAME* records, int count)
{
    if (!records || count < 1) {
        SetPtzError(kErrorBadArgument);
        return false;
    }
    return AskPtz(m_strChannelGUID, "GetPresetName", {PtzText(count)},
               [=](simsite::PTZChannelInfo& info, std::int64_t) -> std::int32_t {
                   for (int i = 0; i < count; ++i) {
                       tagNVX_PRESET_NAME& record = records[i];
                       record.wPresetNum = std::uint16_t(i + 1);
                       std::memset(record.byName, 0, sizeof(record.byName));
                       const auto name = info.presetNames.find(i + 1);
                       if (name != info.presetNames.end())
                           std::memcpy(record.byName, name->second.data(),
                                       std::min(name->second.size(), sizeof(record.byName)));
                   }
                   return kPtzDone;
               });
}

bool CPTZCtrl::SetPresetName(tagNVX_PRESET_NAME* records, int count)
{
    if (!records || count < 1) {
        SetPtzError(kErrorBadArgument);
        return false;
    }
    return AskPtz(m_strChannelGUID, "SetPresetName", {PtzText(records[0].wPresetNum), PtzText(count)},
               [=](simsite::PTZChannelInfo& info, std::int64_t) -> std::int32_t {
                   for (int i = 0; i < count; ++i) {
                       const tagNVX_PRESET_NAME& record = records[i];
                       if (!ValidPreset(info, record.wPresetNum))
                           return kErrorBadArgument;
                       const char* end =
                           static_cast<const char*>(std::memchr(record.byName, 0, sizeof(record.byName)));
                       const std::size_t length = end ? std::size_t(end - record.byName) : sizeof(record.byName);
                       info.presetNames[record.wPresetNum] = std::string(record.byName, length);
                   }
                   return kPtzDone;
               });
}

bool CFishEyePTZCtrlStream::GetAllPresets(std::vector<FishEyePresetInfo>& presets)
{
    std::vector<FishEyePresetInfo> found;
    const bool done = AskFishEye(m_strChannelGUID, "GetAllPresets", {}, [&](simsite::PTZChannelInfo& info) {
        for (const simsite::FishEyePreset& preset : info.fishEyePresets)
            found.push_back(ToFishEyeInfo(preset));
        return kPtzDone;
    });
    if (done)
        presets = std::move(found);
    return done;
}

bool CFishEyePTZCtrlStream::AddPreset(const FishEyePresetInfo& info)
{
    const simsite::FishEyePreset preset = FromFishEyeInfo(info);
    return AskFishEye(m_strChannelGUID, "AddPreset", {PtzText(preset.index)},
                      [&](simsite::PTZChannelInfo& channel) -> std::int32_t {
        if (info.dwPresetIndex > unsigned(simsite::kFishEyePresetLimit))
            return kErrorBadArgument;
        auto same = std::find_if(channel.fishEyePresets.begin(), channel.fishEyePresets.end(),
                                 [&](const simsite::FishEyePreset& kept) { return kept.index == preset.index; });
        if (same != channel.fishEyePresets.end())
            *same = preset;
        else
            channel.fishEyePresets.push_back(preset);
        return kPtzDone;
    });
}

bool CFishEyePTZCtrlStream::RemovePreset(const FishEyePresetInfo& info)
{
    const int index = int(info.dwPresetIndex);
    return AskFishEye(m_strChannelGUID, "RemovePreset", {PtzText(index)},
                      [&](simsite::PTZChannelInfo& channel) -> std::int32_t {
                          auto& presets = channel.fishEyePresets;
                          const auto kept =
                              std::find_if(presets.begin(), presets.end(),
                                           [&](const simsite::FishEyePreset& preset) { return preset.index == index; });
                          if (kept == presets.end())
                              return kErrorBadArgument;
                          presets.erase(kept);
                          return kPtzDone;
                      });
}

bool CFishEyePTZCtrlStream::GetAllCruisePaths(std::vector<FishEyeCruisePathInfo>& paths)
{
    std::vector<FishEyeCruisePathInfo> found;
    const bool done = AskFishEye(m_strChannelGUID, "GetAllCruisePaths", {}, [&](simsite::PTZChannelInfo& info) {
        for (const auto& [index, points] : info.fishEyeRoutes) {
            FishEyeCruisePathInfo path;
            path.dwPathIndex = std::uint32_t(index);
            for (const simsite::FishEyeRoutePoint& point : points) {
                FishEyeCruisePtInfo out;
                out.struPreset = ToFishEyeInfo(point.preset);
                out.byDwell = std::uint8_t(point.dwell);
                out.bySpeed = std::uint8_t(point.speed);
                path.vecPoints.push_back(out);
            }
            found.push_back(std::move(path));
        }
        return kPtzDone;
    });
    if (done)
        paths = std::move(found);
    return done;
}

bool CFishEyePTZCtrlStream::AddPresetToCruise(unsigned int path, unsigned int point, const FishEyePresetInfo& info)
{
    const simsite::FishEyePreset preset = FromFishEyeInfo(info);
    return AskFishEye(m_strChannelGUID, "AddPresetToCruise", {PtzText(int(path)), PtzText(int(point)), PtzText(preset.index)},
                      [&](simsite::PTZChannelInfo& channel) {
                          return SetFishEyeRoutePoint(channel, path, point,
                                                      [&](simsite::FishEyeRoutePoint& kept) { kept.preset = preset; });
                      });
}

bool CFishEyePTZCtrlStream::RemovePresetFromCurisePt(unsigned int path, unsigned int point)
{
    return AskFishEye(m_strChannelGUID, "RemovePresetFromCurisePt", {PtzText(int(path)), PtzText(int(point))},
                      [&](simsite::PTZChannelInfo& channel) -> std::int32_t {
                          auto route = channel.fishEyeRoutes.find(int(path));
                          if (route == channel.fishEyeRoutes.end() || route->second.size() <= point)
                              return kErrorBadArgument;
                          route->second.erase(route->second.begin() + std::ptrdiff_t(point));
                          return kPtzDone;
                      });
}

bool CFishEyePTZCtrlStream::SetCruisePtDwell(unsigned int path, unsigned int point, unsigned char seconds)
{
    return AskFishEye(m_strChannelGUID, "SetCruisePtDwell", {PtzText(int(path)), PtzText(int(point)), PtzText(seconds)},
                      [&](simsite::PTZChannelInfo& channel) {
                          return SetFishEyeRoutePoint(channel, path, point,
                                                      [&](simsite::FishEyeRoutePoint& kept) { kept.dwell = seconds; });
                      });
}

bool CFishEyePTZCtrlStream::SetCruisePtSpeed(unsigned int path, unsigned int point, unsigned char speed)
{
    return AskFishEye(m_strChannelGUID, "SetCruisePtSpeed", {PtzText(int(path)), PtzText(int(point)), PtzText(speed)},
                      [&](simsite::PTZChannelInfo& channel) {
                          return SetFishEyeRoutePoint(channel, path, point,
                                                      [&](simsite::FishEyeRoutePoint& kept) { kept.speed = speed; });
                      });
}

}  // namespace Livecore
