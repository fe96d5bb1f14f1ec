#include "CorvaGUIToolkit/PrintManager.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTextEdit>

namespace print_manager_test {

// The PDF written for a print, or an empty array when there is none.
QByteArray PrintToPdf(CorvaGUIToolkit::CPrintManager& manager, QTextEdit& editor, const QString& path, bool* printed)
{
    manager.SetPrinterChooser(CorvaGUIToolkit::CPrintManager::PdfFileChooser(path));
    *printed = manager.Print(&editor);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(PrintManagerTest, TheEditorsDocumentIsPrintedToTheChosenPrinter)
{
    QTemporaryDir dir;
    QTextEdit editor;
    editor.setHtml(QStringLiteral("<h1>Gate 3</h1><p>Capture</p>"));
    CorvaGUIToolkit::CPrintManager manager;
    bool printed = false;
    const QByteArray pdf = PrintToPdf(manager, editor, dir.filePath(QStringLiteral("out.pdf")), &printed);
    EXPECT_TRUE(printed);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.contains("/Type /Page\n") || pdf.contains("/Type /Page ") || pdf.contains("/Type /Page/"))
        << "the PDF has a page";
}

TEST(PrintManagerTest, ACancelledChoicePrintsNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.pdf"));
    QTextEdit editor(QStringLiteral("text"));
    CorvaGUIToolkit::CPrintManager manager;
    manager.SetPrinterChooser([&path](QPrinter& printer) {
        CorvaGUIToolkit::CPrintManager::PdfFileChooser(path)(printer);
        return false;
    });
    EXPECT_FALSE(manager.Print(&editor));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(manager.Print(nullptr));
}

TEST(PrintManagerTest, APrinterThatCannotBeWrittenIsReportedAsAFailure)
{
    QTemporaryDir dir;
    QTextEdit editor(QStringLiteral("text"));
    CorvaGUIToolkit::CPrintManager manager;
    bool printed = true;
    const QByteArray pdf =
        PrintToPdf(manager, editor, dir.filePath(QStringLiteral("missing/folder/out.pdf")), &printed);
    EXPECT_FALSE(printed);
    EXPECT_TRUE(pdf.isEmpty());
}

}  // namespace print_manager_test
