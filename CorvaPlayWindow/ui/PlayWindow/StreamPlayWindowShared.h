#pragma once

// What the video window's source files share; not for other classes.
#include <cstdint>

#include "logical/Common/Loggers.h"

class CPublicClientController;

namespace stream_play_window {

using corvane::loggers::kPlayWindow;
constexpr std::uint32_t kNoID = 0xFFFFFFFF;

// The client controller while it exists, else null.
CPublicClientController* ClientController();

}  // namespace stream_play_window
