#include "CorvaGUIToolkit/PicFrameList.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "CorvaGUIToolkit/PicBaseLabel.h"
#include "CorvaGUIToolkit/PicLabelList.h"

namespace pic_frame_list_test {

using CorvaGUIToolkit::CPicBaseLabel;
using CorvaGUIToolkit::CPicFrameList;

QStringList Paths(const CPicFrameList& list)
{
    QList<CPicBaseLabel*> labels;
    list.GetPicLabels(labels);
    QStringList paths;
    for (const CPicBaseLabel* label : labels)
        paths << label->GetPicPath();
    return paths;
}

TEST(PicFrameListTest, FramesGoWhereTheyAreInsertedAndKeepTheirIds)
{
    CPicFrameList list(253, 98);
    const unsigned a = list.InsertPic(0, "a.jpg");
    const unsigned c = list.InsertPic(5, "c.jpg");  // past the end: appended
    const unsigned b = list.InsertPic(1, "b.jpg");
    const unsigned first = list.InsertPic(-3, "first.jpg");
    EXPECT_EQ(Paths(list), (QStringList{"first.jpg", "a.jpg", "b.jpg", "c.jpg"}));
    EXPECT_NE(a, 0u);
    EXPECT_EQ(QSet<unsigned>({a, b, c, first}).size(), 4);

    list.UpdatePic(b, "b2.jpg");
    list.DelPics(a);
    list.DelPics(a);
    EXPECT_EQ(Paths(list), (QStringList{"first.jpg", "b2.jpg", "c.jpg"}));
    EXPECT_FALSE(list.IsContain(a));
    EXPECT_TRUE(list.IsContain(c));
}

TEST(PicFrameListTest, ThePerPictureDataGoesWithItsFrame)
{
    CPicFrameList list(253, 98);
    auto* model = new CorvaGUIToolkit::CPicDataModel;
    list.SetModel(model);
    const unsigned id = list.InsertPic(0, "a.jpg");
    CorvaGUIToolkit::CMultiPairData item;
    item.InsertPairData(257, QStringLiteral("12"));
    model->AddItem(id, item);
    EXPECT_EQ(model->GetItem(id).GetPairData(257).toString(), "12");
    list.DelPics(id);
    EXPECT_FALSE(model->HasItem(id));
}

TEST(PicFrameListTest, AClickSelectsAFrameAndPagesHoldTwelve)
{
    CPicFrameList list(253, 98);
    QSignalSpy pages(&list, &CPicFrameList::SignalSetPageInfo);
    QSignalSpy selected(&list, &CPicFrameList::SignalPicFrameSelected);
    QList<unsigned> ids;
    for (int i = 0; i < 13; ++i)
        ids << list.InsertPic(i, QStringLiteral("%1.jpg").arg(i));
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_EQ(pages.last(), (QList<QVariant>{2u, 1u}));
    EXPECT_EQ(list.GetPageCount(), 2u);

    list.show();
    QList<CPicBaseLabel*> labels;
    list.GetPicLabels(labels);
    QTest::mouseClick(labels.at(3), Qt::LeftButton);
    EXPECT_EQ(list.GetSelectedPics(), QList<unsigned>{ids.at(3)});
    EXPECT_EQ(selected.last(), (QList<QVariant>{ids.at(3), true}));
    QTest::mouseClick(labels.at(3), Qt::LeftButton);
    EXPECT_EQ(list.GetSelectedPicCount(), 0);

    list.OnShowPage(2);
    EXPECT_TRUE(labels.at(12)->isVisibleTo(&list));
    EXPECT_FALSE(labels.at(0)->isVisibleTo(&list));
    EXPECT_EQ(pages.last(), (QList<QVariant>{2u, 2u}));
    list.DelPics(ids.at(12));
    EXPECT_EQ(list.GetCurrentPage(), 1u) << "a page that went away shows the last one left";
    list.ShowPage(9);
    EXPECT_EQ(list.GetCurrentPage(), 1u);
}

}  // namespace pic_frame_list_test
