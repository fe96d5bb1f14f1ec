#pragma once

#include <type_traits>

#include <QMap>
#include <QPolygon>

// Copies that share no memory with their source, for what a library thread
// sends to the GUI thread: the receiver then reads only what the sending
// step wrote.
namespace CorvaPlayWindow::thread_copies {

inline QPolygon Unshared(QPolygon polygon)
{
    polygon.detach();
    return polygon;
}

// Value holds a polygon (a QPolygon, or a record with a member `polygon`).
template <class Value>
QMap<int, Value> Unshared(const QMap<int, Value>& map)
{
    QMap<int, Value> copy;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        Value value = it.value();
        if constexpr (std::is_same_v<Value, QPolygon>)
            value = Unshared(value);
        else
            value.polygon = Unshared(value.polygon);
        copy.insert(it.key(), value);
    }
    return copy;
}

}  // namespace CorvaPlayWindow::thread_copies
