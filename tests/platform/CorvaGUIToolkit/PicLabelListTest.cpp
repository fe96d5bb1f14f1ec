// The numbers a picture list gives its pictures: pages redrawn at another
// size keep them, and a list turned through many pages remembers nothing of
// the pages it left.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QPixmap>
#include <QCheckBox>
#include <QSignalSpy>
#include <QStyle>
#include <QToolButton>

#include "CorvaGUIToolkit/PicLabelList.h"
#include "CorvaGUIToolkit/PicLabelWidget.h"
#include "support/LogCapture.h"
#include "support/Picture.h"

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

// Counts the changes of parent of the widgets it watches.
class CParentChanges : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        count += event->type() == QEvent::ParentChange ? 1 : 0;
        return QObject::eventFilter(watched, event);
    }
};

// The next pictures after all were removed show as in a list just made:
// nothing of the cells of the pictures before (text, tip, check, selection,
// picture, size, buttons) carries over, no check change is told, and the
// cells stand in the order of their pictures; whether the pictures were
// removed and added, or put in place of the others at once (where the cells
// that can be made anew stay, fewer or more than the pictures).
TEST(PicLabelListTest, ThePicturesAfterARemovalShowAsInANewList)
{
    const struct
    {
        const char* what;
        int count;
        bool inPlace;
    } cases[] = {
        {"removed, then fewer added", 3, false},
        {"removed, then more added", 6, false},
        {"fewer put in place", 3, true},
        {"more put in place", 6, true},
    };
    const QSize size(60, 40);
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        QList<QPixmap> next = Pictures(test.count);
        next[1] = QPixmap();
        CPicLabelList turned;
        turned.SetCheckBoxVisible(true);
        turned.SetSupportMultiSel(true);
        turned.AddPics(Pictures(4));
        turned.show();
        const auto cell = [](const CPicLabelList& list, unsigned id) {
            return qobject_cast<CPicLabel*>(list.GetPicLabel(id));
        };
        const QList<CPicLabel*> before = turned.findChildren<CPicLabel*>(QString(), Qt::FindDirectChildrenOnly);
        CParentChanges moves;
        for (CPicLabel* kept : before)
            kept->installEventFilter(&moves);
        cell(turned, 1)->SetText(QStringLiteral("Name: A"));
        cell(turned, 1)->setToolTip(QStringLiteral("tip"));
        cell(turned, 2)->SetChecked(true);
        turned.SetPicSelected(3, true);
        cell(turned, 4)->GetPicLabelWidget()->SetHFPDOrDetail(true);
        const QSignalSpy checks(&turned, &CPicLabelList::SignalPicCheckStateChanged);
        QList<unsigned> ids;
        if (test.inPlace) {
            ids = turned.ReplaceAllPics(size, next, {});
        } else {
            turned.DelAllPics();
            turned.SetPictureSize(static_cast<unsigned>(size.width()), static_cast<unsigned>(size.height()));
            ids = turned.AddPics(next);
        }

        CPicLabelList fresh;
        fresh.SetPictureSize(static_cast<unsigned>(size.width()), static_cast<unsigned>(size.height()));
        fresh.SetCheckBoxVisible(true);
        fresh.SetSupportMultiSel(true);
        fresh.AddPics(next);
        fresh.show();
        EXPECT_EQ(checks.count(), 0);
        const QList<CPicLabel*> children = turned.findChildren<CPicLabel*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_EQ(children.size(), test.count) << "the cells of the pictures shown only";
        ASSERT_EQ(ids.size(), test.count);
        for (int i = 0; i < ids.size(); ++i) {
            SCOPED_TRACE(i);
            CPicLabel* shown = cell(turned, ids[i]);
            CPicLabel* made = cell(fresh, static_cast<unsigned>(i + 1));
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(children[i], shown);
            EXPECT_EQ(shown->GetText(), made->GetText());
            EXPECT_EQ(shown->toolTip(), made->toolTip());
            EXPECT_FALSE(shown->IsChecked());
            EXPECT_FALSE(shown->IsSelected());
            EXPECT_TRUE(shown->isVisible());
            EXPECT_TRUE(shown->GetCheckBox()->isVisible());
            EXPECT_EQ(shown->GetPicLabelWidget()->size(), made->GetPicLabelWidget()->size());
            EXPECT_EQ(shown->GetPicLabelWidget()->pixmap(Qt::ReturnByValue).toImage(),
                      made->GetPicLabelWidget()->pixmap(Qt::ReturnByValue).toImage());
            for (const char* button : {"HFPDDetailBtn", "HFPDAddFDLibBtn"})
                EXPECT_FALSE(shown->findChild<QToolButton*>(QString::fromLatin1(button))->isVisible()) << button;
            // The first three cells before could be made anew, the fourth not.
            if (test.inPlace && i < 3) {
                EXPECT_EQ(shown, before[i]) << "made anew where it stood";
            }
        }
        EXPECT_TRUE(turned.GetSelectedPics().isEmpty());
        EXPECT_EQ(turned.GetCheckedPicCount(), 0);
        if (test.inPlace) {
            EXPECT_EQ(moves.count, 0) << "a cell made anew left the list";
        }
    }
}

