#include "ui/Public/PublicWidget/DrawLabel.h"

#include <gtest/gtest.h>

#include <QVariant>

#include "PaintedPixels.h"

namespace draw_label_test {

using Corvane::CDrawLabel;
using corvane::test::Painted;
using corvane::test::PixelsOf;

const QColor kTitleColor(255, 0, 0);
const QColor kDescriptionGrey(143, 143, 143);
const QString kArabic = QString::fromUtf8("\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7");

TEST(DrawLabelTest, TextsGoIntoTheirBands)
{
    const struct
    {
        const char* what;
        QString title;
        QString description;
        QRect titleRect;
        QRect descriptionRect;
        int titleAlignment;
        int descriptionAlignment;
    } cases[] = {
        // 300 x 100, no margin: inner rectangle (2, 2, 296, 96); bands of 76 pixels split 3 : 4.
        {"both", "Title", "Description", QRect(2, 2, 296, 32), QRect(2, 53, 296, 43), Qt::AlignBottom, Qt::AlignTop},
        {"title only", "Title", "", QRect(2, 2, 296, 96), QRect(), Qt::AlignVCenter, 0},
        {"description only", "", "Description", QRect(), QRect(2, 2, 296, 96), 0, Qt::AlignVCenter},
        {"neither", "", "", QRect(), QRect(), 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CDrawLabel label;
        label.setContentsMargins(0, 0, 0, 0);
        label.resize(300, 100);
        label.SetItemText(c.title);
        label.SetItemDescription(c.description);

        const CDrawLabel::TextLayout layout = label.GetTextLayout();
        EXPECT_EQ(layout.rcTitle, c.titleRect);
        EXPECT_EQ(layout.rcDescription, c.descriptionRect);
        const int vertical = Qt::AlignTop | Qt::AlignBottom | Qt::AlignVCenter;
        EXPECT_EQ(layout.nTitleFlags & vertical, c.titleAlignment);
        EXPECT_EQ(layout.nDescriptionFlags & vertical, c.descriptionAlignment);
    }
}

TEST(DrawLabelTest, TheBandsFollowTheContentsMargins)
{
    CDrawLabel label;
    label.setContentsMargins(10, 5, 0, 0);
    label.resize(300, 105);
    label.SetItemText("Title");
    label.SetItemDescription("Description");
    const CDrawLabel::TextLayout layout = label.GetTextLayout();
    EXPECT_EQ(layout.rcTitle, QRect(12, 7, 286, 32));
    EXPECT_EQ(layout.rcDescription, QRect(12, 58, 286, 43));
}

TEST(DrawLabelTest, TheTitlesDirectionHoldsForBothTexts)
{
    const struct
    {
        const char* what;
        QString title;
        QString description;
        int direction;
    } cases[] = {
        {"right-to-left title", kArabic, "Description", Qt::TextForceRightToLeft},
        {"left-to-right title over a right-to-left description", "Title", kArabic, Qt::TextForceLeftToRight},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CDrawLabel label;
        label.resize(300, 100);
        label.SetItemText(c.title);
        label.SetItemDescription(c.description);
        const CDrawLabel::TextLayout layout = label.GetTextLayout();
        const int directions = Qt::TextForceLeftToRight | Qt::TextForceRightToLeft;
        EXPECT_EQ(layout.nTitleFlags & directions, c.direction);
        EXPECT_EQ(layout.nDescriptionFlags & directions, c.direction);
        EXPECT_TRUE(layout.nDescriptionFlags & Qt::TextWordWrap);
    }
}

TEST(DrawLabelTest, TheTitleTakesItsColourAndTheDescriptionIsGrey)
{
    CDrawLabel label;
    label.setContentsMargins(0, 0, 0, 0);
    label.resize(300, 100);
    label.SetColor(kTitleColor);
    // The same capitals in both, so that only the font sizes differ.
    label.SetItemText("HELLO");
    label.SetItemDescription("HELLO");

    const QImage image = Painted(label);
    const QRect title = PixelsOf(image, kTitleColor);
    const QRect description = PixelsOf(image, kDescriptionGrey);
    const CDrawLabel::TextLayout layout = label.GetTextLayout();
    ASSERT_FALSE(title.isNull());
    ASSERT_FALSE(description.isNull());
    EXPECT_TRUE(layout.rcTitle.contains(title));
    EXPECT_TRUE(layout.rcDescription.contains(description));
    EXPECT_GT(title.height(), description.height()) << "25 pixels against 20";
    EXPECT_GT(title.width(), description.width());
}

TEST(DrawLabelTest, AStyleSheetSetsTheTitleColour)
{
    CDrawLabel label;
    EXPECT_FALSE(label.GetColor().isValid());
    label.setStyleSheet("qproperty-m_qColor: rgb(1, 2, 3);");
    label.ensurePolished();
    EXPECT_EQ(label.GetColor(), QColor(1, 2, 3));
    EXPECT_EQ(label.property("m_qColor").value<QColor>(), QColor(1, 2, 3));
}

}  // namespace draw_label_test
