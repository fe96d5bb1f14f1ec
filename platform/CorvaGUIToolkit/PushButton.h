#pragma once

#include <QPushButton>

namespace CorvaGUIToolkit {

// A push button of the toolkit's look (the style sheet styles it by class).
class CPushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CPushButton(QWidget* parent = nullptr);
};

}  // namespace CorvaGUIToolkit
