#pragma once

#include "logical/Common/BaseDBConn.h"

namespace corvane {

extern const char* const kEntityDBName;

// The resource entities: groups, nodes, views, servers, access-control tables.
class CEntityDBConn : public CBaseDBConn
{
public:
    CEntityDBConn() : CBaseDBConn(kEntityDBName) {}
};

}  // namespace corvane
