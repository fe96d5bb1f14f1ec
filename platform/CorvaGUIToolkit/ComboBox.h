#pragma once

#include <QComboBox>

namespace CorvaGUIToolkit {

// A combo box of the toolkit's look whose items may carry a tool tip.
class CComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit CComboBox(QWidget* parent = nullptr);

    // Appends an item; data goes under Qt::UserRole, a non-empty tool tip under Qt::ToolTipRole.
    void AddItem(const QString& text, const QString& toolTip = QString(), const QVariant& data = QVariant());
};

}  // namespace CorvaGUIToolkit
