// The target chooser of a face search by name: one picture per person, exactly
// one may be checked, and the 1-based number of the checked one is handed back.
#include "ui/MainWindow/Title/Intelligent/SmartPicture/ByNamePicture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include "CorvaGUIToolkit/InformationDlg.h"
#include "CorvaGUIToolkit/Label.h"
#include "CorvaGUIToolkit/PicLabelList.h"

namespace Corvane {
namespace by_name_picture_test {

using CorvaGUIToolkit::CPicLabel;
using CorvaGUIToolkit::CPicLabelList;

std::vector<Rewindcore::FaceLibImageInfo> Persons(int count)
{
    std::vector<Rewindcore::FaceLibImageInfo> records(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        records[static_cast<size_t>(i)].fields[0] = "id" + std::to_string(i);
        records[static_cast<size_t>(i)].fields[3] = "Person " + std::to_string(i + 1);
    }
    return records;
}

QList<QPixmap> Pictures(int count)
{
    QList<QPixmap> pictures;
    for (int i = 0; i < count; ++i)
        pictures << QPixmap();  // a failed download still lists its person
    return pictures;
}

QStringList Notices()
{
    QStringList texts;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* notice = qobject_cast<CorvaGUIToolkit::CInformationDlg*>(widget))
            texts << notice->GetText();
    }
    return texts;
}

void CloseNotices()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<CorvaGUIToolkit::CInformationDlg*>(widget))
            delete widget;
    }
}

class ByNamePictureTest : public ::testing::Test
{
protected:
    void TearDown() override { CloseNotices(); }

    void Fill(int records, int pictures)
    {
        dialog.SetPictureData(Persons(records));
        dialog.ShowUI(Pictures(pictures));
    }
    CPicLabelList* List() const { return dialog.findChild<CPicLabelList*>("m_pPictureFrame"); }
    CPicLabel* Cell(unsigned id) const { return qobject_cast<CPicLabel*>(List()->GetPicLabel(id)); }
    void Click(unsigned id) { Cell(id)->GetCheckBox()->click(); }
    QString Count() const { return dialog.findChild<CorvaGUIToolkit::CLabel*>("m_PicNumlabel")->text(); }

    CByNamePicture dialog{nullptr};
};

TEST_F(ByNamePictureTest, CountTextAndRowsOfFive)
{
    struct Case
    {
        int persons;
        int height;
    };
    for (const Case& c : {Case{7, 350}, Case{5, 175}, Case{1, 175}, Case{6, 350}, Case{0, 0}}) {
        Fill(c.persons, c.persons);
        EXPECT_EQ(Count(), QString("%1 target(s) found. Select a target to search.").arg(c.persons));
        EXPECT_EQ(List()->height(), c.height) << c.persons;
    }
}

TEST_F(ByNamePictureTest, CaptionsAreTheFourthStringAsUtf8)
{
    auto records = Persons(3);
    records[1].fields[3] = u8"Zoë 张伟";
    dialog.SetPictureData(records);
    dialog.ShowUI(Pictures(3));
    EXPECT_EQ(Cell(1)->GetText(), "Person 1");
    EXPECT_EQ(Cell(2)->GetText(), QString::fromUtf8(u8"Zoë 张伟"));
    EXPECT_EQ(Cell(3)->GetText(), "Person 3");
}

TEST_F(ByNamePictureTest, PicturesWithoutRecordStayUncaptionedAndCannotBeChosen)
{
    Fill(2, 4);
    EXPECT_EQ(Cell(2)->GetText(), "Person 2");
    EXPECT_TRUE(Cell(3)->GetText().isEmpty());
    Click(4);
    dialog.GetConfirmBtn()->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.GetByNameSearchPic(), -1);
    EXPECT_EQ(Notices(), QStringList{"Place select one picture."});
}

TEST_F(ByNamePictureTest, CheckingAnotherPictureUnchecksTheFirstAndConfirmReturnsIt)
{
    Fill(5, 5);
    Click(1);
    Click(3);
    EXPECT_EQ(List()->GetCheckedPics(nullptr), QList<unsigned>{3});
    dialog.GetConfirmBtn()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetByNameSearchPic(), 3);
    EXPECT_TRUE(Notices().isEmpty());
}

TEST_F(ByNamePictureTest, ConfirmWithNothingCheckedKeepsTheDialogOpenAndCancelRejects)
{
    Fill(3, 3);
    QTimer::singleShot(0, [this] {
        Click(2);
        Click(2);  // unchecked again
        dialog.GetConfirmBtn()->click();
        EXPECT_EQ(Notices(), QStringList{"Place select one picture."});
        EXPECT_TRUE(dialog.isVisible());
        dialog.GetCancelBtn()->click();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(dialog.GetByNameSearchPic(), -1);
}

TEST_F(ByNamePictureTest, ExecAcceptsTheCheckedPicture)
{
    Fill(4, 4);
    QTimer::singleShot(0, [this] {
        Click(4);
        dialog.GetConfirmBtn()->click();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetByNameSearchPic(), 4);
}

}  // namespace by_name_picture_test
}  // namespace Corvane
