#pragma once

#include <QObject>
#include <QVector>

#include "Avlink/AvlinkRecords.h"

class QWidget;

namespace CorvaPlayWindow {

// An object that draws over a playing picture and reads the operator's mouse
// on the window showing it. Draw runs on the playback library's render
// thread; everything else on the GUI thread.
class CAbstractDrawDelegate : public QObject
{
    Q_OBJECT

public:
    enum Type
    {
        DigitalZoom = 1,
    };

    explicit CAbstractDrawDelegate(QObject* parent = nullptr);
    ~CAbstractDrawDelegate() override;

    virtual Type GetType() const = 0;
    virtual bool OpenDraw(QWidget* pWidget) = 0;
    virtual void CloseDraw() = 0;
    virtual bool IsDrawing() const = 0;
    virtual void DrawFullScreen() = 0;
    virtual void ClearDraw() = 0;
    virtual void Draw(int iPort, void* pDC, int iValue) = 0;

    // The function registered with the playback controller; user is the
    // delegate. The frame's painter is the surface the outline goes onto.
    static void DrawCallback(int iPort, void* pDC, void* pUser);

signals:
    // The shapes to draw over the video; an empty list clears them.
    void SignalDrawDigitalZoom(const QVector<Avlink::Sharp>& vsSharp);
};

}  // namespace CorvaPlayWindow
