/* The settings jemalloc reads when the client or a benchmark starts (see
   corvane_use_heap). One arena for every thread: the log search runs each
   fetch on a thread of its own, and a new thread given an arena of its own
   would fault in fresh pages for every search instead of taking the room the
   last one freed. The threads' own caches still keep most allocations off
   the arena's locks. */
const char* malloc_conf = "narenas:1";
