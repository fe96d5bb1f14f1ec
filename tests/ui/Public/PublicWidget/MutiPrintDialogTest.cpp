#include "ui/Public/PublicWidget/MutiPrintDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTextTable>
#include <QTimer>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/PrintManager.h"
#include "CorvaGUIToolkit/TextEdit.h"

namespace muti_print_dialog_test {

using PrintManagers = CorvaGUIToolkit::CObjectSingleton<CorvaGUIToolkit::CPrintManager>;

class MutiPrintDialogTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    void TearDown() override { PrintManagers::ReleaseInstance(); }

    // A picture file of the given size.
    QString Picture(const QString& name, int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }

    QVector<SNAPSHOTFILE> Files(int count)
    {
        QVector<SNAPSHOTFILE> files;
        for (int i = 0; i < count; ++i)
            files.append({QStringLiteral("Gate %1").arg(i), QStringLiteral("2026-12-18 10:0%1:00").arg(i),
                          Picture(QStringLiteral("pic #%1.png").arg(i), 64 * (i + 1), 48)});
        return files;
    }

    static QTextEdit* Editor(CMutiPrintDialog& dialog)
    {
        return dialog.findChild<QTextEdit*>(QStringLiteral("m_pTextEdit"));
    }

    static QTextTable* Table(CMutiPrintDialog& dialog)
    {
        const QList<QTextFrame*> frames = Editor(dialog)->document()->rootFrame()->childFrames();
        return frames.isEmpty() ? nullptr : qobject_cast<QTextTable*>(frames.first());
    }

    static QString CellText(QTextTable* table, int row, int column)
    {
        const QTextTableCell cell = table->cellAt(row, column);
        QTextCursor cursor = cell.firstCursorPosition();
        cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return cursor.selectedText();
    }

    // Whether the editor lets the user type with the cursor in the cell.
    static bool EditableAt(CMutiPrintDialog& dialog, int row, int column)
    {
        Editor(dialog)->setTextCursor(Table(dialog)->cellAt(row, column).firstCursorPosition());
        return !Editor(dialog)->isReadOnly();
    }

    QTemporaryDir m_dir;
};

TEST_F(MutiPrintDialogTest, TheDialogIsAFixedPrintCaptureForm)
{
    CMutiPrintDialog dialog;
    EXPECT_EQ(dialog.size(), QSize(650, 580));
    EXPECT_EQ(dialog.GetConfirmBtn()->text(), QStringLiteral("Print"));
    ASSERT_NE(Editor(dialog), nullptr);
    EXPECT_TRUE(qobject_cast<CorvaGUIToolkit::CTextEdit*>(Editor(dialog)));
}

TEST_F(MutiPrintDialogTest, TheTableHasAHeaderAndFourRowsPerPicture)
{
    struct Case
    {
        int pictures;
        QString header;
    };
    for (const Case& c :
         {Case{0, QString()}, Case{1, QStringLiteral("Gate 0Capture")}, Case{3, QStringLiteral("Capture")}}) {
        SCOPED_TRACE(c.pictures);
        CMutiPrintDialog dialog;
        const QVector<SNAPSHOTFILE> files = Files(c.pictures);
        dialog.SetSnapShotFiles(files);
        dialog.LoadPrint();
        QTextTable* table = Table(dialog);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->rows(), 4 * c.pictures + 1);
        EXPECT_EQ(table->columns(), 2);
        EXPECT_EQ(table->cellAt(0, 1).columnSpan(), 0 + table->cellAt(0, 0).columnSpan()) << "row 0 is one merged cell";
        EXPECT_EQ(table->cellAt(0, 0).columnSpan(), 2);
        EXPECT_EQ(CellText(table, 0, 0), c.header);
        EXPECT_EQ(table->cellAt(0, 0).format().background().color(), QColor(217, 217, 217));
        for (int i = 0; i < c.pictures; ++i) {
            const int row = 4 * i + 1;
            EXPECT_EQ(CellText(table, row, 0), QStringLiteral("Capture Time"));
            EXPECT_EQ(CellText(table, row, 1), files[i].captureTime);
            EXPECT_EQ(CellText(table, row + 1, 0), QStringLiteral("Camera Name"));
            EXPECT_EQ(CellText(table, row + 1, 1), files[i].cameraName);
            EXPECT_EQ(CellText(table, row + 2, 0), QStringLiteral("Description Information"));
            EXPECT_TRUE(CellText(table, row + 2, 1).isEmpty());
            EXPECT_EQ(CellText(table, row + 3, 0), QStringLiteral("Image Preview"));
            EXPECT_EQ(table->cellAt(row + 3, 0).format().background().color(), QColor(242, 242, 242));
            const QTextImageFormat image =
                table->cellAt(row + 3, 1).firstCursorPosition().block().begin().fragment().charFormat().toImageFormat();
            EXPECT_EQ(image.name(), files[i].filePath);
            EXPECT_EQ(image.width(), 500.0) << "every picture is stretched to 500 x 360";
            EXPECT_EQ(image.height(), 360.0);
            const QVariant loaded =
                Editor(dialog)->document()->resource(QTextDocument::ImageResource, QUrl(files[i].filePath));
            EXPECT_EQ(loaded.value<QImage>().width(), 64 * (i + 1)) << "the picture file itself is shown";
        }
        dialog.LoadPrint();
        EXPECT_EQ(Editor(dialog)->document()->rootFrame()->childFrames().size(), 1) << "a reload replaces the table";
    }
}

