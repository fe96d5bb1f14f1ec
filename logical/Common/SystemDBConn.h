#pragma once

#include "logical/Common/BaseDBConn.h"

namespace corvane {

extern const char* const kSystemDBName;

// The client's configuration, users and permissions.
class CSystemDBConn : public CBaseDBConn
{
public:
    CSystemDBConn() : CBaseDBConn(kSystemDBName, Writer::SystemDatabase) {}
};

}  // namespace corvane
