#pragma once

#include "Migrix/DBConversion.h"

namespace Migrix {

// The decoders of an earlier database into a decoding-device database.
class CDBConversionToDecodeDevice : public CDBConversion
{
public:
    // fromNetSys: the earlier database is a system database, whose decoders
    // are its devices of type 1 (up to 1.0.3.0); else a resource database.
    bool FromNetSysToDecodeDevice(const std::string& earlier, const std::string& target, bool fromNetSys);
};

}  // namespace Migrix