TEST_F(MutiPrintDialogTest, OnlyTheDescriptionCellsCanBeTypedInto)
{
    CMutiPrintDialog dialog;
    dialog.SetSnapShotFiles(Files(3));
    dialog.LoadPrint();
    const int rows = Table(dialog)->rows();
    for (int row = 1; row < rows; ++row) {
        EXPECT_FALSE(EditableAt(dialog, row, 0)) << "label of row " << row;
        EXPECT_EQ(EditableAt(dialog, row, 1), row % 4 == 3) << "value of row " << row;
    }
    EXPECT_FALSE(EditableAt(dialog, 0, 0)) << "header";

    Editor(dialog)->setTextCursor(Table(dialog)->cellAt(7, 1).firstCursorPosition());
    Editor(dialog)->insertPlainText(QStringLiteral("Van at the barrier"));
    EXPECT_EQ(CellText(Table(dialog), 7, 1), QStringLiteral("Van at the barrier"));
}

TEST_F(MutiPrintDialogTest, PrintSendsTheDocumentWithTheDescriptionsToThePrinter)
{
    CMutiPrintDialog dialog;
    dialog.SetSnapShotFiles(Files(2));
    dialog.LoadPrint();
    Editor(dialog)->setTextCursor(Table(dialog)->cellAt(3, 1).firstCursorPosition());
    Editor(dialog)->insertPlainText(QStringLiteral("Parcel left"));
    const QString pdf = m_dir.filePath(QStringLiteral("capture.pdf"));
    PrintManagers::InstanceWith(&dialog)->SetPrinterChooser(CorvaGUIToolkit::CPrintManager::PdfFileChooser(pdf));
    dialog.GetConfirmBtn()->click();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_TRUE(bytes.contains("/Type /Page\n") || bytes.contains("/Type /Page "));
    EXPECT_EQ(dialog.result(), 0) << "the dialog stays open after printing";
}

TEST_F(MutiPrintDialogTest, APrintManagerGoesWithItsDialogAndTheNextPrintMakesANewOne)
{
    auto first = std::make_unique<CMutiPrintDialog>();
    PrintManagers::InstanceWith(first.get());
    first.reset();
    EXPECT_EQ(PrintManagers::ExistingInstance(), nullptr);

    CMutiPrintDialog second;
    second.SetSnapShotFiles(Files(1));
    second.LoadPrint();
    // The new manager asks for a printer in the print dialog; the user cancels.
    QTimer::singleShot(0, [] {
        if (auto* printDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            printDialog->reject();
    });
    second.GetConfirmBtn()->click();
    ASSERT_NE(PrintManagers::ExistingInstance(), nullptr);
    EXPECT_EQ(PrintManagers::ExistingInstance()->parent(), &second);
}

}  // namespace muti_print_dialog_test
