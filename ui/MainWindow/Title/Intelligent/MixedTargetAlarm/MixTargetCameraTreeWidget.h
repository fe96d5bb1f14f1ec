#pragma once

// The console's camera panel: the client's camera tree with a search box. It
// reports a double-clicked camera and every camera that is about to leave the
// tree, and carries the collapse strip on its right edge.
#include <memory>

#include <QModelIndex>
#include <QWidget>

namespace Ui {
class MixTargetCameraTreeWidget;
}

namespace Dataloom {
class CLogicModel;
}

namespace CorvaGUIToolkit {
class CSecondarySortFilterModel;
}

namespace Corvane {

class CMixTargetCameraTreeWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CMixTargetCameraTreeWidget(QWidget* parent = nullptr);
    ~CMixTargetCameraTreeWidget() override;

    // The camera's row becomes the tree's current row; nothing without a tree.
    void SetCurIdxByCameraID(unsigned int id);

signals:
    void SignalBtnShrink();
    // The pointer is the camera's corvane::ICamera*.
    void SignalCameraDClicked(void* pCamera);
    void SignalCameraRemoved(uint idCamera);

private slots:
    void OnCameraItemDClicked(QModelIndex index);
    void OnGroupRowsAboutToBeRemoved(QModelIndex miParent, int iFirst, int iLast);

private:
    void InitModels();
    void InitStyle();

    std::unique_ptr<Ui::MixTargetCameraTreeWidget> m_pUi;
    // The client's camera tree, not owned; null when the client has none.
    Dataloom::CLogicModel* m_pSourceModel = nullptr;
    CorvaGUIToolkit::CSecondarySortFilterModel* m_pProxyModel = nullptr;
};

}  // namespace Corvane
