#pragma once

// Events by handle: a thread waits, with a time-out, until another sets the
// event. The wait that sees it set clears it again (auto-reset).
struct KPX_EventObject;
using KPX_HEVENT = KPX_EventObject*;

// Results of KPX_WaitForSingleObject.
constexpr int KPX_WAIT_OBJECT_0 = 0;   // the event was set
constexpr int KPX_WAIT_TIMEOUT = 258;  // the time ran out first
constexpr int KPX_WAIT_FAILED = -1;    // no event (KPX_GetLastError tells)
constexpr unsigned int KPX_INFINITE = 0xFFFFFFFFu;

// The flag is the library's (callers pass 0); every flag makes an auto-reset event.
KPX_HEVENT KPX_CreateEvent(int flag);
// 0 on success, -1 for a null handle.
int KPX_SetEvent(KPX_HEVENT event);
// Frees the event; no thread may be waiting on it.
int KPX_CloseEvent(KPX_HEVENT event);
int KPX_WaitForSingleObject(KPX_HEVENT event, unsigned int timeoutMs);
