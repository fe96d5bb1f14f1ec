#pragma once

#include <QLabel>

// The message laid over a play window's video (a failed or stopped
// connection, for instance), centred: one line when it fits, else broken over
// the lines the label holds, the last cut with an ellipsis when the message
// is longer still; the whole text in the tool tip. It covers its parent less
// a margin; the host decides when it shows and re-fits it on every resize.
// Colours and font come from the application's style.
class CLiveViewEventTip : public QLabel
{
    Q_OBJECT

public:
    // A child of parent, hidden. A negative margin counts as 0.
    CLiveViewEventTip(int margin, QWidget* parent);

    // Takes a new message and re-fits the label; does not show it. An empty
    // text only forgets the message: the old one stays on screen until the
    // next AdjustGeometry, which then hides the label.
    void SetInfo(const QString& text);
    // Forgets the message, its tool tip and what is shown, and hides the label.
    void ClearInfo();
    // Covers the parent less the margin and fits the message to the new size.
    void AdjustGeometry();

private:
    int m_iMargin;
    QString m_strInfo;
};
