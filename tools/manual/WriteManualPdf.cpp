// Writes the operator's guide, kept as HTML in the tree, into the PDF file the
// Help menu opens:  WriteManualPdf <guide.html> <output.pdf>
// Runs at build time on machines without a display, hence the offscreen platform.

#include <cstdio>

#include <QFile>
#include <QFont>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

namespace {

bool WriteManual(const QString& source, const QString& output)
{
    QFile html(source);
    if (!html.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "Cannot read the guide %s: %s\n", qUtf8Printable(source),
                     qUtf8Printable(html.errorString()));
        return false;
    }
    QTextDocument document;
    QFont font = document.defaultFont();
    font.setPointSizeF(10.5);
    document.setDefaultFont(font);
    document.setHtml(QString::fromUtf8(html.readAll()));

    QPdfWriter writer(output);
    writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
    writer.setCreator(QStringLiteral("Corvane"));
    // The document lays its own 2 cm margins on the page when it prints.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    document.print(&writer);
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: WriteManualPdf <guide.html> <output.pdf>\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[2]);
    QFile::remove(output);
    if (!WriteManual(QString::fromLocal8Bit(argv[1]), output))
        return 1;
    // The writer reports no failure of its own: a missing or empty file is one.
    if (QFileInfo(output).size() == 0) {
        std::fprintf(stderr, "The manual %s was not written.\n", qUtf8Printable(output));
        return 1;
    }
    return 0;
}
