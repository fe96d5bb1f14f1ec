#pragma once

// The portability runtime: threads, files, addresses and debug output over the
// C++ standard library and POSIX.
#include "KPX/Event.h"
#include "KPX/File.h"
#include "KPX/Mutex.h"
#include "KPX/Network.h"
#include "KPX/Thread.h"
#include "KPX/Utils.h"
