#include "ui/Public/PublicWidget/TreePanelWidth.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGridLayout>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace corvane::test {
namespace tree_panel_width_test {

// A page as the forms build it: a tree panel capped at the form's width, the
// tree inside a box of its own with a cap a little wider, and a work panel
// that takes the rest.
struct Page
{
    QWidget page;
    QWidget* panel = new QWidget(&page);
    QWidget* box = new QWidget(panel);
    QTreeView* tree = new QTreeView(box);
    QStandardItemModel model;

    explicit Page(const QString& name)
    {
        auto* layout = new QGridLayout(&page);
        layout->addWidget(panel, 0, 0);
        layout->addWidget(new QWidget(&page), 0, 1);
        layout->setColumnStretch(1, 1);
        panel->setMinimumWidth(228);
        panel->setMaximumWidth(228);
        (new QGridLayout(panel))->addWidget(box, 0, 0);
        box->setMaximumWidth(250);
        (new QVBoxLayout(box))->addWidget(tree);
        tree->setHeaderHidden(true);
        model.appendRow(new QStandardItem(name));
        tree->setModel(&model);
        Corvane::LetTreePanelFitNames(*panel, *tree);
        page.resize(1400, 600);
        page.show();
        QApplication::processEvents();
    }
};

TEST(TreePanelWidthTest, AWidenedPanelIsFilledByItsTreeAndShowsTheNameWhole)
{
    const Page page(QString(25, QLatin1Char('W')));
    ASSERT_GT(page.panel->layout()->contentsRect().width(), 250) << "the name asks for more than the box's own cap";
    EXPECT_EQ(page.box->width(), page.panel->layout()->contentsRect().width())
        << "the box inside the panel takes its width";
    EXPECT_LE(page.tree->fontMetrics().horizontalAdvance(page.model.item(0)->text()), page.tree->viewport()->width());
}

TEST(TreePanelWidthTest, AShortNameLeavesThePanelAtTheFormsWidth)
{
    const Page page(QStringLiteral("Door"));
    EXPECT_EQ(page.panel->width(), 228);
}

}  // namespace tree_panel_width_test
}  // namespace corvane::test
