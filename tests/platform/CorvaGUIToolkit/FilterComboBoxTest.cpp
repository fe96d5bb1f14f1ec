#include "CorvaGUIToolkit/FilterComboBox.h"

#include <gtest/gtest.h>

#include <QCompleter>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QStandardItemModel>

#include "CorvaGUIToolkit/ComboBoxModel.h"

namespace filter_combo_box_test {

// The entries "All", then the rows of the model added.
TEST(FilterComboBoxTest, TypedTextOffersTheEntriesThatContainIt)
{
    QStandardItemModel devices;
    for (const char* name : {"Yard Recorder", "Gate Recorder", "Door Controller"})
        devices.appendRow(new QStandardItem(name));
    CorvaGUIToolkit::CComboBoxModel entries;
    entries.AddComboBoxModel(&devices);
    CorvaGUIToolkit::CFilterComboBox combo;
    combo.setModel(&entries);
    ASSERT_EQ(combo.count(), 4);
    EXPECT_EQ(combo.itemText(0), "All");
    EXPECT_EQ(combo.itemText(3), "Door Controller");

    QCompleter* completer = combo.completer();
    completer->setCompletionPrefix(QStringLiteral("RECORD"));
    QStringList offered;
    for (int row = 0; row < completer->completionCount(); ++row) {
        completer->setCurrentRow(row);
        offered << completer->currentCompletion();
    }
    EXPECT_EQ(offered, (QStringList{"Yard Recorder", "Gate Recorder"})) << "anywhere in the entry, whatever the case";
}

TEST(FilterComboBoxTest, TextThatChoosesNothingGoesBackOnLeaving)
{
    CorvaGUIToolkit::CFilterComboBox combo;
    combo.addItems({"All", "Yard Recorder"});
    combo.setCurrentIndex(1);
    combo.lineEdit()->setText(QStringLiteral("Ya"));
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(&combo, &leave);
    EXPECT_EQ(combo.currentText(), "Yard Recorder");
    EXPECT_EQ(combo.currentIndex(), 1);
}

}  // namespace filter_combo_box_test
