#pragma once

#include <QTextEdit>

namespace CorvaGUIToolkit {

// A rich-text editor of the toolkit's look (the style sheet styles it by class).
class CTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit CTextEdit(QWidget* parent = nullptr);
};

}  // namespace CorvaGUIToolkit
