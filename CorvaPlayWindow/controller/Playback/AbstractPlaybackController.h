#pragma once

#include <QObject>

namespace CorvaPlayWindow {

// What a play display window asks of any playback controller: the play port,
// a drawing callback over the picture and the part of the picture shown.
class CAbstractPlaybackController : public QObject
{
    Q_OBJECT

public:
    explicit CAbstractPlaybackController(QObject* parent) : QObject(parent) {}

    // -1 without a playback.
    virtual int GetPort() const = 0;
    // The callback runs on the playback library's render thread; null unregisters.
    virtual void RegisterDrawFun(void (*draw)(int, void*, void*), void* user, unsigned int flags) = 0;
    // Left, top, right, bottom as fractions of the picture; four times -1 for all of it.
    virtual bool SetDisplayRegion(float left, float top, float right, float bottom) = 0;
};

}  // namespace CorvaPlayWindow
