#pragma once

// The collapse strip on the right edge of the console's camera panel: a thin
// band with a tab in its middle that carries the button sliding the panel in
// and out. The console, not the button, knows whether the panel is out.
#include <memory>

#include <QWidget>

class QPaintEvent;

namespace Ui {
class MixTargetCameraShrinkWid;
}

namespace Corvane {

class CMixTargetCameraShrinkWid : public QWidget
{
    Q_OBJECT

public:
    explicit CMixTargetCameraShrinkWid(QWidget* parent = nullptr);
    ~CMixTargetCameraShrinkWid() override;

signals:
    void SignalShrinkBtnCk();

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    std::unique_ptr<Ui::MixTargetCameraShrinkWid> m_pUi;
};

}  // namespace Corvane
