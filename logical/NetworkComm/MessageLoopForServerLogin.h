#pragma once

#include "libFoundry/MessageLoopWorkThread.h"

namespace corvane {

// The loop on which storage-server logins run, so that their blocking SDK
// calls keep off the GUI thread. The logical layer starts and stops it; the
// one loop is Foundry::CSingleton<CMessageLoopForServerLogin>::Instance().
class CMessageLoopForServerLogin : public Foundry::CMessageLoopWorkThread
{
public:
    CMessageLoopForServerLogin() : CMessageLoopWorkThread("ServerLogin") {}
};

}  // namespace corvane