// The cells of pictures removed from a list on show are kept for the next
// pictures, out of sight: none of them comes up as a window of its own,
// however soon after being laid out it was removed (as when a page follows
// another before the list's events ran).
TEST(PicLabelListTest, TheCellsOfRemovedPicturesNeverShowByThemselves)
{
    const auto strayCells = [] {
        int stray = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            stray += qobject_cast<CPicLabel*>(window) && window->isVisible() ? 1 : 0;
        return stray;
    };
    CPicLabelList list;
    list.show();
    for (const bool settled : {true, false}) {
        for (const int count : {4, 2, 3}) {
            SCOPED_TRACE(testing::Message() << count << (settled ? " settled" : " at once"));
            const QList<unsigned> ids = list.AddPics(Pictures(count));
            if (settled)
                QApplication::sendPostedEvents();
            for (unsigned id : ids)
                EXPECT_TRUE(list.GetPicLabel(id)->isVisible());
            list.DelAllPics();
            QApplication::sendPostedEvents();
            EXPECT_EQ(strayCells(), 0) << "a removed cell shows as a window";
            EXPECT_TRUE(list.findChildren<CPicLabel*>().isEmpty());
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

// A picture that arrives later with its look scaled off the GUI thread shows
// that look as it came when it has the size the cell asks for; a look made
// for another size is not taken, and the cell scales the picture itself.
TEST(PicLabelListTest, APictureSetLaterWithItsScaledLookShowsThatLook)
{
    QImage image(300, 100, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QPixmap picture = QPixmap::fromImage(image);
    const struct
    {
        const char* shows;
        QSize scaledFor;
        bool taken;
    } cases[] = {
        {"a look for the cell's size", {60, 40}, true},
        {"a look for another size", {30, 30}, false},
    };
    for (const auto& c : cases) {
        CPicLabelList list;
        list.SetPictureSize(60, 40);
        list.AddPics({QPixmap()});
        auto* cell = qobject_cast<CPicLabel*>(list.GetPicLabel(1));
        ASSERT_NE(cell, nullptr);
        const QPixmap scaled = QPixmap::fromImage(CPicLabel::ShownAt(image, c.scaledFor));
        cell->SetPicture(picture, scaled);
        const QPixmap shown = cell->GetPicLabelWidget()->pixmap(Qt::ReturnByValue);
        EXPECT_EQ(shown.size(), QSize(60, 20)) << c.shows;
        EXPECT_EQ(shown.cacheKey() == scaled.cacheKey(), c.taken) << c.shows;
    }
}

// A picture scaled beforehand off the GUI thread is shown as it came when it
// has the size the cell asks for, with the pixels the cell would have made;
// otherwise, and after a resize, the cell scales the picture itself.
TEST(PicLabelListTest, APictureScaledBeforehandShowsAsTheCellWouldScaleIt)
{
    QImage image(300, 100, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, (y * 7) % 256, (x * y) % 256));
    const QPixmap picture = QPixmap::fromImage(image);
    const auto shownIn = [](const CPicLabelList& list) {
        auto* cell = qobject_cast<CPicLabel*>(list.GetPicLabel(list.GetFirstPicLsh()));
        return cell ? cell->GetPicLabelWidget()->pixmap(Qt::ReturnByValue) : QPixmap();
    };
    CPicLabelList scaledByCell;
    scaledByCell.SetPictureSize(60, 40);
    scaledByCell.AddPics({picture});
    const QImage expected = shownIn(scaledByCell).toImage();
    ASSERT_EQ(expected.size(), QSize(60, 20));

    const QPixmap beforehand = QPixmap::fromImage(CPicLabel::ShownAt(image, QSize(60, 40)));
    CPicLabelList scaledBeforehand;
    scaledBeforehand.SetPictureSize(60, 40);
    scaledBeforehand.AddPics({picture}, {beforehand});
    EXPECT_EQ(shownIn(scaledBeforehand).cacheKey(), beforehand.cacheKey()) << "not scaled again";
    EXPECT_EQ(shownIn(scaledBeforehand).toImage(), expected);

    CPicLabelList otherSize;
    otherSize.SetPictureSize(60, 40);
    otherSize.AddPics({picture}, {QPixmap::fromImage(CPicLabel::ShownAt(image, QSize(30, 30)))});
    EXPECT_EQ(shownIn(otherSize).toImage(), expected) << "a picture scaled for another size is not taken";

    scaledBeforehand.SetPictureSize(120, 80);
    scaledByCell.SetPictureSize(120, 80);
    EXPECT_EQ(shownIn(scaledBeforehand).size(), QSize(120, 40));
    EXPECT_EQ(shownIn(scaledBeforehand).toImage(), shownIn(scaledByCell).toImage()) << "scaled from the picture itself";
}

// A list of picture files: pictures written to a folder, 20 x 10 each.
class PicFileListTest : public ::testing::Test
{
protected:
    QList<QString> Files(int count)
    {
        QList<QString> paths;
        for (int i = 0; i < count; ++i) {
            const QString path = m_folder.filePath(QString("pic%1.jpg").arg(i));
            if (!QFile::exists(path)) {
                QImage image(20, 10, QImage::Format_RGB32);
                image.fill(qRgb(i % 256, 0, 0));
                image.save(path);
            }
            paths.append(path);
        }
        return paths;
    }

    // Pictures 40 x 30 in a list with room for 3 x 2 of them.
    void MakeList(CPicLabelList& list)
    {
        list.resize(3 * 40 + 2 * 6, 2 * 30 + 6);
        list.show();
    }

    // The size of the thumbnail a list shows of a file of the name and
    // bytes; 0 x 0 for none.
    QSize ThumbnailOf(const QString& name, const QByteArray& bytes)
    {
        QFile file(m_folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QSize(-1, -1);
        file.close();
        CPicLabelList list(40, 30, nullptr);
        MakeList(list);
        const QList<unsigned> ids = list.AddPics(QList<QString>{file.fileName()});
        const auto* cell = qobject_cast<CPicLabel*>(list.GetPicLabel(ids.value(0)));
        const QSize shown = cell ? cell->GetPicLabelWidget()->pixmap(Qt::ReturnByValue).size() : QSize(-1, -1);
        file.remove();
        return shown;
    }

    QTemporaryDir m_folder;
};

// Only the page shown has cells, however long the list; the pages follow
// the list's size and every change of them is told.
TEST_F(PicFileListTest, OnlyThePageShownHasCells)
{
    CPicLabelList list(40, 30, nullptr);
    MakeList(list);
    QSignalSpy pages(&list, &CPicLabelList::SignalSetPageInfo);
    const QList<unsigned> ids = list.AddPics(Files(1000));
    ASSERT_EQ(ids.size(), 1000);
    EXPECT_EQ(list.GetPageSize(), 6u);
    EXPECT_EQ(list.GetPageCount(), 167u);
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_EQ(pages.last(), (QList<QVariant>{167u, 1u}));
    EXPECT_EQ(list.findChildren<CPicLabel*>().size(), 6);
    ASSERT_NE(list.GetPicLabel(ids[5]), nullptr);
    EXPECT_EQ(list.GetPicLabel(ids[6]), nullptr) << "the seventh is on page two";
    const auto* first = qobject_cast<CPicLabel*>(list.GetPicLabel(ids[0]));
    EXPECT_FALSE(first->GetPicLabelWidget()->pixmap(Qt::ReturnByValue).isNull()) << "the thumbnail was read";

    const struct
    {
        const char* what;
        unsigned asked;
        unsigned shown;
    } turns[] = {{"page two", 2, 2}, {"past the last page", 999, 167}, {"page zero", 0, 1}};
    for (const auto& turn : turns) {
        list.OnShowPage(turn.asked);
        EXPECT_EQ(list.GetCurrentPage(), turn.shown) << turn.what;
        EXPECT_EQ(pages.last(), (QList<QVariant>{167u, turn.shown})) << turn.what;
        EXPECT_NE(list.GetPicLabel(ids[(turn.shown - 1) * 6]), nullptr) << turn.what;
    }
    list.OnShowPage(167);
    EXPECT_EQ(list.findChildren<CPicLabel*>().size(), 4) << "1000 = 166 x 6 + 4";

    // Twice as wide: twice the page; the first picture shown stays shown.
    list.OnShowPage(3);
    list.resize(6 * 40 + 5 * 6, 2 * 30 + 6);
    EXPECT_EQ(list.GetPageSize(), 12u);
    EXPECT_EQ(list.GetCurrentPage(), 2u);
    EXPECT_NE(list.GetPicLabel(ids[12]), nullptr);
}

// The look-ups the browser's removal relies on, and the selection it reads.
TEST_F(PicFileListTest, NeighboursSelectionAndRemoval)
{
    CPicLabelList list(40, 30, nullptr);
    MakeList(list);
    EXPECT_EQ(list.GetFirstPicLsh(), CPicLabelList::kNoPic);
    const QList<unsigned> ids = list.AddPics(Files(8));
    EXPECT_EQ(list.GetFirstPicLsh(), ids[0]);
    EXPECT_EQ(list.GetNextPicLsh(ids[2]), ids[3]);
    EXPECT_EQ(list.GetNextPicLsh(ids[7]), CPicLabelList::kNoPic) << "the last";
    EXPECT_EQ(list.GetNextPicLsh(9999), CPicLabelList::kNoPic) << "unknown";

    auto* data = new CorvaGUIToolkit::CPicDataModel;
    list.SetModel(data);
    for (unsigned id : ids) {
        CorvaGUIToolkit::CMultiPairData item;
        item.InsertPairData(257, QString::number(id));
        data->AddItem(id, item);
    }
    list.SetSupportMultiSel(true);
    list.SetPicSelected(ids[1], true);
    list.SetPicSelected(ids[7], true);  // off the page shown
    CorvaGUIToolkit::CPicDataModel selection;
    selection.AddItem(12345, {});
    EXPECT_EQ(list.GetSelectedPics(&selection), (QList<unsigned>{ids[1], ids[7]}));
    EXPECT_EQ(selection.GetItemNum(), 2) << "only the selected items";
    EXPECT_EQ(selection.GetItem(ids[7]).GetPairData(257).toString(), QString::number(ids[7]));

    list.SetNoSelectedPic();
    EXPECT_TRUE(list.GetSelectedPics(nullptr).isEmpty());

    list.DelPics({ids[0], ids[1], 4242});
    EXPECT_EQ(list.GetFirstPicLsh(), ids[2]);
    EXPECT_EQ(list.GetPageCount(), 1u);
    EXPECT_NE(list.GetPicLabel(ids[7]), nullptr) << "moved up onto page one";
    list.DelAllPics();
    EXPECT_EQ(list.GetFirstPicLsh(), CPicLabelList::kNoPic);
    EXPECT_TRUE(list.findChildren<CPicLabel*>().isEmpty());
}

// A click is told before the list selects the cell, so that its owner can
// clear the others first; a double click names the cell.
TEST_F(PicFileListTest, ClicksAreToldAndSelect)
{
    CPicLabelList list(40, 30, nullptr);
    MakeList(list);
    const QList<unsigned> ids = list.AddPics(Files(3));
    list.SetLabelTips({"first", "second", "third"});
    list.SetSupportMultiSel(true);
    QList<unsigned> selectedWhenTold;
    QObject::connect(&list, &CPicLabelList::SignalLabelClicked, [&] { selectedWhenTold = list.GetSelectedPics(); });
    QSignalSpy doubleClicks(&list, &CPicLabelList::SignalLabelDbClicked);

    QWidget* second = list.GetPicLabel(ids[1]);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->toolTip(), "second");
    QTest::mouseClick(list.GetPicLabel(ids[0]), Qt::LeftButton);
    QTest::mouseClick(second, Qt::LeftButton);
    EXPECT_EQ(selectedWhenTold, QList<unsigned>{ids[0]}) << "told before the second was selected";
    EXPECT_EQ(list.GetSelectedPics(), (QList<unsigned>{ids[0], ids[1]})) << "nobody cleared the first";
    QTest::mouseDClick(second, Qt::LeftButton);
    ASSERT_EQ(doubleClicks.count(), 1);
    EXPECT_EQ(doubleClicks.first().first().toUInt(), ids[1]);
}

// A long list makes tool tips and data when they are first needed: the
// cells of the page shown ask for their tips, the model for missing items.
TEST_F(PicFileListTest, TipsAndDataComeFromTheirSourcesWhenNeeded)
{
    CPicLabelList list(40, 30, nullptr);
    MakeList(list);
    auto* data = new CorvaGUIToolkit::CPicDataModel;
    list.SetModel(data);
    const QList<unsigned> ids = list.AddPics(Files(20));
    QList<unsigned> asked;
    list.SetLabelTipSource([&asked](unsigned id) {
        asked.append(id);
        return QString("tip %1").arg(id);
    });
    EXPECT_EQ(asked, ids.mid(0, 6)) << "the cells shown, at once";
    EXPECT_EQ(list.GetPicLabel(ids[2])->toolTip(), QString("tip %1").arg(ids[2]));
    list.OnShowPage(2);
    EXPECT_EQ(asked.size(), 12);

    data->SetItemSource([](unsigned id) {
        CorvaGUIToolkit::CMultiPairData item;
        item.InsertPairData(257, id * 10);
        return item;
    });
    CorvaGUIToolkit::CMultiPairData stored;
    stored.InsertPairData(257, 1);
    data->AddItem(ids[0], stored);
    EXPECT_EQ(data->GetItem(ids[0]).GetPairData(257).toUInt(), 1u) << "an item added stands";
    EXPECT_EQ(data->GetItem(ids[19]).GetPairData(257).toUInt(), ids[19] * 10);
    EXPECT_EQ(data->GetItemNum(), 1) << "made items are not kept";
}

// A picture file may be anything its name does not say; what decodes past
// the cap of every outside picture is not decoded, whatever the name.
TEST_F(PicFileListTest, AThumbnailOverTheCapIsNotDecodedWhateverItsName)
{
    using corvane::test::Gif;
    // The screen is 0 wide: the frame far to the right makes the canvas 8193 x 8193.
    const QByteArray overTheCap = Gif(0, 8193, {{8192, 0, 1, 1}});
    const struct
    {
        const char* what;
        const char* name;
        QByteArray bytes;
        QSize shown;  // 0 x 0: no thumbnail
    } cases[] = {
        {"a small GIF named as a JPEG", "small.jpg", Gif(80, 60, {{0, 0, 80, 60}}), QSize(40, 30)},
        {"a GIF over the cap named as a JPEG", "large.jpg", overTheCap, QSize(0, 0)},
        {"the same named as a GIF", "large.gif", overTheCap, QSize(0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        corvane::test::LogCapture log;
        EXPECT_EQ(ThumbnailOf(c.name, c.bytes), c.shown);
        EXPECT_EQ(log.Contains("is not decoded: it takes more than 201326592 bytes."), c.shown.isEmpty()) << log.Text();
    }
}

// A thumbnail is only of a format read from outside, whatever the file's
// name, and within that format's cap.
TEST_F(PicFileListTest, AThumbnailIsOnlyOfAFormatReadFromOutsideWithinItsCap)
{
    for (const corvane::test::OutsidePicture& c : corvane::test::OutsidePictures()) {
        SCOPED_TRACE(c.what);
        corvane::test::LogCapture log;
        const QSize shown = c.decoded.isValid() ? c.decoded.scaled(40, 30, Qt::KeepAspectRatio) : QSize(0, 0);
        EXPECT_EQ(ThumbnailOf(c.name, c.bytes), shown);
        EXPECT_EQ(log.Contains(" is not decoded"), !c.decoded.isValid()) << log.Text();
    }
}

}  // namespace
