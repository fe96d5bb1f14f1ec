#pragma once

#include <cstdint>

class QByteArray;

// The space heat picture a heat-map camera hands out with a report: its
// frame at the period's start with warm patches where people stayed, the
// patches placed from the seed. Same channel and seed, same bytes.
namespace simsite {

class CSite;
struct ChannelRef;

// A JPEG file; empty when the site has no such camera.
QByteArray HeatMapPicture(const CSite& site, const ChannelRef& channel, std::int64_t seed);

}  // namespace simsite
