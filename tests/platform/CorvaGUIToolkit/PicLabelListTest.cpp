// The numbers a picture list gives its pictures: pages redrawn at another
// size keep them, and a list turned through many pages remembers nothing of
// the pages it left.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include "CorvaGUIToolkit/PicLabelList.h"

namespace {

QList<QPixmap> Pictures(int count)
{
    QList<QPixmap> pictures;
    for (int i = 0; i < count; ++i) {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(qRgb(i, i, i));
        pictures.append(QPixmap::fromImage(image));
    }
    return pictures;
}

TEST(PicDataModelTest, PicturesAddedAgainAfterRemovalKeepTheirNumbers)
{
    CorvaGUIToolkit::CPicLabelList list;
    // Two pictures that did not decode keep positions of their own.
    QList<QPixmap> page = Pictures(3);
    page.insert(1, QPixmap());
    page.append(QPixmap());
    const QList<unsigned> first = list.AddPics(page);
    EXPECT_EQ(first, (QList<unsigned>{1, 2, 3, 4, 5}));

    list.DelAllPics();
    EXPECT_EQ(list.AddPics(page), first);

    // New pictures get new numbers; the first page is forgotten once a newer
    // one was removed.
    list.DelAllPics();
    const QList<unsigned> second = list.AddPics(Pictures(2));
    EXPECT_EQ(second, (QList<unsigned>{6, 7}));
    list.DelAllPics();
    list.AddPics(Pictures(1));
    list.DelAllPics();
    EXPECT_EQ(list.AddPics(page), (QList<unsigned>{9, 10, 11, 12, 13}));
}

}  // namespace
