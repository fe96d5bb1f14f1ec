#pragma once

#include <QWidget>

namespace Corvane {

// A container that tells its owner after every resize, so that the owner
// lays out again the cards it keeps inside. The signal carries no size:
// the receiver reads the sender's geometry, already the new one.
class CResizeWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CResizeWidget(QWidget* parent = nullptr);
    ~CResizeWidget() override;

signals:
    void SignalResizeEvent();

protected:
    void resizeEvent(QResizeEvent* event) override;
};

}  // namespace Corvane
