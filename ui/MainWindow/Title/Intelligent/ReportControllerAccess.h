#pragma once

// What the per-camera report controllers answer alike: a result read-out
// that never shows a search still running.

namespace Corvane {

// Resets out, then fills it through read when a searcher exists and no search runs.
template <class Result, class Searcher>
void ReadFinishedResult(Result& out, const Searcher* searcher, bool searching, void (Searcher::*read)(Result&) const)
{
    out = Result{};
    if (searcher != nullptr && !searching)
        (searcher->*read)(out);
}

}  // namespace Corvane
