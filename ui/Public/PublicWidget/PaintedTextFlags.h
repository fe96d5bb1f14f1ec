#pragma once

class QString;

namespace Corvane {

// The text flags of the painted controls: word wrap, left alignment and the
// direction of text forced, right to left when text reads so and left to
// right otherwise, whatever the widget's own direction.
int PaintedTextFlags(const QString& text);

}  // namespace Corvane
