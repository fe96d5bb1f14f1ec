// The numbers a picture list gives its pictures: pages redrawn at another
// size keep them, and a list turned through many pages remembers nothing of
// the pages it left.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QSignalSpy>
#include <QStyle>
#include <QToolButton>

#include "CorvaGUIToolkit/PicLabelList.h"
#include "CorvaGUIToolkit/PicLabelWidget.h"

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

using CorvaGUIToolkit::CPicLabel;
using CorvaGUIToolkit::CPicLabelList;

QToolButton* Button(CPicLabelList& list, unsigned id, const char* name)
{
    auto* cell = qobject_cast<CPicLabel*>(list.GetPicLabel(id));
    return cell ? cell->findChild<QToolButton*>(name) : nullptr;
}

// The frequent-person pages find the record of a cell by its place on the
// shown page, counted from 0, whichever of its buttons was pressed.
TEST(PicLabelListTest, TheButtonPressedTellsItsCellsPlaceOnThePage)
{
    struct Case
    {
        const char* what;
        unsigned page;
        unsigned id;  // of the cell pressed
        const char* button;
        int place;
        int details;
        int addToLibrary;
        int pictureButton;
    };
    const Case cases[] = {
        {"details of the first cell", 1, 1, "HFPDDetailBtn", 0, 1, 0, 0},
        {"add-to-library of the third cell", 1, 3, "HFPDAddFDLibBtn", 2, 0, 1, 0},
        {"details of the second cell of page two", 2, 5, "HFPDDetailBtn", 1, 1, 0, 0},
        {"the picture button of the last cell of page two", 2, 6, "PictureButton", 2, 0, 0, 1},
    };
    for (const Case& c : cases) {
        CPicLabelList list;
        list.SetPageSize(3);
        list.AddPics(Pictures(7));
        list.SetPictureButtonShow(true);
        for (unsigned id = 1; id <= 7; ++id)
            qobject_cast<CPicLabel*>(list.GetPicLabel(id))->GetPicLabelWidget()->SetHFPDOrDetail(true);
        list.ShowPage(c.page);
        EXPECT_EQ(list.GetButClickedPic(), -1) << c.what;
        QSignalSpy details(&list, &CPicLabelList::SignalHFPDDetailClicked);
        QSignalSpy addToLibrary(&list, &CPicLabelList::SignalHFPDAddFDLibClicked);
        QSignalSpy pictureButton(&list, &CPicLabelList::SignalPicButtonPushed);
        QToolButton* button = Button(list, c.id, c.button);
        ASSERT_NE(button, nullptr) << c.what;
        button->click();
        EXPECT_EQ(list.GetButClickedPic(), c.place) << c.what;
        EXPECT_EQ(details.count(), c.details) << c.what;
        EXPECT_EQ(addToLibrary.count(), c.addToLibrary) << c.what;
        EXPECT_EQ(pictureButton.count(), c.pictureButton) << c.what;
    }
}

TEST(PicLabelListTest, TheDetailLookOffersOnlyAddingToALibrary)
{
    CPicLabelList list;
    list.AddPics(Pictures(1));
    list.show();
    auto* picture = qobject_cast<CPicLabel*>(list.GetPicLabel(1))->GetPicLabelWidget();
    QToolButton* details = Button(list, 1, "HFPDDetailBtn");
    QToolButton* add = Button(list, 1, "HFPDAddFDLibBtn");
    ASSERT_NE(details, nullptr);
    ASSERT_NE(add, nullptr);
    EXPECT_FALSE(details->isVisible()) << "no look set: no buttons";
    EXPECT_FALSE(add->isVisible());
    picture->SetHFPDOrDetail(true);
    EXPECT_TRUE(details->isVisible());
    EXPECT_TRUE(add->isVisible());
    picture->SetHFPDOrDetail(false);
    EXPECT_FALSE(details->isVisible());
    EXPECT_TRUE(add->isVisible());
    EXPECT_FALSE(add->icon().isNull());
}

// The overlay buttons of every cell, on every page, show the style's own icon
// for what they do, however often the icons were taken before.
TEST(PicLabelListTest, EachOverlayButtonShowsItsOwnStandardIcon)
{
    const auto image = [](const QIcon& icon) { return icon.pixmap(16).toImage(); };
    for (int page = 0; page < 2; ++page) {
        CPicLabelList list;
        list.AddPics(Pictures(2));
        for (unsigned id : {1u, 2u}) {
            QToolButton* details = Button(list, id, "HFPDDetailBtn");
            QToolButton* add = Button(list, id, "HFPDAddFDLibBtn");
            ASSERT_NE(details, nullptr);
            ASSERT_NE(add, nullptr);
            EXPECT_EQ(image(details->icon()), image(list.style()->standardIcon(QStyle::SP_FileDialogInfoView)))
                << "page " << page << ", cell " << id;
            EXPECT_EQ(image(add->icon()), image(list.style()->standardIcon(QStyle::SP_FileDialogNewFolder)))
                << "page " << page << ", cell " << id;
        }
    }
}

// A picture that arrives after its cell was laid out shows at the cell's size.
TEST(PicLabelListTest, APictureSetLaterShowsAtTheCellsSize)
{
    CPicLabelList list;
    list.SetPictureSize(60, 40);
    list.AddPics({QPixmap()});
    auto* cell = qobject_cast<CPicLabel*>(list.GetPicLabel(1));
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->GetPicLabelWidget()->pixmap(Qt::ReturnByValue).isNull());
    QPixmap picture(300, 100);
    picture.fill(Qt::red);
    cell->SetPicture(picture);
    const QPixmap shown = cell->GetPicLabelWidget()->pixmap(Qt::ReturnByValue);
    EXPECT_EQ(shown.size(), QSize(60, 20)) << "scaled into 60 x 40, its aspect kept";
}

}  // namespace
