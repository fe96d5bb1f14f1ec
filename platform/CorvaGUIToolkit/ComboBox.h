#pragma once

#include <QComboBox>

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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool ShowsPlaceholder() const;
};

}  // namespace CorvaGUIToolkit
