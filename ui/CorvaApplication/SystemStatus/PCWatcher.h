#pragma once

#include <memory>

#include <QFrame>

namespace Ui {
class CPCWatcher;
}

// A panel that shows one usage its owner feeds it: a title, a bar of ten
// cells, the value as text and a curve of the last hundred values. It samples
// nothing itself.
class CPCWatcher : public QFrame
{
    Q_OBJECT

public:
    explicit CPCWatcher(QWidget* parent = nullptr);
    ~CPCWatcher() override;

    // Shown as "  5 %".
    void SetUsage(int usage);
    void SetTitle(const QString& title);

private:
    std::unique_ptr<Ui::CPCWatcher> m_pUi;
};
