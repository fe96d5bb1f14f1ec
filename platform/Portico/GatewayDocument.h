#pragma once

// The gateway's side of the configuration documents: reading the query and
// setting documents a client sends, and writing the reply documents of the
// site's hosts. Layout: root "table" with "head", "params" (configCmd) and
// "data" holding one "devparam" per parameter (id, cfgKey, cfgValue,
// optValue, option).

#include <string>

#include "SimulatedSite/AccessControlHosts.h"

namespace Portico::details {

struct GatewayDocument
{
    int command = 0;
    // cfgKey to cfgValue, or to optValue where cfgValue is empty; the
    // attributes of any other element of "data" under their own names.
    simsite::ParamSet params;
};

// False for a document that fails the depth check (Foundry::XmlCheck: not
// well-formed, too deep), or lacks the root "table", its "params" with a
// decimal "configCmd", or its "data".
bool ReadGatewayDocument(const char* text, GatewayDocument& document);
// Strict decimal int: the whole text; false for null.
bool ParseGatewayInt(const char* text, int& value);
std::string WriteGatewayReply(int command, const simsite::ParamSet& params);

}  // namespace Portico::details
