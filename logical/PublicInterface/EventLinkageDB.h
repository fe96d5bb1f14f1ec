#pragma once

namespace corvane {

// The database of the data directory in which the device plug-ins keep the
// client linkage of their elements' events; the client names it when it
// tells the operator that the file was found damaged and kept aside.
inline constexpr char kEventLinkageDBName[] = "EventLinkage";

}  // namespace corvane
