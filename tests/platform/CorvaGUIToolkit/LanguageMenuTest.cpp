// The language menu as the user sees it: every picture entry is drawn whole,
// and a picture that cannot be read gives no entry.
#include "CorvaGUIToolkit/LanguageMenu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

namespace {

using CorvaGUIToolkit::CLanguageMenu;

int CountColour(const QImage& image, const QRect& area, QRgb colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) == colour ? 1 : 0;
    }
    return count;
}

TEST(LanguageMenuTest, EveryPictureIsDrawnWholeInItsEntry)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct
    {
        QSize size;
        QRgb colour;
    } pictures[] = {{{150, 20}, qRgb(200, 0, 0)}, {{40, 14}, qRgb(0, 0, 200)}, {{90, 26}, qRgb(0, 150, 0)}};
    CLanguageMenu menu(QStringLiteral("Language"));
    QList<QAction*> entries;
    for (const auto& picture : pictures) {
        QImage image(picture.size, QImage::Format_RGB32);
        image.fill(picture.colour);
        const QString path = dir.filePath(QString::number(entries.size()) + ".png");
        ASSERT_TRUE(image.save(path));
        QAction* entry = menu.AddLanguageAction(path);
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->text().isEmpty());
        entry->setCheckable(true);
        entries.append(entry);
    }
    EXPECT_EQ(menu.AddLanguageAction(dir.filePath("missing.png")), nullptr);
    EXPECT_EQ(menu.actions(), entries) << "a missing picture adds nothing";

    entries[0]->setChecked(true);
    menu.popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    const QImage shown = menu.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int i = 0; i < entries.size(); ++i) {
        const QRect entry = menu.actionGeometry(entries[i]);
        EXPECT_GE(entry.height(), pictures[i].size.height()) << i;
        EXPECT_GE(entry.width(), pictures[i].size.width()) << i;
        EXPECT_EQ(CountColour(shown, entry, pictures[i].colour), pictures[i].size.width() * pictures[i].size.height())
            << "entry " << i << " shows its whole picture, unscaled";
    }
    menu.hide();
}

}  // namespace
