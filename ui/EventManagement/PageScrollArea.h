#pragma once

#include <QScrollArea>

// Holds a page that may be taller than the window: the page keeps its least
// width (the area never scrolls sideways, so it asks for that width and the
// scroll bar's) and scrolls up and down where the window is too short for it.
class CPageScrollArea : public QScrollArea
{
public:
    explicit CPageScrollArea(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    bool viewportEvent(QEvent* event) override;

private:
    int ScrollBarWidth() const;
};
