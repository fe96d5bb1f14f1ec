#include "libFoundry/XmlCheck.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

namespace Foundry::XmlCheck {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// TinyXML skips a byte-order mark itself; read as Latin-1 it would be text
// before the root element.
QString AsTinyXmlReadsIt(std::string_view document)
{
    if (document.substr(0, kUtf8Bom.size()) == kUtf8Bom)
        document.remove_prefix(kUtf8Bom.size());
    return QString::fromLatin1(document.data(), static_cast<int>(document.size()));
}

bool TinyXmlReadsDifferently(QXmlStreamReader::TokenType token)
{
    return token == QXmlStreamReader::DTD || token == QXmlStreamReader::ProcessingInstruction ||
           token == QXmlStreamReader::EntityReference;
}

std::string Located(const QString& reason, const QXmlStreamReader& reader)
{
    return QStringLiteral("%1 (line %2, column %3)")
        .arg(reason)
        .arg(reader.lineNumber())
        .arg(reader.columnNumber())
        .toStdString();
}

}  // namespace

std::string FindFault(std::string_view document, Reader reader)
{
    const bool tinyXml = reader == Reader::TinyXml;
    if (tinyXml && document.find('\0') != std::string_view::npos)
        return "a NUL byte";
    QXmlStreamReader stream;
    if (tinyXml)
        stream.addData(AsTinyXmlReadsIt(document));
    else
        stream.addData(QByteArray::fromRawData(document.data(), static_cast<int>(document.size())));
    // Both readers take the documents without namespace processing: an undeclared prefix is no fault.
    stream.setNamespaceProcessing(false);
    int depth = 0;
    while (!stream.atEnd()) {
        const QXmlStreamReader::TokenType token = stream.readNext();
        if (token == QXmlStreamReader::EndElement)
            --depth;
        else if (token == QXmlStreamReader::StartElement && ++depth > kMaxDepth)
            stream.raiseError(QStringLiteral("elements nest deeper than %1 levels").arg(kMaxDepth));
        else if (tinyXml && TinyXmlReadsDifferently(token))
            stream.raiseError(QStringLiteral("a document type, processing instruction or entity reference"));
    }
    if (!stream.hasError())
        return {};
    if (stream.error() == QXmlStreamReader::CustomError)
        return Located(stream.errorString(), stream);
    return Located(QStringLiteral("not well-formed XML: ") + stream.errorString(), stream);
}

}  // namespace Foundry::XmlCheck
