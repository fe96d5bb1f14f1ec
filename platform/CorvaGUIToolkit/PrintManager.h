#pragma once

#include <functional>

#include <QObject>

class QPrinter;
class QString;
class QTextEdit;
class QWidget;

namespace CorvaGUIToolkit {

// Prints a rich-text editor's document. The printer is chosen by the user in
// Qt's print dialog; a caller (a test, a batch job) may choose it instead.
class CPrintManager : public QObject
{
    Q_OBJECT

public:
    // Sets the printer up; false cancels the print.
    using PrinterChooser = std::function<bool(QPrinter& printer)>;

    explicit CPrintManager(QWidget* parent = nullptr);

    // A choice without asking anyone: the document goes to this PDF file.
    static PrinterChooser PdfFileChooser(const QString& path);

    void SetPrinterChooser(PrinterChooser chooser);
    // True once the document reached the printer; false when cancelled or
    // the printer failed (logged).
    bool Print(QTextEdit* editor);

private:
    bool ChooseInPrintDialog(QPrinter& printer) const;

    PrinterChooser m_chooser;
};

}  // namespace CorvaGUIToolkit
