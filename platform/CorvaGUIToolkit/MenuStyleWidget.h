#pragma once

#include <QFrame>

class QVBoxLayout;

namespace CorvaGUIToolkit {

// A small floating frame drawn like a menu popup, for tips that point at a
// menu entry. It holds one content widget and closes at the next click
// anywhere, as a popup does.
class CMenuStyleWidget : public QFrame
{
    Q_OBJECT

public:
    explicit CMenuStyleWidget(QWidget* parent = nullptr);

    // The content replaces the previous one, which is deleted.
    void SetContentWidget(QWidget* content);
    QWidget* GetContentWidget() const { return m_pContent; }

private:
    QVBoxLayout* m_pLayout = nullptr;
    QWidget* m_pContent = nullptr;
};

}  // namespace CorvaGUIToolkit
