#include "CorvaGUIToolkit/PrintManager.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QTextEdit>

#include "libFoundry/Log.h"

namespace CorvaGUIToolkit {

CPrintManager::CPrintManager(QWidget* parent)
    : QObject(parent), m_chooser([this](QPrinter& printer) { return ChooseInPrintDialog(printer); })
{
}

CPrintManager::PrinterChooser CPrintManager::PdfFileChooser(const QString& path)
{
    return [path](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    };
}

void CPrintManager::SetPrinterChooser(PrinterChooser chooser)
{
    m_chooser = std::move(chooser);
}

bool CPrintManager::Print(QTextEdit* editor)
{
    if (!editor)
        return false;
    QPrinter printer(QPrinter::HighResolution);
    if (!m_chooser || !m_chooser(printer))
        return false;
    editor->print(&printer);
    if (printer.printerState() == QPrinter::Error) {
        FOUNDRY_LOG_ERROR(
            "CorvaGUIToolkit", "Printing to '%s' failed",
            qUtf8Printable(printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName()));
        return false;
    }
    return true;
}

bool CPrintManager::ChooseInPrintDialog(QPrinter& printer) const
{
    QPrintDialog dialog(&printer, qobject_cast<QWidget*>(parent()));
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace CorvaGUIToolkit
