#pragma once

#include <cstddef>
#include <cstdint>

// The output record of the SDK's XML configuration calls: the buffer the
// answer lands in and how much of it the device filled.
struct tagNVX_XML_CONFIG_OUTPUT
{
    std::uint32_t dwSize;
    std::uint8_t byRes1[4];
    void* lpOutBuffer;
    std::uint32_t dwOutBufferSize;
    std::uint32_t dwReturnedXMLSize;
    void* lpStatusBuffer;
    std::uint32_t dwStatusSize;
    std::uint8_t byRes2[36];
};
using NVX_XML_CONFIG_OUTPUT = tagNVX_XML_CONFIG_OUTPUT;

static_assert(sizeof(NVX_XML_CONFIG_OUTPUT) == 72 && offsetof(NVX_XML_CONFIG_OUTPUT, lpOutBuffer) == 8 &&
                  offsetof(NVX_XML_CONFIG_OUTPUT, dwReturnedXMLSize) == 20,
              "XML configuration output: 72 bytes");
