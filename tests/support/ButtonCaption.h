#pragma once

#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace corvane::test {

// Whether the button's caption fits inside what its style and style sheet
// leave of it for the caption.
inline bool ShowsCaptionWhole(const QPushButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect contents = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    return contents.width() >= button.fontMetrics().horizontalAdvance(button.text());
}

}  // namespace corvane::test
