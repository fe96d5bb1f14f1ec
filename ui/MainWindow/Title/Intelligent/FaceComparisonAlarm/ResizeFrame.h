#pragma once

#include <QFrame>

namespace Corvane {

// CResizeWidget on a frame base: SignalResizeEvent() after every resize.
class CResizeFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CResizeFrame(QWidget* parent = nullptr);
    ~CResizeFrame() override;

signals:
    void SignalResizeEvent();

protected:
    void resizeEvent(QResizeEvent* event) override;
};

}  // namespace Corvane
