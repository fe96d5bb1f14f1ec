#pragma once

#include <QLineEdit>

namespace CorvaGUIToolkit {

// A line edit of the toolkit's look.
class CLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CLineEdit(QWidget* parent = nullptr);
};

}  // namespace CorvaGUIToolkit
