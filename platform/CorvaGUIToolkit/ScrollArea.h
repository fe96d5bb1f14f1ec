#pragma once

#include <QScrollArea>

namespace CorvaGUIToolkit {

// A scroll area of the toolkit's look: no frame of its own, and its viewport
// lets the page behind it show through.
class CScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit CScrollArea(QWidget* parent = nullptr);
};

}  // namespace CorvaGUIToolkit
