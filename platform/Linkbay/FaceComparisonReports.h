#pragma once

#include <cstdint>
#include <optional>

#include "Linkbay/AlarmReports.h"

// Inside the stand-in only: face comparison reports of a channel, with
// pictures the site generates.
namespace lbx::sim {

// The captured face, the library's picture and the scene as JPEG bytes in
// the report: MakeSeededFaceComparisonReport with seed 0.
std::optional<AlarmReport> MakeFaceComparisonReport(const simsite::DeviceInfo& device, int channelNo);

// A face matched with a person of the device's face library (or, for a
// device without one, a person made up from the seed): the similarity, the
// person (name, sex, birth date, ID number, library name) and the captured
// face's age, sex and glasses follow from the device, channel and seed.
std::optional<AlarmReport> MakeSeededFaceComparisonReport(const simsite::DeviceInfo& device, int channelNo,
                                                          std::uint64_t seed);

// A face that matched nobody: the captured face and the scene, no library
// picture or person. MakeStrangerReport is seed 0.
std::optional<AlarmReport> MakeStrangerReport(const simsite::DeviceInfo& device, int channelNo);
std::optional<AlarmReport> MakeSeededStrangerReport(const simsite::DeviceInfo& device, int channelNo,
                                                    std::uint64_t seed);

// The scene and the library's picture as URLs on the device's own address,
// "http://<address>/picture/<scene|library>-<channel>.jpg"; whoever serves
// that address serves the pictures.
std::optional<AlarmReport> MakeFaceComparisonUrlReport(const simsite::DeviceInfo& device, int channelNo);

// The face the channel's picture search holds in the slot the seed names,
// with the scene and, when the face matched a library person, the person's
// picture as URLs of the device's picture server (SiteFrames/DevicePictures.h),
// which the storage server recording the channel holds too. None for a
// channel without face pictures.
std::optional<AlarmReport> MakeSeededFaceComparisonUrlReport(const simsite::DeviceInfo& device, int channelNo,
                                                             std::uint64_t seed);

}  // namespace lbx::sim
