#pragma once

#include "logical/Entity/DatabaseSession/GroupSession.h"

namespace corvane {

// The entity database's transaction for one scope, committed on every way
// out. A commit that fails is rolled back and logged by the connection; the
// entity operations, whose single statements report nothing to them either,
// go on with the model as it is in memory.
//
// Code that writes rows while it holds a lock of the tree opens one before
// taking that lock: the connection's lock always comes first, so a thread
// inside a transaction that waits for a tree lock never waits for a thread
// that holds that lock and waits for the connection.
class CEntityTransaction
{
public:
    CEntityTransaction() { GroupSession::Begin(); }
    ~CEntityTransaction() { GroupSession::Commit(); }
    CEntityTransaction(const CEntityTransaction&) = delete;
    CEntityTransaction& operator=(const CEntityTransaction&) = delete;
};

}  // namespace corvane
