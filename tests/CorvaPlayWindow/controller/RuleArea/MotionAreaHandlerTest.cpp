// The motion grid as the operator edits it: the cells of each video format,
// a drag setting the block it spans to the opposite of the first cell's
// state, and the shapes that reach the video.
#include "CorvaPlayWindow/controller/RuleArea/MotionAreaHandler.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/LogCapture.h"

namespace motion_area_handler_test {

const QRect kPal(QPoint(0, 0), QPoint(351, 287));
const QRect kNtsc(QPoint(0, 0), QPoint(351, 239));
constexpr int kColumns = 22;

// The middle of cell (row, column) of a 16-pixel grid.
QPoint CellCentre(int row, int column)
{
    return QPoint(column * 16 + 8, row * 16 + 8);
}

QVector<bool> CellsOf(int count, std::initializer_list<int> selected)
{
    QVector<bool> cells(count, false);
    for (int index : selected)
        cells[index] = true;
    return cells;
}

// Cells (row, column) of the block between two corners, both inclusive.
std::vector<int> Block(int row0, int column0, int row1, int column1)
{
    std::vector<int> block;
    for (int row = std::min(row0, row1); row <= std::max(row0, row1); ++row)
        for (int column = std::min(column0, column1); column <= std::max(column0, column1); ++column)
            block.push_back(row * kColumns + column);
    return block;
}

// Every shape list an object announces, in order.
struct ShapeLists : std::vector<QVector<Avlink::Sharp>>
{
    template <class Sender>
    explicit ShapeLists(Sender* sender)
    {
        QObject::connect(sender, &Sender::SignalDrawRegin,
                         [this](const QVector<Avlink::Sharp>& shapes) { push_back(shapes); });
    }
    QVector<Avlink::Sharp> TakeFirst()
    {
        QVector<Avlink::Sharp> first = front();
        erase(begin());
        return first;
    }
};

class MotionAreaHandlerTest : public ::testing::Test
{
protected:
    MotionAreaHandlerTest()
    {
        qRegisterMetaType<QVector<Avlink::Sharp>>("QVector<Avlink::Sharp>");
        m_handler.SetGridInfo(kPal, 18, kColumns);
    }

    QVector<bool> Cells() const
    {
        QVector<bool> cells;
        m_handler.GetCellInfo(cells);
        return cells;
    }

    void Drag(QPoint from, QPoint to)
    {
        m_handler.DragBegin(from);
        m_handler.DragMove(to);
        m_handler.DragEnd(to);
    }

