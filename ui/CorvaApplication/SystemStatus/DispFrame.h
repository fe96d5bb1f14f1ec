#pragma once

#include <memory>

#include <QFrame>

namespace Ui {
class CDispFrame;
}

// The small frameless panel a status label pops up beneath itself: the
// usage's name and its value, such as "CPU usage:" and 37%.
class CDispFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CDispFrame(QWidget* parent = nullptr);
    ~CDispFrame() override;

    void ShowStateFrame(const QString& title, const QString& value);

private:
    std::unique_ptr<Ui::CDispFrame> m_pUi;
};
