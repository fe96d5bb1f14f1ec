#pragma once

class QFont;
class QString;
class QWidget;
class QLabel;

namespace CorvaGUIToolkit {

// Widths that forms fix in pixels are minimums: a text that needs more room
// in the installed font gets it, so no caption is cut.

// Pixels the text needs in the widget's own font.
int TextWidth(const QWidget& widget, const QString& text);

// Widens the widget to the text plus margin where its width would cut the
// text; a fixed width stays fixed, only larger. Never narrows. Returns how
// many pixels its (minimum) width grew.
int WidenToText(QWidget& widget, const QString& text, int margin);

// As WidenToText, to the widget's own size hint: what a button needs for its
// text, its icon and the padding its style and style sheet give it.
int WidenToSizeHint(QWidget& widget);

// Shows the text elided to the label's width; the whole text is then the
// tooltip.
void SetElidedText(QLabel& label, const QString& text);

// The text broken into lines of at most width pixels in the font, where the
// language allows a break (inside a word only when the word alone is wider).
// Line breaks already in the text are kept.
QString WrapText(const QFont& font, const QString& text, int width);

}  // namespace CorvaGUIToolkit
