#include "ui/EventManagement/FormTextFit.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "CorvaGUIToolkit/HeaderView.h"
#include "ui/EventManagement/CheckTableWidget.h"
#include "ui/EventManagement/ClientActionRows.h"

namespace corvane::test {
namespace form_text_fit_test {

// A client-action table as the form builds it (fixed 240 wide, column 0 at
// 120) holding rows longer than the column and a sound box in row 0.
struct ClientActions
{
    QWidget root;
    CCheckTableWidgetEx* table = new CCheckTableWidgetEx(&root);
    QComboBox* sound = new QComboBox;

    ClientActions()
    {
        table->setFixedWidth(240);
        table->SetHeaderLabel(0, QStringLiteral("Client Action Linkage"));
        for (const char* text : {"Audio Warning", "Email Linkage", "Alarm AutoPreview", "Warning on Monitor"}) {
            const int row = table->AddBottomLevelItem();
            table->SetText(row, 0, QString::fromLatin1(text));
            table->SetCheckState(row, 0, false);
        }
        sound->addItem(QStringLiteral("Audio | Video Exception Sound"));
        table->SetItemWidget(0, 1, sound);
    }
};

TEST(FormTextFitTest, TheClientActionTableShowsItsRowsAndSoundBoxWhole)
{
    ClientActions form;
    Corvane::FitEventFormToText(form.root);

    const QFontMetrics metrics(form.table->font());
    EXPECT_GT(form.table->columnWidth(0), metrics.horizontalAdvance(QStringLiteral("Warning on Monitor")))
        << "the longest row text fits beside its check box";
    EXPECT_GE(form.table->columnWidth(0), form.table->header()->sectionSizeHint(0)) << "the heading fits";
    EXPECT_GE(form.table->columnWidth(1), form.sound->sizeHint().width());
    EXPECT_GE(form.table->width(), form.table->columnWidth(0) + form.table->columnWidth(1))
        << "both columns fit inside the table";
    EXPECT_EQ(form.table->minimumWidth(), form.table->maximumWidth()) << "a fixed width stays fixed";
}

// A sound box that shows long names cut: the table may narrow to the box's
// least width beside whole row texts, and widens up to the whole name, also
// for a name added later.
TEST(FormTextFitTest, AClientActionTableWithLongSoundNamesRangesFromTheLeastBoxToTheWholeName)
{
    ClientActions form;
    Corvane::PlaceSoundChoice(*form.table, *form.sound);
    Corvane::FitEventFormToText(form.root);
    const int least = form.table->minimumWidth();
    const int whole = form.table->maximumWidth();
    const QFontMetrics metrics(form.sound->font());
    const int text = form.table->columnWidth(0);
    EXPECT_GT(text, metrics.horizontalAdvance(QStringLiteral("Warning on Monitor")));
    EXPECT_GE(least - text, form.sound->minimumSizeHint().width()) << "the narrow box keeps its least width";
    EXPECT_LT(least - text, metrics.horizontalAdvance(QStringLiteral("Audio | Video Exception Sound")))
        << "but not the width of its longest name";
    EXPECT_GT(whole - text, metrics.horizontalAdvance(QStringLiteral("Audio | Video Exception Sound")));

    const QString added = QStringLiteral("Loading bay siren, north gate and visitor car park");
    form.sound->addItem(added);
    EXPECT_EQ(form.table->minimumWidth(), least) << "a longer name does not widen the narrow table";
    EXPECT_GT(form.table->maximumWidth() - text, metrics.horizontalAdvance(added));
}

TEST(FormTextFitTest, ALinkageTableIsAsWideAsItsHeading)
{
    QWidget root;
    auto* narrow = new CCheckTableWidget(&root);
    narrow->setFixedWidth(120);
    narrow->SetHeaderLabel(0, QStringLiteral("Channel Record Linkage"));
    auto* wide = new CCheckTableWidget(&root);
    wide->setFixedWidth(400);
    wide->SetHeaderLabel(0, QStringLiteral("Alarm Output Linkage"));

    Corvane::FitEventFormToText(root);

    EXPECT_GE(narrow->width() - 2 * narrow->frameWidth(), narrow->header()->sectionSizeHint(0))
        << "the heading, on two lines, and its check box show whole";
    EXPECT_GE(narrow->maximumWidth() - 2 * narrow->frameWidth(), narrow->GetHeaderView()->OneLineSectionSize(0))
        << "and on one line where the window has room";
    EXPECT_LT(narrow->minimumWidth(), narrow->maximumWidth());
    EXPECT_EQ(wide->width(), 400) << "never narrowed";
}

TEST(FormTextFitTest, OnlyCappedWidthsThatCutTheirTextGrow)
{
    QWidget root;
    auto* layout = new QVBoxLayout(&root);
    auto* cut = new QPushButton(QStringLiteral("Templates Edit"));
    cut->setFixedWidth(40);
    auto* roomy = new QPushButton(QStringLiteral("Save"));
    roomy->setFixedWidth(400);
    auto* kinds = new QComboBox;
    kinds->setFixedWidth(60);
    layout->addWidget(kinds);  // laid out (and measured) while still empty
    root.adjustSize();
    kinds->addItems({QStringLiteral("Motion Detection"), QStringLiteral("Unattended Baggage Detection")});
    auto* free = new QLabel(QStringLiteral("Camera Linkage:"));
    auto* least = new QLabel(QStringLiteral("Camera Linkage:"));
    least->setMinimumWidth(40);
    auto* wrapped = new QLabel(QStringLiteral("Proportion of Object on Area:"));
    wrapped->setWordWrap(true);
    wrapped->setMaximumWidth(60);
    for (QWidget* widget : {static_cast<QWidget*>(cut), static_cast<QWidget*>(roomy), static_cast<QWidget*>(free),
                            static_cast<QWidget*>(least), static_cast<QWidget*>(wrapped)})
        layout->addWidget(widget);

    Corvane::FitCappedWidgetsToText(root);

    EXPECT_EQ(cut->minimumWidth(), cut->sizeHint().width());
    EXPECT_EQ(cut->maximumWidth(), cut->minimumWidth()) << "still fixed, only wider";
    EXPECT_EQ(roomy->minimumWidth(), 400) << "never narrowed";
    EXPECT_GT(kinds->minimumWidth(),
              QFontMetrics(kinds->font()).horizontalAdvance(QStringLiteral("Unattended Baggage Detection")))
        << "the longest entry shows whole";
    EXPECT_EQ(free->minimumWidth(), 0) << "a width the layout gives is left to the layout";
    EXPECT_EQ(least->minimumWidth(), least->sizeHint().width()) << "a least width below the text grows to it";
    EXPECT_EQ(wrapped->maximumWidth(), 60) << "a wrapped label keeps its width";
}

}  // namespace form_text_fit_test
}  // namespace corvane::test
