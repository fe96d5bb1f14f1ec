#include "ui/CorvaApplication/WebServer/NginxConfigHelper.h"

#include <regex>

#include <QFile>

#include "CorvaGUIToolkit/File.h"
#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"

namespace Corvane {

namespace {

using corvane::loggers::kClient;

const std::regex kListenLine(R"(^\s+listen\s+\d+;$)", std::regex::ECMAScript);
constexpr char kListenPrefix[] = "        listen       ";
// The longest line the rewrite reads as one. The matcher recurses once per
// character, so a far longer line would exhaust the stack.
constexpr int kMaxLineLength = 511;

// The line without its line break; a longer line is copied as a whole, never cut.
std::string Rewritten(const QByteArray& line, unsigned short port)
{
    const std::string text = line.toStdString();
    if (line.size() <= kMaxLineLength && std::regex_match(text, kListenLine))
        return kListenPrefix + std::to_string(port) + ";";
    return text;
}

}  // namespace

void CNginxConfigHelper::ChangePort(const std::string& path, unsigned short port)
{
    const QString file = QString::fromLocal8Bit(path.c_str());
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly)) {
        FOUNDRY_LOG_ERROR(kClient, "Failed to read nginx configuration %s: %s; it is left as it was.", path.c_str(),
                          qUtf8Printable(input.errorString()));
        return;
    }
    const QList<QByteArray> lines = input.readAll().split('\n');
    // A final line break ends the last line; it starts no further one.
    const int count = lines.size() - (lines.last().isEmpty() ? 1 : 0);
    QByteArray content;
    for (int i = 0; i < count; ++i)
        content += QByteArray::fromStdString(Rewritten(lines[i], port) + "\n");
    // The configuration is never half-written.
    QString error = input.errorString();
    if (input.error() != QFileDevice::NoError || !CorvaGUIToolkit::CFile::WriteWhole(file, content, error))
        FOUNDRY_LOG_ERROR(kClient, "Failed to rewrite nginx configuration %s: %s; it is left as it was.", path.c_str(),
                          qUtf8Printable(error));
}

}  // namespace Corvane
