#pragma once

#include "CorvaGUIToolkit/Label.h"

namespace Corvane {

// A picture choice: a one-pixel frame, light while the label is selected or
// under the mouse and grey otherwise, around the label's own content; the
// cursor becomes a pointing hand over it.
class CPicLabel : public CorvaGUIToolkit::CLabel
{
    Q_OBJECT

public:
    explicit CPicLabel(QWidget* parent = nullptr);

    // Stored only; the page repaints when it needs to.
    void SetSelect(bool bSelect);
    bool IsSelected() const { return m_bSelected; }

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void OnMouseEnter();
    void OnMouseLeave();

private:
    bool m_bSelected = false;
    bool m_bHover = false;
};

}  // namespace Corvane
