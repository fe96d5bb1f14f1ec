#include "CorvaGUIToolkit/WidgetLayoutMgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>

#include "CorvaGUIToolkit/WidgetLayoutFile.h"
#include "support/BuildPaths.h"
#include "support/DataDirTest.h"
#include "support/DeepXml.h"
#include "support/FileSizeLimit.h"
#include "support/LogCapture.h"

namespace widget_layout_mgr_test {

using CorvaGUIToolkit::CLayoutElementConfig;
using CorvaGUIToolkit::CWidgetLayoutMgr;
using corvane::test::LogCapture;
using Split = CorvaGUIToolkit::struSplitTypeData;
using Cell = CLayoutElementConfig::Cell;

// Where a window sits in the host's grid; no cell when it is not in the grid.
struct Placement
{
    std::optional<Cell> cell;
    bool hidden = true;
};

class WidgetLayoutMgrTest : public corvane::test::DataDirTest
{
protected:
    void SetUp() override
    {
        DataDirTest::SetUp();
        m_host.resize(800, 600);
    }

    QString StandardFile() const { return DataDir() + CWidgetLayoutMgr::kStandardLayoutFile; }
    QString CustomFile() const { return DataDir() + CWidgetLayoutMgr::kCustomLayoutFile; }

    static void WriteFile(const QString& path, const QByteArray& content)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // count windows of no parent, laid out by the initial type.
    void Init(int count, Split::SplitType initial)
    {
        m_windows.clear();
        QList<QWidget*> windows;
        for (int i = 0; i < count; ++i) {
            m_windows.push_back(std::make_unique<QWidget>());
            windows.append(m_windows.back().get());
        }
        m_mgr.Init({StandardFile(), CustomFile()}, &m_host, windows, initial);
    }

    Placement PlacementOf(int window) const
    {
        Placement placement;
        QWidget* widget = m_windows.at(window).get();
        placement.hidden = widget->isHidden();
        auto* grid = qobject_cast<QGridLayout*>(m_host.layout());
        const int index = grid ? grid->indexOf(widget) : -1;
        if (index >= 0) {
            Cell cell;
            grid->getItemPosition(index, &cell.row, &cell.column, &cell.rowSpan, &cell.columnSpan);
            placement.cell = cell;
        }
        return placement;
    }

    // Every window of the layout in its cell and shown, the others out of the grid and hidden.
    void ExpectLaidOut(const CLayoutElementConfig& layout) const
    {
        for (int i = 0; i < int(m_windows.size()); ++i) {
            SCOPED_TRACE(i);
            const Placement placement = PlacementOf(i);
            if (i < layout.GetWndCount()) {
                ASSERT_TRUE(placement.cell.has_value());
                EXPECT_EQ(*placement.cell, layout.GetCells().at(i));
                EXPECT_FALSE(placement.hidden);
            } else {
                EXPECT_FALSE(placement.cell.has_value());
                EXPECT_TRUE(placement.hidden);
            }
        }
    }

    QWidget m_host;
    std::vector<std::unique_ptr<QWidget>> m_windows;
    CWidgetLayoutMgr m_mgr;
};

TEST_F(WidgetLayoutMgrTest, TheShippedStandardFileHoldsTheBuiltInLayouts)
{
    CorvaGUIToolkit::WidgetLayoutFile::Content content;
    QString error;
    ASSERT_TRUE(CorvaGUIToolkit::WidgetLayoutFile::Read(
        corvane::test::SourcePath(QStringLiteral("resources/WidgetLayout/WidgetLayout.xml")), content, error))
        << error.toStdString();
    EXPECT_TRUE(content.skipped.isEmpty());
    EXPECT_TRUE(content.layouts == CWidgetLayoutMgr::BuiltInStandardLayouts());
}

TEST_F(WidgetLayoutMgrTest, ALayoutFileWrittenOnAFullDiskLeavesTheEarlierFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("WidgetLayout.xml"));
    QString error;
    const auto layouts = CWidgetLayoutMgr::BuiltInStandardLayouts();
    ASSERT_TRUE(CorvaGUIToolkit::WidgetLayoutFile::Write(path, layouts.mid(0, 1), error)) << error.toStdString();
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray earlier = written.readAll();
    written.close();
    {
        const corvane::test::FileSizeLimit full(earlier.size());
        EXPECT_FALSE(CorvaGUIToolkit::WidgetLayoutFile::Write(path, layouts, error));
    }
    EXPECT_FALSE(error.isEmpty());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), earlier);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"WidgetLayout.xml"});
}

