#include "CorvaGUIToolkit/TextFit.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

namespace text_fit_test {

using CorvaGUIToolkit::WidenToSizeHint;
using CorvaGUIToolkit::WrapText;

const QString kLongText =
    "Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character "
    "for your password with at least two kinds of them contained.";

TEST(TextFitTest, AFixedWidthGrowsToTheTextAndStaysFixed)
{
    struct Case
    {
        const char* what;
        int minimum;
        int maximum;
        bool staysFixed;
    };
    const Case cases[] = {
        {"fixed, too narrow", 10, 10, true},
        {"free, too narrow", 10, QWIDGETSIZE_MAX, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QLabel label;
        label.setMinimumWidth(c.minimum);
        label.setMaximumWidth(c.maximum);
        label.setText("User Name:");
        const int needed = label.sizeHint().width();

        EXPECT_EQ(WidenToSizeHint(label), needed - c.minimum);
        EXPECT_EQ(label.minimumWidth(), needed);
        EXPECT_EQ(label.maximumWidth() == label.minimumWidth(), c.staysFixed);
    }
}

TEST(TextFitTest, AWidthThatHoldsTheTextIsLeftAlone)
{
    QLabel label("OK");
    label.setFixedWidth(label.sizeHint().width() + 50);
    const int before = label.width();
    EXPECT_EQ(WidenToSizeHint(label), 0);
    EXPECT_EQ(label.minimumWidth(), before);
    EXPECT_EQ(label.maximumWidth(), before);
}

// A page list fixed too narrow for its longest page grows until every item
// shows whole, room for the scroll bar kept where the list may show one.
TEST(TextFitTest, APageListGrowsToItsWidestItem)
{
    const struct
    {
        const char* what;
        Qt::ScrollBarPolicy scrollBar;
    } cases[] = {{"without a scroll bar", Qt::ScrollBarAlwaysOff}, {"with one as needed", Qt::ScrollBarAsNeeded}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QListWidget list;
        list.setVerticalScrollBarPolicy(c.scrollBar);
        list.addItems({"Network", "Server Authentication"});
        list.setFixedWidth(60);
        list.show();
        EXPECT_GT(CorvaGUIToolkit::WidenToItems(list), 0);
        EXPECT_EQ(list.minimumWidth(), list.maximumWidth()) << "still fixed";
        const int scrollBar = c.scrollBar == Qt::ScrollBarAlwaysOff ? 0 : list.verticalScrollBar()->sizeHint().width();
        for (int row = 0; row < list.count(); ++row) {
            EXPECT_LE(list.sizeHintForIndex(list.model()->index(row, 0)).width(),
                      list.width() - 2 * list.frameWidth() - scrollBar)
                << list.item(row)->text().toStdString();
        }
        EXPECT_EQ(CorvaGUIToolkit::WidenToItems(list), 0) << "a second call leaves it alone";
    }
}

TEST(TextFitTest, AButtonGrowsToWhatItsStyleNeedsForItsText)
{
    QPushButton button("UnLock");
    button.setFixedSize(20, 20);
    const int grown = WidenToSizeHint(button);
    EXPECT_EQ(button.width(), button.sizeHint().width());
    EXPECT_EQ(grown, button.width() - 20);
    EXPECT_EQ(button.maximumWidth(), button.width()) << "still fixed";
    EXPECT_EQ(button.height(), 20) << "only the width changes";
}

// A panel fixed too narrow for two captions side by side grows until its
// layout gives each caption its whole text, stays fixed, and is left alone
// once wide enough.
TEST(TextFitTest, APanelGrowsToWhatItsLayoutNeedsForEveryChild)
{
    QWidget panel;
    auto* row = new QHBoxLayout(&panel);
    auto* first = new QLabel("Queuing-Up Time", &panel);
    auto* second = new QLabel("Queue Status", &panel);
    row->addWidget(first);
    row->addWidget(second);
    panel.setFixedWidth(40);
    const int grown = CorvaGUIToolkit::WidenToLayout(panel);
    EXPECT_EQ(panel.width(), 40 + grown);
    EXPECT_EQ(panel.maximumWidth(), panel.width()) << "still fixed";
    panel.show();
    EXPECT_GE(first->width(), first->sizeHint().width());
    EXPECT_GE(second->width(), second->sizeHint().width());
    EXPECT_EQ(CorvaGUIToolkit::WidenToLayout(panel), 0) << "a second call leaves it alone";
}

TEST(TextFitTest, WrappedLinesFitTheWidthAndKeepEveryWord)
{
    const QFont font;
    const QFontMetrics metrics(font);
    for (const int chars : {20, 45, 80}) {
        SCOPED_TRACE(chars);
        const int width = metrics.averageCharWidth() * chars;
        const QStringList lines = WrapText(font, kLongText, width).split('\n');
        EXPECT_GT(lines.size(), 1);
        for (const QString& line : lines) {
            EXPECT_LE(metrics.horizontalAdvance(line), width) << line.toStdString();
            EXPECT_FALSE(line.endsWith(' ')) << line.toStdString();
        }
        EXPECT_EQ(lines.join(' '), kLongText) << "broken only between words";
    }
}

TEST(TextFitTest, WrappingKeepsShortTextsLineBreaksAndCutsOnlyOverlongWords)
{
    const QFont font;
    const QFontMetrics metrics(font);
    const int width = metrics.averageCharWidth() * 10;
    struct Case
    {
        const char* what;
        QString text;
        QString expected;
    };
    const Case cases[] = {
        {"short text", "Login", "Login"},
        {"empty", "", ""},
        {"own line breaks", "One\n\nTwo", "One\n\nTwo"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WrapText(font, c.text, width), c.expected) << c.what;

    const QString word(30, QChar('W'));
    const QStringList pieces = WrapText(font, word, width).split('\n');
    EXPECT_GT(pieces.size(), 1);
    EXPECT_EQ(pieces.join(QString()), word);
    for (const QString& piece : pieces)
        EXPECT_LE(metrics.horizontalAdvance(piece), width);
}

// A label whose width the layout fixes: its font shrinks until the text fits,
// no further than the smallest size, and grows back when there is room.
TEST(TextFitTest, ALabelsFontShrinksToItsWidthAndGrowsBack)
{
    QLabel label("Vehicle Colour");
    QFont nine = label.font();
    nine.setPointSize(9);
    const int width = QFontMetrics(nine).horizontalAdvance(label.text());
    label.setFixedWidth(width);
    CorvaGUIToolkit::FitFontToWidth(label, 12, 6);
    EXPECT_GE(label.font().pointSize(), 9);
    EXPECT_LT(label.font().pointSize(), 12);
    EXPECT_LE(QFontMetrics(label.font()).horizontalAdvance(label.text()), width);

    label.setFixedWidth(1);
    CorvaGUIToolkit::FitFontToWidth(label, 12, 6);
    EXPECT_EQ(label.font().pointSize(), 6);

    label.setFixedWidth(600);
    CorvaGUIToolkit::FitFontToWidth(label, 12, 6);
    EXPECT_EQ(label.font().pointSize(), 12);
}

// A word-wrapped label of fixed width and height: its font shrinks until the
// wrapped lines fit both, no further than the smallest size.
TEST(TextFitTest, AWrappedLabelsFontShrinksToItsBox)
{
    QLabel label("Drag the picture to the frame below,\n click Add Local Picture to add pictures to compare.");
    label.setWordWrap(true);
    label.setAlignment(Qt::AlignCenter);
    const auto fits = [&label] {
        const QRect room = label.contentsRect();
        return room.contains(
            label.fontMetrics().boundingRect(room, int(label.alignment()) | Qt::TextWordWrap, label.text()));
    };
    label.setFixedSize(280, 66);
    CorvaGUIToolkit::FitFontToBox(label, 12, 6);
    EXPECT_LT(label.font().pointSize(), 12) << "at twelve points the wrapped text is taller than the box";
    EXPECT_TRUE(fits());
    QFont larger = label.font();
    larger.setPointSize(larger.pointSize() + 1);
    label.setFont(larger);
    EXPECT_FALSE(fits()) << "the largest size that fits";

    label.setFixedSize(40, 10);
    CorvaGUIToolkit::FitFontToBox(label, 12, 6);
    EXPECT_EQ(label.font().pointSize(), 6);

    label.setFixedSize(900, 200);
    CorvaGUIToolkit::FitFontToBox(label, 12, 6);
    EXPECT_EQ(label.font().pointSize(), 12);
}

}  // namespace text_fit_test
