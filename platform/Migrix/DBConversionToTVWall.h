#pragma once

#include "Migrix/DBConversion.h"

namespace Migrix {

// The video walls of an earlier resource database, with their screens, into a video-wall database.
class CDBConversionToTVWall : public CDBConversion
{
public:
    bool FromResourceSysToTVWall(const std::string& earlier, const std::string& target);
};

}  // namespace Migrix
