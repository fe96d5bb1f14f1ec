#pragma once

#include "logical/Common/BaseDBConn.h"

namespace corvane {

extern const char* const kLocalDBName;

// The local records: logs, picture and video file records.
class CLocalDBConn : public CBaseDBConn
{
public:
    CLocalDBConn() : CBaseDBConn(kLocalDBName) {}
};

}  // namespace corvane