TEST_F(WidgetLayoutMgrTest, TheNamedSplitTypesHaveTheirWindowCounts)
{
    const struct
    {
        Split::SplitType type;
        int windows;
    } cases[] = {{Split::SplitNone, 0}, {Split::Split1, 1},      {Split::Split2, 2},        {Split::Split4, 4},
                 {Split::Split9, 9},    {Split::Split64, 64},    {Split::Split6, 6},        {Split::Split13, 13},
                 {Split::Split3, 3},    {Split::SplitCustom, 0}, {Split::SplitType(999), 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        EXPECT_EQ(m_mgr.GetWndCountByType(c.type), c.windows);
    }
}

TEST_F(WidgetLayoutMgrTest, AnUnusableStandardFileIsLoggedAndTheBuiltInLayoutsServe)
{
    const struct
    {
        const char* what;
        std::optional<QByteArray> content;
        const char* logged;
    } cases[] = {
        {"missing", std::nullopt, "is missing; the built-in layouts are used"},
        {"cut short", "<Config><Layout type=\"2\" rows=\"1\" col", "cannot be read"},
        {"another root", "<Layouts><Layout type=\"2\" rows=\"1\" columns=\"4\"/></Layouts>", "cannot be read"},
        {"not XML at all", "\x01\x02garbage", "cannot be read"},
        {"30,000 levels deep", corvane::test::DeepXml("Config"), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(StandardFile());
        if (c.content)
            WriteFile(StandardFile(), *c.content);
        LogCapture log;
        Init(4, Split::Split4);
        EXPECT_EQ(m_mgr.GetSplitType(), Split::Split4);
        for (const CLayoutElementConfig& builtIn : CWidgetLayoutMgr::BuiltInStandardLayouts()) {
            const CLayoutElementConfig* layout = m_mgr.GetLayoutConfig(builtIn.GetType());
            ASSERT_NE(layout, nullptr);
            EXPECT_TRUE(*layout == builtIn);
        }
        ExpectLaidOut(*m_mgr.GetLayoutConfig(Split::Split4));
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << log.Text();
        }
    }
}

TEST_F(WidgetLayoutMgrTest, TheStandardFileRedefinesAndAddsLayoutsAndItsBadOnesAreLeftOut)
{
    WriteFile(StandardFile(),
              "<Config>"
              "<Layout type=\"2\" rows=\"1\" columns=\"4\"/>"
              "<Layout type=\"120\" rows=\"2\" columns=\"3\" offered=\"false\"/>"
              "<Layout type=\"121\" rows=\"2\" columns=\"2\">"
              "<Cell row=\"0\" column=\"0\" rowSpan=\"2\"/><Cell row=\"1\" column=\"0\"/></Layout>"
              "<Layout type=\"122\" rows=\"9\" columns=\"1\"/>"
              "<Layout type=\"123\" rows=\"two\" columns=\"1\"/>"
              "<Layout type=\"401\" rows=\"1\" columns=\"1\"/>"
              "</Config>");
    LogCapture log;
    Init(4, Split::Split4);
    EXPECT_TRUE(*m_mgr.GetLayoutConfig(Split::Split4) == CLayoutElementConfig(Split::Split4, 1, 4));
    ExpectLaidOut(CLayoutElementConfig(Split::Split4, 1, 4));
    EXPECT_EQ(m_mgr.GetWndCountByType(Split::SplitType(120)), 6);
    for (int leftOut : {121, 122, 123, 401})
        EXPECT_EQ(m_mgr.GetWndCountByType(Split::SplitType(leftOut)), 0) << leftOut;
    EXPECT_EQ(m_mgr.GetWndCountByType(Split::Split9), 9) << "a layout the file lacks stays built in";
    QVector<Split::SplitType> offered;
    m_mgr.GetOfferedStandardTypes(offered);
    EXPECT_FALSE(offered.contains(Split::SplitType(120)));
    EXPECT_FALSE(offered.contains(Split::Split2));
    EXPECT_EQ(offered.first(), Split::Split1);
    EXPECT_TRUE(log.Contains("layout 121: two cells overlap at row 1, column 0")) << log.Text();
    EXPECT_TRUE(log.Contains("layout 122: a grid of 9 x 1 is outside 1 to 8"));
    EXPECT_TRUE(log.Contains("a layout with type '123' has a missing or wrong number"));
    EXPECT_TRUE(log.Contains("layout type 401 does not belong in it"));
}

TEST_F(WidgetLayoutMgrTest, WindowsTakeTheCellsOfTheLayoutInOrderAndTheRestAreHidden)
{
    const Split::SplitType types[] = {Split::Split1, Split::Split2,  Split::Split4, Split::Split9, Split::Split16,
                                      Split::Split6, Split::Split13, Split::Split3, Split::Split10};
    Init(16, Split::Split1);
    for (Split::SplitType type : types) {
        SCOPED_TRACE(int(type));
        ASSERT_TRUE(m_mgr.ReDisplay(type));
        EXPECT_EQ(m_mgr.GetSplitType(), type);
        ExpectLaidOut(*m_mgr.GetLayoutConfig(type));
    }
}

TEST_F(WidgetLayoutMgrTest, FewerWindowsThanCellsLeaveTheLastCellsEmpty)
{
    Init(5, Split::Split16);
    EXPECT_EQ(m_mgr.GetSplitType(), Split::Split16);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(*PlacementOf(i).cell, m_mgr.GetLayoutConfig(Split::Split16)->GetCells().at(i));
        EXPECT_EQ(m_windows.at(i)->parentWidget(), &m_host);
    }
}

