#include "ui/Public/PublicWidget/TreePanelWidth.h"

#include <algorithm>

#include <QAbstractItemModel>
#include <QEvent>
#include <QGridLayout>
#include <QPointer>
#include <QSpacerItem>
#include <QStyle>
#include <QTreeView>

namespace Corvane {

namespace {

// The names' width reaches the panel's layout through a spacer that may
// shrink to nothing: it sets what the panel asks for, never its least width.
class CTreePanelNames : public QObject
{
public:
    CTreePanelNames(QWidget& panel, QGridLayout& layout, QTreeView& tree)
        : QObject(&panel),
          m_panel(panel),
          m_layout(layout),
          m_tree(tree),
          m_iFormWidth(panel.maximumWidth()),
          m_pSpacer(new QSpacerItem(0, 0, QSizePolicy::Preferred, QSizePolicy::Minimum))
    {
        m_layout.addItem(m_pSpacer, m_layout.rowCount(), 0, 1, std::max(1, m_layout.columnCount()));
        // The panel's own cap bounds what it holds: a narrower cap of the
        // form's below it would leave the widened panel empty beside the tree.
        for (QWidget* widget = &m_tree; widget && widget != &m_panel; widget = widget->parentWidget())
            widget->setMaximumWidth(QWIDGETSIZE_MAX);
        m_tree.installEventFilter(this);
        if (QWidget* page = m_panel.parentWidget())
            page->installEventFilter(this);
        connect(&m_tree, &QTreeView::expanded, this, &CTreePanelNames::RefitSoon);
        connect(&m_tree, &QTreeView::collapsed, this, &CTreePanelNames::RefitSoon);
        Refit();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool treeShown = watched == &m_tree && event->type() == QEvent::Show;
        const bool pageResized = watched != &m_tree && event->type() == QEvent::Resize;
        if (treeShown || pageResized)
            Refit();
        return false;
    }

private:
    // Rows arrive in bursts (a group imported, a tree loaded): one fit after them.
    void RefitSoon()
    {
        if (m_bPending)
            return;
        m_bPending = true;
        QMetaObject::invokeMethod(this, &CTreePanelNames::Refit, Qt::QueuedConnection);
    }

    void Refit()
    {
        m_bPending = false;
        FollowModel();
        const int page = m_panel.parentWidget() ? m_panel.parentWidget()->width() / 2 : QWIDGETSIZE_MAX;
        const int wanted = std::max(m_iFormWidth, std::min(NamesWidth(), page));
        if (m_panel.maximumWidth() == wanted)
            return;
        // The cap keeps the tree's own hint, wider than short names need, out.
        m_panel.setMaximumWidth(wanted);
        m_pSpacer->changeSize(wanted - SideMargins(m_panel), 0, QSizePolicy::Preferred, QSizePolicy::Minimum);
        m_layout.invalidate();
    }

    void FollowModel()
    {
        QAbstractItemModel* model = m_tree.model();
        if (model == m_pModel)
            return;
        if (m_pModel)
            disconnect(m_pModel, nullptr, this, nullptr);
        m_pModel = model;
        if (!model)
            return;
        connect(model, &QAbstractItemModel::rowsInserted, this, &CTreePanelNames::RefitSoon);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &CTreePanelNames::RefitSoon);
        connect(model, &QAbstractItemModel::dataChanged, this, &CTreePanelNames::RefitSoon);
        connect(model, &QAbstractItemModel::modelReset, this, &CTreePanelNames::RefitSoon);
        connect(model, &QAbstractItemModel::layoutChanged, this, &CTreePanelNames::RefitSoon);
    }

    // The panel's width that shows the unfolded rows whole beside the scroll
    // bar their number may bring.
    int NamesWidth() const
    {
        const QAbstractItemView& view = m_tree;  // the tree's own hint adds the rows' indentation
        const int scrollBar = m_tree.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &m_tree);
        return view.sizeHintForColumn(0) + 2 * m_tree.frameWidth() + scrollBar + Margins();
    }

    // What the widgets from the tree's up to the panel keep beside it.
    int Margins() const
    {
        int margins = 0;
        for (QWidget* widget = m_tree.parentWidget(); widget; widget = widget->parentWidget()) {
            margins += SideMargins(*widget);
            if (widget == &m_panel)
                break;
        }
        return margins;
    }

    static int SideMargins(const QWidget& widget)
    {
        int margins = widget.contentsMargins().left() + widget.contentsMargins().right();
        if (const QLayout* layout = widget.layout())
            margins += layout->contentsMargins().left() + layout->contentsMargins().right();
        return margins;
    }

    QWidget& m_panel;
    QGridLayout& m_layout;
    QTreeView& m_tree;
    const int m_iFormWidth;
    QSpacerItem* const m_pSpacer;  // owned by the layout
    QPointer<QAbstractItemModel> m_pModel;
    bool m_bPending = false;
};

}  // namespace

void LetTreePanelFitNames(QWidget& panel, QTreeView& tree)
{
    if (auto* layout = qobject_cast<QGridLayout*>(panel.layout()))
        new CTreePanelNames(panel, *layout, tree);
}

}  // namespace Corvane
