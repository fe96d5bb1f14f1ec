#pragma once

#include "CorvaGUIToolkit/LineEdit.h"

namespace CorvaGUIToolkit {

// A line edit that shows bullets for what is typed; Qt then refuses copying,
// cutting and dragging its text out.
class CPasswordLineEdit : public CLineEdit
{
    Q_OBJECT

public:
    explicit CPasswordLineEdit(QWidget* parent = nullptr);
};

}  // namespace CorvaGUIToolkit