TEST_F(WidgetLayoutMgrTest, AnUnknownTypeChangesNothing)
{
    Init(4, Split::Split4);
    EXPECT_FALSE(m_mgr.ReDisplay(Split::SplitType(999)));
    EXPECT_FALSE(m_mgr.ReDisplay(Split::SplitCustom));
    EXPECT_EQ(m_mgr.GetSplitType(), Split::Split4);
    ExpectLaidOut(*m_mgr.GetLayoutConfig(Split::Split4));

    Init(4, Split::SplitType(999));
    EXPECT_EQ(m_mgr.GetSplitType(), Split::SplitNone);
    for (const auto& window : m_windows)
        EXPECT_TRUE(window->isHidden());
}

TEST_F(WidgetLayoutMgrTest, AHostWithAnotherLayoutGetsAGrid)
{
    auto* column = new QVBoxLayout(&m_host);
    column->addWidget(new QWidget(&m_host));
    LogCapture log;
    Init(2, Split::Split2);
    ASSERT_NE(qobject_cast<QGridLayout*>(m_host.layout()), nullptr);
    ExpectLaidOut(*m_mgr.GetLayoutConfig(Split::Split2));
    EXPECT_TRUE(log.Contains("had a layout other than a grid"));
}

TEST_F(WidgetLayoutMgrTest, AMaximisedWindowFillsTheGridUntilShownNormal)
{
    Init(6, Split::Split6);
    QWidget* third = m_windows.at(2).get();
    m_mgr.ShowMaximized(third);
    EXPECT_TRUE(m_mgr.Maximized(third));
    EXPECT_FALSE(m_mgr.Maximized(m_windows.at(0).get()));
    EXPECT_EQ(*PlacementOf(2).cell, (Cell{0, 0, 3, 3}));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(m_windows.at(i)->isHidden(), i != 2) << i;

    m_mgr.ShowNormal();
    EXPECT_FALSE(m_mgr.Maximized(third));
    ExpectLaidOut(*m_mgr.GetLayoutConfig(Split::Split6));

    QWidget stranger;
    m_mgr.ShowMaximized(&stranger);
    EXPECT_FALSE(m_mgr.Maximized(&stranger));
    ExpectLaidOut(*m_mgr.GetLayoutConfig(Split::Split6));

    m_mgr.ShowMaximized(third);
    ASSERT_TRUE(m_mgr.ReDisplay(Split::Split4));
    EXPECT_FALSE(m_mgr.Maximized(third)) << "a new layout restores the window";
    ExpectLaidOut(*m_mgr.GetLayoutConfig(Split::Split4));
}

