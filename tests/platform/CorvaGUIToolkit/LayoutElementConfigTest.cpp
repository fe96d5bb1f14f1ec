#include "CorvaGUIToolkit/LayoutElementConfig.h"

#include <gtest/gtest.h>

namespace layout_element_config_test {

using CorvaGUIToolkit::CLayoutElementConfig;
using Split = CorvaGUIToolkit::struSplitTypeData;

TEST(LayoutElementConfigTest, ALayoutIsUsableOnlyWithCellsInsideItsGridThatDoNotOverlap)
{
    const struct
    {
        const char* what;
        CLayoutElementConfig layout;
        const char* reason;  // null for a usable layout
    } cases[] = {
        {"the default", CLayoutElementConfig(), nullptr},
        {"an even 8 x 8 grid", CLayoutElementConfig(Split::Split64, 8, 8), nullptr},
        {"a large cell among small ones", CLayoutElementConfig(Split::Split3, 2, 2, {{0, 0, 2, 1}, {0, 1}, {1, 1}}),
         nullptr},
        {"fewer cells than the grid", CLayoutElementConfig(Split::SplitCustom, 2, 2, {{0, 0}, {1, 1}}), nullptr},
        {"no rows", CLayoutElementConfig(Split::SplitCustom, 0, 2), "a grid of 0 x 2 is outside 1 to 8"},
        {"nine columns", CLayoutElementConfig(Split::SplitCustom, 1, 9), "a grid of 1 x 9 is outside 1 to 8"},
        {"a cell beyond the last row", CLayoutElementConfig(Split::SplitCustom, 2, 2, {{1, 0, 2, 1}}),
         "the cell at row 1, column 0 leaves the grid"},
        {"a negative column", CLayoutElementConfig(Split::SplitCustom, 2, 2, {{0, -1}}),
         "the cell at row 0, column -1 leaves the grid"},
        {"a span of 0", CLayoutElementConfig(Split::SplitCustom, 2, 2, {{0, 0, 0, 1}}),
         "the cell at row 0, column 0 leaves the grid"},
        {"two cells on one place", CLayoutElementConfig(Split::SplitCustom, 2, 2, {{0, 0, 1, 2}, {0, 1}}),
         "two cells overlap at row 0, column 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QString reason;
        EXPECT_EQ(c.layout.IsValid(&reason), c.reason == nullptr);
        EXPECT_EQ(reason, c.reason ? QString::fromUtf8(c.reason) : QString());
    }
    CLayoutElementConfig noCells(Split::SplitCustom, 1, 1);
    noCells.SetCells({});
    QString reason;
    EXPECT_FALSE(noCells.IsValid(&reason));
    EXPECT_EQ(reason, QStringLiteral("it has no window"));
}

TEST(LayoutElementConfigTest, AGridWithoutCellsGivesEveryGridCellAWindowInReadingOrder)
{
    CLayoutElementConfig layout(Split::Split6, 3, 3, {{0, 0, 2, 2}, {0, 2}, {1, 2}, {2, 0}, {2, 1}, {2, 2}});
    EXPECT_FALSE(layout.IsEvenGrid());
    layout.SetGrid(2, 3);
    EXPECT_TRUE(layout.IsEvenGrid());
    EXPECT_EQ(layout.GetWndCount(), 6);
    EXPECT_EQ(layout.GetCells().at(4), (CLayoutElementConfig::Cell{1, 1, 1, 1}));
    EXPECT_EQ(CLayoutElementConfig().GetType(), Split::SplitCustom);
    EXPECT_EQ(CLayoutElementConfig().GetWndCount(), 1);
}

}  // namespace layout_element_config_test
