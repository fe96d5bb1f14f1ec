#pragma once

#include <QLineEdit>

namespace CorvaGUIToolkit {

// A line edit of the toolkit's look; it hands its text along when editing ends.
class CLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CLineEdit(QWidget* parent = nullptr);

signals:
    void SignalEditingFinished(const QString& text);
};

}  // namespace CorvaGUIToolkit
