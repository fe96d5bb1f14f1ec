#include "CorvaGUIToolkit/ComboBox.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

namespace combo_box_test {

// A chosen name longer than the closed box is shown cut with an ellipsis
// (not clipped in the middle of a letter), and whole where it fits.
TEST(ComboBoxTest, AChosenTextTooLongForTheBoxIsShownCutWithAnEllipsis)
{
    const QString name = QStringLiteral("North Campus Archive Storage Server");
    CorvaGUIToolkit::CComboBox combo;
    combo.addItem(name);
    const QFontMetrics metrics(combo.font());
    const struct
    {
        const char* what;
        int width;
        bool whole;
    } cases[] = {{"narrow", metrics.horizontalAdvance(name) / 2, false},
                 {"wide", metrics.horizontalAdvance(name) + 100, true}};
    for (const auto& c : cases) {
        combo.resize(c.width, combo.sizeHint().height());
        const QString shown = combo.ShownText();
        if (c.whole) {
            EXPECT_EQ(shown, name) << c.what;
            continue;
        }
        EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << c.what << ": " << shown.toStdString();
        EXPECT_TRUE(name.startsWith(shown.chopped(1))) << c.what;
        EXPECT_LT(metrics.horizontalAdvance(shown), c.width) << c.what;
    }
}

}  // namespace combo_box_test
