#include "CorvaGUIToolkit/XmlFile.h"

#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>

#include "CorvaGUIToolkit/File.h"
#include "libFoundry/FileUtil.h"
#include "libFoundry/Log.h"
#include "libFoundry/XmlCheck.h"

namespace CorvaGUIToolkit::XmlFile {

namespace {

const QString kDeclarationTarget = QStringLiteral("xml");

bool IsDeclaration(const QDomNode& node)
{
    return node.isProcessingInstruction() && node.nodeName() == kDeclarationTarget;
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

// Processing instructions carry nothing the client reads, and the DOM writes
// one inside an element on a line of its own, which would change the text
// around it at the next read.
void RemoveInstructions(QDomNode node)
{
    for (QDomNode child = node.firstChild(); !child.isNull();) {
        const QDomNode next = child.nextSibling();
        if (child.isProcessingInstruction() && !IsDeclaration(child))
            node.removeChild(child);
        else
            RemoveInstructions(child);
        child = next;
    }
}

}  // namespace

bool Parse(const QByteArray& content, QDomDocument& document, QString& error)
{
    const std::string fault = Foundry::XmlCheck::FindFault(
        std::string_view(content.constData(), std::size_t(content.size())), Foundry::XmlCheck::Reader::Declared);
    if (!fault.empty()) {
        error = QString::fromStdString(fault);
        return false;
    }
    QDomDocument parsed;
    QString reason;
    int line = 0;
    int column = 0;
    if (!parsed.setContent(content, &reason, &line, &column)) {
        error = QStringLiteral("not well-formed XML: %1 (line %2, column %3)").arg(reason).arg(line).arg(column);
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
    RemoveInstructions(copy);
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
    const QString kept = QString::fromStdString(Foundry::FileUtil::DamagedName(path.toStdString()));
    if (QFile::rename(path, kept)) {
        FOUNDRY_LOG_WARN(logger, "The unreadable '%s' was kept as '%s'.", qUtf8Printable(path), qUtf8Printable(kept));
        return kept;
    }
    FOUNDRY_LOG_ERROR(logger, "The unreadable '%s' could not be kept aside.", qUtf8Printable(path));
    return QString();
}

}  // namespace CorvaGUIToolkit::XmlFile
