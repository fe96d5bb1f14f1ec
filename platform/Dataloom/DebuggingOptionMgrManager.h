#pragma once

namespace Dataloom {

// The data controller's debugging switches. They live in the client
// configuration ("Setup.xml", reached through the toolkit's singleton of
// CClientConfigManager), where a maintainer sets them by hand; each is off
// unless its key says "true". Any thread may ask.
class CDebuggingOptionMgrManager
{
public:
    // Whether the client runs the local upgrade server (key
    // "EnableUpgradeServer"). Off by default: this client starts none, so
    // nothing of it is offered unless a maintainer switches it on.
    static bool IsEnableUpgradeServer();
};

}  // namespace Dataloom