    CMotionAreaHandler m_handler{nullptr};
};

TEST_F(MotionAreaHandlerTest, EachFormatHasItsRowsOfSixteenPixelCells)
{
    const struct
    {
        const char* format;
        QRect space;
        int rows;
        int lastRowTop;
    } formats[] = {{"PAL", kPal, 18, 272}, {"NTSC", kNtsc, 15, 224}};
    for (const auto& format : formats) {
        SCOPED_TRACE(format.format);
        m_handler.SetCellInfo(QVector<bool>(Cells().size(), true));
        m_handler.SetGridInfo(format.space, format.rows, kColumns);
        EXPECT_EQ(Cells(), QVector<bool>(format.rows * kColumns, false)) << "a new grid starts clear";

        const int last = format.rows * kColumns - 1;
        EXPECT_EQ(m_handler.GetCellPosition(QPoint(0, format.lastRowTop)), last - 21);
        EXPECT_EQ(m_handler.GetCellPosition(QPoint(351, format.space.bottom())), last);
        EXPECT_EQ(m_handler.GetCellPosition(QPoint(351, format.lastRowTop - 1)), last - 22);
        EXPECT_EQ(m_handler.GetCellPosition(QPoint(351, 0)), 21) << "the last cell of the first row";
        EXPECT_EQ(m_handler.GetCellPosition(QPoint(0, 16)), 22) << "the first cell of the second row";
        EXPECT_EQ(m_handler.GetCellPosition(QPoint(10, format.space.bottom() + 1)), -1);
        EXPECT_EQ(m_handler.GetCellPosition(QPoint(352, 10)), -1);
    }
}

// A press on one cell and a release on another set the block they span to
// the opposite of the pressed cell's former state, whatever the others were.
TEST_F(MotionAreaHandlerTest, ADragSetsTheSpannedBlockToTheOppositeOfThePressedCell)
{
    const struct
    {
        const char* what;
        std::initializer_list<int> before;
        QPoint press;
        QPoint release;
        std::vector<int> block;
        bool blockSelected;
    } cases[] = {
        {"a click on a clear cell selects it alone", {}, CellCentre(1, 3), CellCentre(1, 3), {25}, true},
        {"a click on a selected cell clears it alone", {25, 26}, CellCentre(1, 3), CellCentre(1, 3), {25}, false},
        {"a drag from a clear cell selects the block", {}, CellCentre(2, 3), CellCentre(5, 1), Block(2, 3, 5, 1), true},
        {"a drag from a selected cell clears the block",
         {2 * 22 + 3, 4 * 22 + 2, 0},
         CellCentre(2, 3),
         CellCentre(5, 1),
         Block(2, 3, 5, 1),
         false},
        {"a drag up and to the left spans the same block",
         {},
         CellCentre(5, 1),
         CellCentre(2, 3),
         Block(2, 3, 5, 1),
         true},
        {"a drag that leaves the video ends on the nearest border cell",
         {},
         CellCentre(16, 20),
         QPoint(400, 300),
         Block(16, 20, 17, 21),
         true},
        {"a drag that leaves at the top left ends on cell 0",
         {},
         CellCentre(1, 1),
         QPoint(-30, -5),
         Block(0, 0, 1, 1),
         true},
    };
    for (const auto& drag : cases) {
        SCOPED_TRACE(drag.what);
        const QVector<bool> before = CellsOf(396, drag.before);
        m_handler.SetCellInfo(before);

        Drag(drag.press, drag.release);

        QVector<bool> expected = before;
        for (int cell : drag.block)
            expected[cell] = drag.blockSelected;
        EXPECT_EQ(Cells(), expected);
    }
}

TEST_F(MotionAreaHandlerTest, APressOutsideTheGridOrARepeatedReleaseChangesNothing)
{
    m_handler.SetGridInfo(kNtsc, 15, kColumns);
    ShapeLists shapes(&m_handler);

    Drag(QPoint(100, 260), QPoint(150, 200));
    EXPECT_EQ(Cells(), QVector<bool>(330, false)) << "the press lay below the NTSC grid";
    EXPECT_TRUE(shapes.empty()) << "no drag was begun, so nothing is painted";

    Drag(CellCentre(0, 0), CellCentre(0, 0));
    m_handler.DragEnd(CellCentre(0, 0));
    EXPECT_EQ(Cells(), CellsOf(330, {0})) << "the second release belongs to no drag";
}

// While the button is held the grid and the drag rectangle are painted; the
// release leaves the grid alone. Moves without a drag paint nothing.
TEST_F(MotionAreaHandlerTest, TheGridAndTheDragRectangleReachTheVideo)
{
    m_handler.SetCellInfo(CellsOf(396, {0}));
    ShapeLists shapes(&m_handler);

    m_handler.DragMove(CellCentre(3, 3));
    EXPECT_TRUE(shapes.empty());

    m_handler.DragBegin(CellCentre(1, 1));
    m_handler.DragMove(QPoint(500, 40));
    ASSERT_EQ(shapes.size(), 1);
    const QVector<Avlink::Sharp> dragging = shapes.TakeFirst();
    ASSERT_EQ(dragging.size(), 2);
    const Avlink::Sharp& grid = dragging[0];
    EXPECT_EQ(grid.kind, 1);
    EXPECT_EQ(grid.flag, 0);
    EXPECT_EQ(grid.color, 0x0000FF);
    ASSERT_EQ(grid.points.size(), 2u);
    EXPECT_EQ(QPoint(grid.points[1].x, grid.points[1].y), QPoint(351, 287));
    EXPECT_EQ(grid.extentY, 18);
    EXPECT_EQ(grid.extentX, 22);
    ASSERT_EQ(grid.values.size(), 396u);
    EXPECT_EQ(grid.values[0], 1);
    EXPECT_EQ(grid.values[1], 0);
    const Avlink::Sharp& rectangle = dragging[1];
    EXPECT_EQ(rectangle.kind, 1);
    EXPECT_EQ(rectangle.flag, 1);
    EXPECT_EQ(rectangle.color, 0x0000FF);
    ASSERT_EQ(rectangle.points.size(), 2u);
    EXPECT_EQ(QPoint(rectangle.points[0].x, rectangle.points[0].y), CellCentre(1, 1));
    EXPECT_EQ(QPoint(rectangle.points[1].x, rectangle.points[1].y), QPoint(351, 40)) << "clamped into the grid";
    EXPECT_TRUE(rectangle.values.empty());

    m_handler.DragEnd(QPoint(500, 40));
    ASSERT_EQ(shapes.size(), 1);
    const QVector<Avlink::Sharp> released = shapes.TakeFirst();
    ASSERT_EQ(released.size(), 1) << "the drag rectangle is gone";
    EXPECT_EQ(released[0].values[22 + 21], 1);
    EXPECT_EQ(released[0].values[0], 1) << "outside the block";
}

TEST_F(MotionAreaHandlerTest, SelectingEveryCellPaintsTheFullGridAndClearingPaintsNothing)
{
    ShapeLists shapes(&m_handler);

    m_handler.SetAllCellEnable(true);
    EXPECT_EQ(Cells(), QVector<bool>(396, true));
    ASSERT_EQ(shapes.size(), 1);
    const QVector<Avlink::Sharp> whole = shapes.TakeFirst();
    ASSERT_EQ(whole.size(), 1);
    EXPECT_EQ(whole[0].values, std::vector<std::int32_t>(396, 1));

    m_handler.SetAllCellEnable(false);
    EXPECT_EQ(Cells(), QVector<bool>(396, false));
    ASSERT_EQ(shapes.size(), 1);
    EXPECT_TRUE(shapes.TakeFirst().isEmpty());
}

TEST_F(MotionAreaHandlerTest, LoadedCellsArePaintedAndAWrongCountIsRefused)
{
    ShapeLists shapes(&m_handler);
    m_handler.SetCellInfo(CellsOf(396, {3, 395}));
    ASSERT_EQ(shapes.size(), 1);
    const QVector<Avlink::Sharp> loaded = shapes.TakeFirst();
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_EQ(loaded[0].values[3], 1);
    EXPECT_EQ(loaded[0].values[395], 1);
    EXPECT_EQ(loaded[0].values[4], 0);

    corvane::test::LogCapture capture;
    m_handler.SetCellInfo(QVector<bool>(330, true));
    EXPECT_EQ(Cells(), CellsOf(396, {3, 395}));
    EXPECT_TRUE(shapes.empty());
    EXPECT_TRUE(capture.Contains("Motion grid of 396 cells given 330 cell flags; the selection is kept."))
        << capture.Text();
}

}  // namespace motion_area_handler_test
