#include "CorvaGUIToolkit/ComboBox.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

#include "support/ComboFieldInk.h"

namespace combo_box_test {

using corvane::test::InkInComboField;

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

// An empty box says what its placeholder says, in the field where a chosen
// text would stand, and stops saying it once an entry is chosen.
TEST(ComboBoxTest, AnEmptyBoxShowsItsPlaceholderWhereTheChosenTextStands)
{
    const QString hint = QStringLiteral("No configurable event");
    CorvaGUIToolkit::CComboBox combo;
    combo.resize(QFontMetrics(combo.font()).horizontalAdvance(hint) + 60, combo.sizeHint().height());
    EXPECT_TRUE(InkInComboField(combo, combo).isNull()) << "an empty box without a placeholder shows nothing";

    combo.setPlaceholderText(hint);
    const QRect ink = InkInComboField(combo, combo);
    ASSERT_FALSE(ink.isNull()) << "the placeholder is painted";
    const int advance = QFontMetrics(combo.font()).horizontalAdvance(hint);
    EXPECT_NEAR(ink.width(), advance, advance / 10) << "as wide as the whole placeholder text";

    combo.AddItem(QStringLiteral("Motion"));
    combo.setCurrentIndex(0);
    EXPECT_LT(InkInComboField(combo, combo).width(), advance / 2) << "a chosen entry replaces it";
}

}  // namespace combo_box_test
