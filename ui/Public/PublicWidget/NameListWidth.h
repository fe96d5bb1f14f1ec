#pragma once

class QComboBox;

namespace Corvane {

// A list of names without pictures that the operator gives (templates,
// servers, sounds) takes the width its layout can spare instead of the width
// of its longest name: the closed box keeps room for at least leastCharacters
// and tells the chosen name whole in its tool tip; the opened list is as wide
// as its names.
void LetNamesShareTheWidth(QComboBox& combo, int leastCharacters);

}  // namespace Corvane
