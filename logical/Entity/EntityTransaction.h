#pragma once

#include "logical/Entity/DatabaseSession/GroupSession.h"

namespace corvane {

// The entity database's transaction for one scope, committed on every way
// out; nothing is rolled back. Code that writes rows while it holds a lock of
// the tree opens one before taking that lock: the connection's lock always
// comes first, so a thread inside a transaction that waits for a tree lock
// never waits for a thread that holds that lock and waits for the connection.
class CEntityTransaction
{
public:
    CEntityTransaction() { GroupSession::Begin(); }
    ~CEntityTransaction() { GroupSession::Commit(); }
    CEntityTransaction(const CEntityTransaction&) = delete;
    CEntityTransaction& operator=(const CEntityTransaction&) = delete;
};

}  // namespace corvane
