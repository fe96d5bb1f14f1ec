#include "ui/EventManagement/DeviceTextField.h"

#include <algorithm>
#include <cstring>

#include <QByteArray>
#include <QString>
#include <QTextCodec>

namespace Corvane {

namespace {

QTextCodec* DeviceTextCodec()
{
    return QTextCodec::codecForName("GBK");
}

}  // namespace

QString ReadGBKField(const std::uint8_t* field, std::size_t size)
{
    const auto* begin = reinterpret_cast<const char*>(field);
    const std::size_t length = std::find(begin, begin + size, '\0') - begin;
    return DeviceTextCodec()->toUnicode(begin, static_cast<int>(length));
}

void WriteGBKField(const QString& text, std::uint8_t* field, std::size_t size)
{
    std::memset(field, 0, size);
    QTextCodec* codec = DeviceTextCodec();
    std::size_t used = 0;
    for (int i = 0; i < text.size();) {
        // One character: a surrogate pair travels whole.
        const int length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray bytes = codec->fromUnicode(text.mid(i, length));
        if (used + static_cast<std::size_t>(bytes.size()) > size)
            break;
        std::memcpy(field + used, bytes.constData(), static_cast<std::size_t>(bytes.size()));
        used += static_cast<std::size_t>(bytes.size());
        i += length;
    }
}

}  // namespace Corvane
