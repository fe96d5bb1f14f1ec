#pragma once

#include <QTextBrowser>

namespace CorvaGUIToolkit {

// A read-only rich-text area of the toolkit's look.
class CTextBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    explicit CTextBrowser(QWidget* parent = nullptr);
};

}  // namespace CorvaGUIToolkit
