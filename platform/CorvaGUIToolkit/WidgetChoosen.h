#pragma once

#include <QList>
#include <QWidget>

class QHBoxLayout;
class QToolButton;

namespace CorvaGUIToolkit {

// A strip of small widgets, side by side; when they do not all fit, arrow
// buttons at both ends scroll the strip one widget at a time.
class CWidgetChoosen : public QWidget
{
    Q_OBJECT

public:
    explicit CWidgetChoosen(QWidget* parent = nullptr);

    // The strip takes the widget and shows it after the others.
    void AddWidget(QWidget* widget);
    QList<QWidget*> Widgets() const { return m_listWidgets; }
    // The first widget shown.
    int FirstShown() const { return m_iFirst; }

public slots:
    void ScrollLeft();
    void ScrollRight();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Shows the widgets from m_iFirst on that fit, and the arrows when needed.
    void Arrange();

    QToolButton* m_pLeft = nullptr;
    QToolButton* m_pRight = nullptr;
    QHBoxLayout* m_pRow = nullptr;
    QList<QWidget*> m_listWidgets;
    int m_iFirst = 0;
};

}  // namespace CorvaGUIToolkit
