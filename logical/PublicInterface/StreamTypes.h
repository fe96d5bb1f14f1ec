#pragma once

#include <cstdint>

namespace corvane::Stream {

// Stream settings of a camera. They are stored and exchanged as the device
// codes; the camera node checks their ranges before it stores one.
enum StreamType : std::int32_t
{
};

enum ProtocolType : std::int32_t
{
};

enum RotateType : std::int32_t
{
};

enum PreviewMode : std::int32_t
{
};

enum StreamProtocolType : std::int32_t
{
};

// Video clarity of a cloud-service camera.
enum SkyletVideoClarity : std::int32_t
{
    Smooth = 0,
    Balance = 1,
    HighDefinition = 2,
    SuperDefinition = 3,
};

}  // namespace corvane::Stream
