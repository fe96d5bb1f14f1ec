#pragma once

#include <string>

#include "libFoundry/IdentifyUtil.h"

namespace corvane {

// The identification settings as exchanged in an identification file: the
// file's version and the settings record. A fresh one is empty and all zero.
struct IdentifyData
{
    std::string version;
    tagRegCfgInfo info{};
};

}  // namespace corvane
