#pragma once

#include <QByteArray>

namespace corvane::test {

// A well-formed document whose root element, named as its reader expects,
// holds the content (settings a reader would take from a file it accepted)
// and then one chain of nested elements, levels deep in all. The default
// depth (a file of about 210 KB) overflowed the stack inside Qt's DOM parser.
inline QByteArray DeepXml(const QByteArray& root, const QByteArray& content = QByteArray(), int levels = 30000)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root + ">" + content;
    xml.reserve(xml.size() + 7 * levels + root.size());
    for (int level = 1; level < levels; ++level)
        xml += "<a>";
    for (int level = 1; level < levels; ++level)
        xml += "</a>";
    return xml + "</" + root + ">\n";
}

}  // namespace corvane::test
