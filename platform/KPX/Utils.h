#pragma once

// Pauses the calling thread.
void KPX_Sleep(unsigned int milliseconds);

// Writes printf-style text to stderr as it is; callers end their lines themselves.
void KPX_OutputDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The errno-style code of the calling thread's last failing KPX call (0 when
// none has failed). Each thread keeps its own, so a caller reads it right after
// the failing call without racing other threads.
int KPX_GetLastError();
