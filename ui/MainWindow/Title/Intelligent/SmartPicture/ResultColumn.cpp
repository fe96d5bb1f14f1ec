// The result column of the picture-search pages: the title row's buttons go
// into a layout that lines them up from the right and starts a new line
// when the next button's whole text would not fit.
#include "ui/MainWindow/Title/Intelligent/SmartPicture/ResultColumn.h"

#include <QBoxLayout>
#include <QList>
#include <QWidget>

namespace Corvane {

namespace {

class CWrappingButtonLayout : public QLayout
{
public:
    CWrappingButtonLayout(QWidget* parent, int spacing) : QLayout(parent)
    {
        setContentsMargins(0, 0, 0, 0);
        setSpacing(spacing);
    }
    ~CWrappingButtonLayout() override
    {
        while (QLayoutItem* item = takeAt(0))
            delete item;
    }

    void addItem(QLayoutItem* item) override { m_items.append(item); }
    int count() const override { return m_items.size(); }
    QLayoutItem* itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem* takeAt(int index) override
    {
        return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
    }
    Qt::Orientations expandingDirections() const override { return {}; }
    // The lines the buttons took at the last width they were laid out in
    // set the least height. No height-for-width: the scroll area that holds
    // a page would trade its scroll bar against the lines without end.
    void setGeometry(const QRect& rect) override
    {
        QLayout::setGeometry(rect);
        const int height = Arrange(rect, true);
        if (height != m_iLinesHeight) {
            m_iLinesHeight = height;
            invalidate();
        }
    }
    // The lines follow the width the column gets; they ask for no more.
    QSize sizeHint() const override { return minimumSize(); }
    // The widest button, in as many lines as the last layout took.
    QSize minimumSize() const override
    {
        QSize least;
        for (const QLayoutItem* item : Shown())
            least = least.expandedTo(item->sizeHint());
        return least.expandedTo(QSize(0, m_iLinesHeight));
    }

private:
    QList<QLayoutItem*> Shown() const
    {
        QList<QLayoutItem*> shown;
        for (QLayoutItem* item : m_items) {
            if (!item->isEmpty())
                shown.append(item);
        }
        return shown;
    }

    // Lines of buttons at their size hints, each line against the right edge;
    // places them when asked. Returns the height the lines take.
    int Arrange(const QRect& rect, bool place) const
    {
        const QList<QLayoutItem*> shown = Shown();
        int top = rect.top();
        for (int first = 0; first < shown.size();) {
            int last = first;
            int width = shown[first]->sizeHint().width();
            int height = shown[first]->sizeHint().height();
            while (last + 1 < shown.size() && width + spacing() + shown[last + 1]->sizeHint().width() <= rect.width()) {
                ++last;
                width += spacing() + shown[last]->sizeHint().width();
                height = qMax(height, shown[last]->sizeHint().height());
            }
            if (place)
                PlaceLine(shown.mid(first, last - first + 1), QPoint(rect.right() + 1 - width, top), height);
            top += height + spacing();
            first = last + 1;
        }
        return shown.isEmpty() ? 0 : top - spacing() - rect.top();
    }

    void PlaceLine(const QList<QLayoutItem*>& line, QPoint origin, int height) const
    {
        for (QLayoutItem* item : line) {
            const QSize size = item->sizeHint();
            item->setGeometry(QRect(origin + QPoint(0, (height - size.height()) / 2), size));
            origin.rx() += size.width() + spacing();
        }
    }

    QList<QLayoutItem*> m_items;
    int m_iLinesHeight = 0;
};

void WrapButtons(QBoxLayout* row)
{
    QList<QWidget*> widgets;
    while (QLayoutItem* item = row->takeAt(0)) {
        if (QWidget* widget = item->widget())
            widgets.append(widget);
        delete item;  // the stretch goes with its item
    }
    if (widgets.isEmpty())
        return;
    row->addWidget(widgets.takeFirst(), 0, Qt::AlignTop);
    auto* buttons = new QWidget(row->parentWidget());
    auto* lines = new CWrappingButtonLayout(buttons, row->spacing());
    for (QWidget* button : widgets) {
        // A form's fixed button width is the least it takes, never a cut.
        button->setMaximumWidth(QWIDGETSIZE_MAX);
        lines->addWidget(button);
    }
    row->addWidget(buttons, 1);
}

}  // namespace

void FitResultColumn(QBoxLayout* titleRow, QWidget* resultList)
{
    WrapButtons(titleRow);
    resultList->setMinimumWidth(0);
    // Its cells, sized from the list, set no least size of their own: a list
    // that was wide gives up its width again when the page narrows.
    resultList->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

}  // namespace Corvane
