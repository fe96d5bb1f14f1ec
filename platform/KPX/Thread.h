#pragma once

#include <cstddef>

// Threads by handle: KPX_Thread_Create starts entry(argument) on a thread of
// its own; KPX_Thread_Wait blocks until it has returned and frees the handle.
// Every thread made must be waited for once.
struct KPX_ThreadObject;
using KPX_HTHREAD = KPX_ThreadObject*;
using KPX_ThreadEntry = unsigned int (*)(void* argument);

// stackSize 0 takes the system's default. Null when no thread could be
// made (KPX_GetLastError tells why).
KPX_HTHREAD KPX_Thread_Create(KPX_ThreadEntry entry, void* argument, std::size_t stackSize);
// 0 once the thread has ended, -1 for a null handle or a failed join.
int KPX_Thread_Wait(KPX_HTHREAD thread);
