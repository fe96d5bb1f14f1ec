#pragma once

namespace Corvane {

// A page's tree panel keeps its form's width, or its share of the page's,
// where the window has room; where room is short it gives way down to this
// width (its long names are cut), so that the work panels beside it stand
// whole.
constexpr int kLeastTreePanelWidth = 140;

}  // namespace Corvane
