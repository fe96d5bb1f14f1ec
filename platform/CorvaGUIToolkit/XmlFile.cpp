#include "CorvaGUIToolkit/XmlFile.h"

#include <QDateTime>
#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include "CorvaGUIToolkit/File.h"
#include "libFoundry/Log.h"

namespace CorvaGUIToolkit::XmlFile {

namespace {

const QString kDeclarationTarget = QStringLiteral("xml");

bool IsDeclaration(const QDomNode& node)
{
    return node.isProcessingInstruction() && node.nodeName() == kDeclarationTarget;
}

QString Located(const QString& reason, qint64 line, qint64 column)
{
    return QStringLiteral("%1 (line %2, column %3)").arg(reason).arg(line).arg(column);
}

// The first fault of the content as the streaming parser finds it, counting
// nesting as it goes; empty for a well-formed document within the depth limit.
QString FindFault(const QByteArray& content)
{
    QXmlStreamReader reader(content);
    // The DOM reads our files without namespace processing: an undeclared prefix is no fault.
    reader.setNamespaceProcessing(false);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement)
            --depth;
        else if (token == QXmlStreamReader::StartElement && ++depth > kMaxDepth)
            reader.raiseError(QStringLiteral("elements nest deeper than %1 levels").arg(kMaxDepth));
    }
    if (!reader.hasError())
        return QString();
    const QString reason = reader.error() == QXmlStreamReader::CustomError
                               ? reader.errorString()
                               : QStringLiteral("not well-formed XML: ") + reader.errorString();
    return Located(reason, reader.lineNumber(), reader.columnNumber());
}

QString Utf8Declaration(const QDomNode& first)
{
    QString declaration = QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"");
    if (!IsDeclaration(first))
        return declaration;
    static const QRegularExpression kStandalone(QStringLiteral("standalone\\s*=\\s*[\"'](yes|no)[\"']"));
    const QRegularExpressionMatch standalone = kStandalone.match(first.nodeValue());
    if (standalone.hasMatch())
        declaration += QStringLiteral(" standalone=\"%1\"").arg(standalone.captured(1));
    return declaration;
}

}  // namespace

bool Parse(const QByteArray& content, QDomDocument& document, QString& error)
{
    const QString fault = FindFault(content);
    if (!fault.isEmpty()) {
        error = fault;
        return false;
    }
    QDomDocument parsed;
    QString reason;
    int line = 0;
    int column = 0;
    if (!parsed.setContent(content, &reason, &line, &column)) {
        error = Located(QStringLiteral("not well-formed XML: ") + reason, line, column);
        return false;
    }
    document = parsed;
    return true;
}

bool Read(const QString& path, QDomDocument& document, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    // A device or a pipe under the file's name could be read for ever.
    if (file.isSequential()) {
        error = QStringLiteral("it is no regular file");
        return false;
    }
    if (file.size() > kMaxBytes) {
        error = QStringLiteral("it is larger than %1 bytes").arg(kMaxBytes);
        return false;
    }
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return false;
    }
    return Parse(content, document, error);
}

QByteArray ToUtf8(const QDomDocument& document, int indent)
{
    QDomDocument copy = document.cloneNode(true).toDocument();
    const QDomNode first = copy.firstChild();
    const QDomProcessingInstruction declaration =
        copy.createProcessingInstruction(kDeclarationTarget, Utf8Declaration(first));
    if (IsDeclaration(first))
        copy.replaceChild(declaration, first);
    else
        copy.insertBefore(declaration, first);
    // The DOM writes its text as UTF-8 whatever the declaration says.
    return copy.toByteArray(indent);
}

bool Write(const QString& path, const QDomDocument& document, QString& error)
{
    return CFile::WriteWhole(path, ToUtf8(document), error);
}

QString KeepDamaged(const QString& path, const char* logger)
{
    const QString kept = path + QStringLiteral(".damaged-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss-zzz"));
    if (QFile::rename(path, kept)) {
        FOUNDRY_LOG_WARN(logger, "The unreadable '%s' was kept as '%s'.", qUtf8Printable(path), qUtf8Printable(kept));
        return kept;
    }
    FOUNDRY_LOG_ERROR(logger, "The unreadable '%s' could not be kept aside.", qUtf8Printable(path));
    return QString();
}

}  // namespace CorvaGUIToolkit::XmlFile
