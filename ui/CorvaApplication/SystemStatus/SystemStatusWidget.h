#pragma once

#include <memory>

#include <QWidget>

namespace Ui {
class CSystemStatusWidget;
}

// The status strip: network, CPU and memory labels side by side, each
// refreshing itself from the system status monitor.
class CSystemStatusWidget : public QWidget
{
    Q_OBJECT

public:
    // Icon style when graphic, text style otherwise.
    explicit CSystemStatusWidget(QWidget* parent = nullptr, bool graphic = true);
    ~CSystemStatusWidget() override;

    void OpenGraphicStatus(bool graphic);

private:
    std::unique_ptr<Ui::CSystemStatusWidget> m_pUi;
};
