#pragma once

#include <functional>

// The threads the site paints its pictures on besides its callers' (the
// scene painters, the picture server) draw text, which needs the GUI
// application's fonts. They start only here, while a GUI application runs
// whose end has not begun; at that application's end, the start of its
// object's destruction and before anything of it is torn down, each is
// stopped and joined, and starts are refused from then on. Any thread.
namespace simsite {

using StopPaintingThread = void (*)();

// Runs start, which starts painting threads, under the lock the end takes,
// and has the application's end run stop, which stops and joins them (once,
// however often it is given). False, start not run, without a GUI
// application or once its end has begun.
bool StartPaintingThread(StopPaintingThread stop, const std::function<void()>& start);

// The application's end: refuses later starts, then runs every stop given.
// The application object runs it as it goes; a process may run it earlier.
void EndPaintingThreads();

}  // namespace simsite