TEST_F(WidgetLayoutMgrTest, AGivenCustomConfigurationIsKeptAndShownWhenUsable)
{
    Init(4, Split::Split4);
    const struct
    {
        const char* what;
        CLayoutElementConfig* config;
        bool shown;
    } cases[] = {
        {"null", nullptr, false},
        {"a standard type", new CLayoutElementConfig(Split::Split1, 1, 1), false},
        {"cells overlapping", new CLayoutElementConfig(Split::SplitCustom, 2, 2, {{0, 0, 2, 2}, {1, 1, 1, 1}}), false},
        {"the default one", new CLayoutElementConfig, true},
        {"a custom grid", new CLayoutElementConfig(Split::SplitCustom, 1, 3), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Split::SplitType before = m_mgr.GetSplitType();
        const std::optional<CLayoutElementConfig> copy =
            c.config ? std::optional<CLayoutElementConfig>(*c.config) : std::nullopt;
        EXPECT_EQ(m_mgr.ReDisplay(c.config), c.shown);
        if (c.shown) {
            EXPECT_EQ(m_mgr.GetSplitType(), Split::SplitCustom);
            EXPECT_TRUE(*m_mgr.GetLayoutConfig(Split::SplitCustom) == *copy);
            ExpectLaidOut(*copy);
        } else {
            EXPECT_EQ(m_mgr.GetSplitType(), before);
        }
    }
}

TEST_F(WidgetLayoutMgrTest, CustomLayoutsAreSavedReloadedAndRemovedInTheirFile)
{
    Init(4, Split::Split4);
    ASSERT_TRUE(m_mgr.ReDisplay(new CLayoutElementConfig(Split::SplitCustom, 1, 3)));
    ASSERT_TRUE(m_mgr.CustomLayoutConfigSaveAs(Split::SplitCustom, Split::SplitCustom, CustomFile()));
    CLayoutElementConfig edited(Split::SplitType(402), 2, 2, {{0, 0, 2, 1}, {0, 1, 1, 1}, {1, 1, 1, 1}});
    edited.SetName(QStringLiteral("Door & gate"));
    ASSERT_TRUE(m_mgr.SaveCustomLayout(edited, CustomFile()));
    ASSERT_TRUE(m_mgr.CustomLayoutConfigSaveAs(Split::Split2, Split::SplitType(401), CustomFile()));
    EXPECT_FALSE(m_mgr.CustomLayoutConfigSaveAs(Split::Split2, Split::Split4, CustomFile()));
    EXPECT_FALSE(m_mgr.SaveCustomLayout(CLayoutElementConfig(Split::Split4, 2, 2), CustomFile()));

    CWidgetLayoutMgr other;
    ASSERT_TRUE(other.ReLoadCustomLayout(CustomFile()));
    EXPECT_EQ(other.GetWndCountByType(Split::SplitCustom), 3);
    EXPECT_TRUE(*other.GetLayoutConfig(Split::SplitType(402)) == edited);
    EXPECT_EQ(other.GetWndCountByType(Split::SplitType(401)), 2);
    QVector<Split::SplitType> configurable;
    other.GetCustomLayoutType(configurable);
    EXPECT_EQ(configurable, (QVector<Split::SplitType>{Split::SplitType(402), Split::SplitType(401)}));

    ASSERT_TRUE(other.RemoveCustomLayout(Split::SplitType(402), CustomFile()));
    ASSERT_TRUE(m_mgr.ReLoadCustomLayout(CustomFile()));
    EXPECT_EQ(m_mgr.GetWndCountByType(Split::SplitType(402)), 0);
    EXPECT_EQ(m_mgr.GetWndCountByType(Split::SplitType(401)), 2);

    QFile::remove(CustomFile());
    ASSERT_TRUE(m_mgr.ReLoadCustomLayout(CustomFile()));
    EXPECT_EQ(m_mgr.GetWndCountByType(Split::SplitType(401)), 0) << "a missing file holds no custom layout";
}

TEST_F(WidgetLayoutMgrTest, AnUnreadableCustomFileKeepsTheLayoutsAndIsKeptAsideBeforeASave)
{
    Init(4, Split::Split4);
    ASSERT_TRUE(m_mgr.CustomLayoutConfigSaveAs(Split::Split2, Split::SplitType(401), CustomFile()));
    const QByteArray damaged = "<Config><Layout type=\"401\" rows=\"1\"";
    WriteFile(CustomFile(), damaged);
    LogCapture log;
    EXPECT_FALSE(m_mgr.ReLoadCustomLayout(CustomFile()));
    EXPECT_EQ(m_mgr.GetWndCountByType(Split::SplitType(401)), 2);
    EXPECT_TRUE(log.Contains("cannot be read")) << log.Text();

    ASSERT_TRUE(m_mgr.SaveCustomLayout(CLayoutElementConfig(Split::SplitType(403), 1, 1), CustomFile()));
    const QStringList kept = QDir(QFileInfo(CustomFile()).absolutePath())
                                 .entryList({QStringLiteral("CustomWidgetLayout.xml.damaged-*")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(ReadFile(QFileInfo(CustomFile()).absolutePath() + QLatin1Char('/') + kept.first()), damaged);
    EXPECT_EQ(m_mgr.GetWndCountByType(Split::SplitType(401)), 0);
    EXPECT_EQ(m_mgr.GetWndCountByType(Split::SplitType(403)), 1);

    QFile::remove(CustomFile());
    QDir().mkpath(CustomFile());
    EXPECT_FALSE(m_mgr.SaveCustomLayout(CLayoutElementConfig(Split::SplitType(404), 1, 1), CustomFile()));
    EXPECT_TRUE(QFileInfo(CustomFile()).isDir()) << "a folder in the file's place is left alone";
}

TEST_F(WidgetLayoutMgrTest, TheSuitableTypeShowsTheWantedWindowsWithTheFewestCells)
{
    const QVector<Split::SplitType> types = {Split::Split1, Split::Split4, Split::Split9,
                                             Split::Split2, Split::Split6, Split::SplitType(999)};
    const struct
    {
        const char* what;
        int wanted;
        int max;
        Split::SplitType suitable;
    } cases[] = {
        {"one window", 1, 64, Split::Split1},
        {"none asked counts as one", 0, 64, Split::Split1},
        {"two windows", 2, 64, Split::Split2},
        {"three windows", 3, 64, Split::Split4},
        {"five windows", 5, 64, Split::Split6},
        {"seven windows", 7, 64, Split::Split9},
        {"more than any: the largest", 20, 64, Split::Split9},
        {"capped by the maximum", 7, 6, Split::Split6},
        {"nothing fits", 1, 0, Split::SplitNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(m_mgr.GetSuitableLayoutType(c.wanted, c.max, types), c.suitable);
    }
}

}  // namespace widget_layout_mgr_test
