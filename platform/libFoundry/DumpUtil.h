#pragma once

#include <string>

// Crash dumps: on a fatal signal the process writes its version and a
// backtrace to a file in the log directory, then dies of the same signal.
namespace Foundry::DumpUtil {

// Where dumps go and the version they name. Takes effect at the next
// SetDumpParam; until then no handler is installed.
void SetDumpTarget(const std::string& directory, const std::string& version);

// Installs the fatal-signal handler (once) for the target set before. With
// the heap, a dump also lists the process's memory map (heap, stacks,
// libraries), so that the addresses of the backtrace can be placed. False,
// logged, when there is no target or its directory cannot be made.
bool SetDumpParam(bool withHeap);

// The file the next dump is written to; empty before SetDumpParam succeeded.
std::string GetDumpPath();

}  // namespace Foundry::DumpUtil
