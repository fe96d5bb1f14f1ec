#pragma once

#include <cstddef>

// Column widths, in bytes, shared by the element node tables.
namespace corvane::ElementNode {

constexpr std::size_t kNameWidth = 128;
constexpr std::size_t kGUIDWidth = 64;
constexpr std::size_t kPIDWidth = 512;

}  // namespace corvane::ElementNode
