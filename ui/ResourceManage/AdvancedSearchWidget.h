#pragma once

#include <QWidget>

class QToolButton;

namespace Corvane {

// A fold-out bar: a title and a toggle button; a left click anywhere on the
// bar toggles it. Its look follows hover and the button's state.
class CAdvancedSearchWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CAdvancedSearchWidget(QWidget* parent = nullptr);

    QToolButton* GetButton() const { return m_pAdvancedSearchTbtn; }

signals:
    void SignalClicked(bool bChecked);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private slots:
    void OnUpdateStyle();

private:
    QToolButton* m_pAdvancedSearchTbtn = nullptr;
};

}  // namespace Corvane
