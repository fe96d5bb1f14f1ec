#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace corvane::test {

// Counts the paints a widget is sent.
class CPaintCount : public QObject
{
public:
    explicit CPaintCount(QWidget& widget) { widget.installEventFilter(this); }
    int Paints() const { return m_nPaints; }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_nPaints;
        return false;
    }

private:
    int m_nPaints = 0;
};

}  // namespace corvane::test
