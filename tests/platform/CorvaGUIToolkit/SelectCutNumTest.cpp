#include "CorvaGUIToolkit/SelectCutNum.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "CorvaGUIToolkit/WidgetLayoutMgr.h"
#include "support/DataDirTest.h"

namespace select_cut_num_test {

using CorvaGUIToolkit::CLayoutElementConfig;
using CorvaGUIToolkit::CSelectCutNum;
using CorvaGUIToolkit::CWidgetLayoutMgr;
using Split = CorvaGUIToolkit::struSplitTypeData;

class SelectCutNumTest : public corvane::test::DataDirTest
{
protected:
    QToolButton* Button(Split::SplitType type) const
    {
        return m_chooser.findChild<QToolButton*>(QStringLiteral("m_pBtnSplit_%1").arg(int(type)));
    }

    CWidgetLayoutMgr m_mgr;
    QPushButton m_owner;
    CSelectCutNum m_chooser{&m_mgr, &m_owner};
};

TEST_F(SelectCutNumTest, TheChooserOffersTheOfferedStandardLayoutsInOrder)
{
    QVector<Split::SplitType> offered;
    m_mgr.GetOfferedStandardTypes(offered);
    QVector<Split::SplitType> supported;
    m_chooser.GetSupportSplitType(supported);
    EXPECT_EQ(supported, offered);
    EXPECT_FALSE(supported.contains(Split::Split2)) << "two windows side by side are a host's own choice";
    EXPECT_EQ(supported.mid(0, 3), (QVector<Split::SplitType>{Split::Split1, Split::Split4, Split::Split9}));
    EXPECT_EQ(Button(Split::Split2), nullptr);
    EXPECT_EQ(Button(Split::Split4)->toolTip(), QStringLiteral("4"));
}

TEST_F(SelectCutNumTest, LayoutsBeyondTheMaximumAreHiddenOrDisabled)
{
    const struct
    {
        const char* what;
        int max;
        bool showDisabled;
        Split::SplitType type;
        bool visible;
        bool enabled;
    } cases[] = {
        {"within, hiding", 4, false, Split::Split4, true, true},
        {"beyond, hiding", 4, false, Split::Split6, false, false},
        {"beyond, disabling", 4, true, Split::Split9, true, false},
        {"at the maximum", 64, false, Split::Split64, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_chooser.SetMaxWndNum(c.max, c.showDisabled);
        EXPECT_EQ(m_chooser.GetMaxWndNum(), c.max);
        EXPECT_EQ(!Button(c.type)->isHidden(), c.visible);
        EXPECT_EQ(Button(c.type)->isEnabled(), c.enabled);
    }
}

TEST_F(SelectCutNumTest, AClickedLayoutIsEmittedAndTheChooserCloses)
{
    QSignalSpy clicked(&m_chooser, &CSelectCutNum::SignalClickedBtn);
    QSignalSpy edit(&m_chooser, &CSelectCutNum::SignalClickedEditCustomBtn);
    m_chooser.show();
    QTest::mouseClick(Button(Split::Split9), Qt::LeftButton);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), int(Split::Split9));
    EXPECT_FALSE(m_chooser.isVisible());

    m_chooser.show();
    QTest::mouseClick(m_chooser.findChild<QToolButton*>(QStringLiteral("m_pBtnEditCustom")), Qt::LeftButton);
    EXPECT_EQ(edit.count(), 1);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_FALSE(m_chooser.isVisible());
}

TEST_F(SelectCutNumTest, CustomLayoutsGetButtonsAfterTheStandardOnesWhenTheButtonsAreUpdated)
{
    const QString file = DataDir() + CWidgetLayoutMgr::kCustomLayoutFile;
    CLayoutElementConfig custom(Split::SplitType(401), 1, 3);
    custom.SetName(QStringLiteral("Corridor"));
    ASSERT_TRUE(m_mgr.SaveCustomLayout(custom, file));
    ASSERT_TRUE(m_mgr.CustomLayoutConfigSaveAs(Split::Split1, Split::SplitCustom, file));
    EXPECT_EQ(Button(Split::SplitType(401)), nullptr);

    m_chooser.UpdatetCustomLayoutBtns();
    QVector<Split::SplitType> supported;
    m_chooser.GetSupportSplitType(supported);
    EXPECT_EQ(supported.last(), Split::SplitType(401));
    EXPECT_FALSE(supported.contains(Split::SplitCustom)) << "the saved view layout is no choice";
    ASSERT_NE(Button(Split::SplitType(401)), nullptr);
    EXPECT_EQ(Button(Split::SplitType(401))->toolTip(), QStringLiteral("Corridor"));
}

}  // namespace select_cut_num_test
