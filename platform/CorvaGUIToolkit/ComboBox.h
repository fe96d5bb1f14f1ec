#pragma once

#include <QComboBox>

class QStyleOptionComboBox;

namespace CorvaGUIToolkit {

// A combo box of the toolkit's look whose items may carry a tool tip. A
// chosen text longer than the box is shown cut with an ellipsis.
class CComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit CComboBox(QWidget* parent = nullptr);

    // Appends an item; data goes under Qt::UserRole, a non-empty tool tip under Qt::ToolTipRole.
    void AddItem(const QString& text, const QString& toolTip = QString(), const QVariant& data = QVariant());

    // The text the closed box shows: the chosen one, or the placeholder
    // while none is chosen.
    QString ShownText() const;
    // From now on the box asks for at least the width that shows its chosen
    // text whole, up to mostWidth, and follows the choice.
    void KeepShownTextWhole(int mostWidth);

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool ShowsPlaceholder() const;
    // The chosen text, or the placeholder while none is chosen.
    QString WholeText(const QStyleOptionComboBox& option) const;
    // The box's width at which its chosen text shows whole.
    int WholeTextWidth() const;

    int m_iMostTextWidth = 0;  // 0: the box asks for no room for its text
};

}  // namespace CorvaGUIToolkit
