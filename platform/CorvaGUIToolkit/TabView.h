#pragma once

#include <QGraphicsView>
#include <QPointer>

namespace CorvaGUIToolkit {

class CTabScene;

// Shows a tab scene as a tab bar, at the size of the view, and takes the
// tabs dragged onto it.
class CTabView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit CTabView(CTabScene* scene, QWidget* parent = nullptr);

    CTabScene* GetTabScene() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<CTabScene> m_pTabScene;
};

}  // namespace CorvaGUIToolkit
