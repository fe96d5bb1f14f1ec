// The two attribute items: colour swatches, numbers, the text/swatch switch,
// fonts by screen class and hiding that keeps the item's place.
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetPropItem.h"

#include <gtest/gtest.h>
#include <QHBoxLayout>
#include <QLabel>

#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetNoIconPropItem.h"

namespace mix_target_prop_item_test {

using Corvane::CMixTargetNoIconPropItem;
using Corvane::CMixTargetPropItem;

class MixTargetPropItemTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        CMixTargetPropItem::SetScreenGeometry(E_MIX_SCREEN_1366);
        CMixTargetNoIconPropItem::SetScreenGeometry(E_MIX_SCREEN_1366);
    }
};

int PointSize(const QWidget& item, const char* label)
{
    return item.findChild<QLabel*>(label)->font().pointSize();
}

TEST_F(MixTargetPropItemTest, SwatchesTakeTheirColourFromTheTable)
{
    struct Case
    {
        int value;
        const char* style;
    };
    const Case cases[] = {
        {0, "background-color: none;"},
        {1, "background-color: rgb(255, 255, 255);"},
        {2, "background-color: rgb(192,192,192);"},
        {4, "background-color: rgb(0, 0, 0);"},
        {13, "background-color: rgb(47,79,79);"},
        {16, "background-color: rgb(34, 31, 53);"},
        {17, "background-color: none;"},
        {-3, "background-color: none;"},
    };
    CMixTargetPropItem item;
    CMixTargetNoIconPropItem noIcon;
    for (const Case& c : cases) {
        item.SetColor(corvane::E_IAPD_COLOR(c.value));
        noIcon.SetColor(corvane::E_IAPD_COLOR(c.value));
        EXPECT_EQ(c.style, item.GetColorStyle()) << c.value;
        EXPECT_EQ(c.style, noIcon.GetColorStyle()) << c.value;
    }
}

TEST_F(MixTargetPropItemTest, OnlyNumbersFrom1To255AreDrawnOverTheIcon)
{
    struct Case
    {
        unsigned int number;
        const char* shown;
    };
    const Case cases[] = {{0, ""}, {1, "1"}, {42, "42"}, {255, "255"}, {256, ""}, {4294967295u, ""}};
    CMixTargetPropItem item;
    for (const Case& c : cases) {
        item.SetNumber(c.number);
        EXPECT_EQ(c.shown, item.GetNumberText()) << c.number;
    }
}

TEST_F(MixTargetPropItemTest, TheValueLineShowsEitherTextOrSwatch)
{
    CMixTargetNoIconPropItem item;
    item.show();
    item.SetColor(corvane::IAPD_COLOR_RED);
    EXPECT_TRUE(item.IsColorShown());
    EXPECT_FALSE(item.IsItemTextShown());
    item.SetItemText(QStringLiteral("B12345"));
    EXPECT_EQ("B12345", item.GetItemText());
    EXPECT_TRUE(item.IsItemTextShown());
    EXPECT_FALSE(item.IsColorShown());
    item.SetColor(corvane::IAPD_COLOR_BLUE);
    EXPECT_FALSE(item.IsItemTextShown());
    EXPECT_TRUE(item.IsColorShown());
}

TEST_F(MixTargetPropItemTest, FontsFollowTheScreenClassInForceWhenMade)
{
    struct Case
    {
        int screen;
        int title;
        int name;
        int value;
    };
    const Case cases[] = {{0, 6, 6, 7},    {1, 9, 9, 10},   {2, 10, 10, 11},
                          {3, 12, 12, 14}, {4, 18, 18, 20}, {9, 18, 18, 20}};
    for (const Case& c : cases) {
        CMixTargetPropItem::SetScreenGeometry(E_MixTargetScreenGeometry(c.screen));
        CMixTargetNoIconPropItem::SetScreenGeometry(E_MixTargetScreenGeometry(c.screen));
        CMixTargetPropItem item;
        CMixTargetNoIconPropItem noIcon;
        EXPECT_EQ(c.title, PointSize(item, "m_pLabelTitle")) << c.screen;
        EXPECT_EQ(c.name, PointSize(noIcon, "labelItemName")) << c.screen;
        EXPECT_EQ(c.value, PointSize(noIcon, "labelItemText")) << c.screen;
    }
    CMixTargetPropItem::SetScreenGeometry(E_MIX_SCREEN_4095);
    CMixTargetPropItem before;
    CMixTargetPropItem::SetScreenGeometry(E_MIX_SCREEN_1366);
    EXPECT_EQ(12, PointSize(before, "m_pLabelTitle")) << "items already made keep their fonts";
}

TEST_F(MixTargetPropItemTest, HiddenItemsKeepTheirPlaceInTheCard)
{
    QWidget card;
    auto* layout = new QHBoxLayout(&card);
    auto* first = new CMixTargetPropItem(&card);
    auto* second = new CMixTargetPropItem(&card);
    auto* third = new CMixTargetNoIconPropItem(&card);
    layout->addWidget(first);
    layout->addWidget(second);
    layout->addWidget(third);
    card.resize(600, 200);
    card.show();
    const QRect secondPlace = second->geometry();
    const QRect thirdPlace = third->geometry();

    first->SetVisible(false);
    third->SetVisible(false);
    layout->activate();
    EXPECT_FALSE(first->IsContentVisible());
    EXPECT_FALSE(third->IsContentVisible());
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(secondPlace, second->geometry());
    EXPECT_EQ(thirdPlace, third->geometry());
    first->SetVisible(true);
    EXPECT_TRUE(first->IsContentVisible());
}

}  // namespace mix_target_prop_item_test
