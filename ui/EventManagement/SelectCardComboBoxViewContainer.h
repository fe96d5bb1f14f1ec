#pragma once

#include <QModelIndex>
#include <QWidget>

#include <memory>

class QAbstractItemView;
class QSortFilterProxyModel;
class Ui_CSelectCardComboBoxViewContainer;

namespace ACC {

class CCardFilterModel;
class CCardPersonModel;

// The popup of the card selection box: a filter line over a two-column
// table of holder names and card numbers, one row per card the client knows.
class CSelectCardComboBoxViewContainer : public QWidget
{
    Q_OBJECT

public:
    explicit CSelectCardComboBoxViewContainer(QWidget* parent = nullptr);
    ~CSelectCardComboBoxViewContainer() override;

    QSortFilterProxyModel* GetModel() const;
    QAbstractItemView* GetView() const;
    void ClearFilterText();

signals:
    void SignalPressed(QModelIndex index);
    void SignalClicked(QModelIndex index);
    // Filtering or searching moved the current row.
    void SignalCurrentIndexChanged(QModelIndex index);

protected:
    // A popup receives the presses outside itself: it closes, and a press on
    // its combo box's arrow does not open it again.
    void mousePressEvent(QMouseEvent* event) override;

private slots:
    void OnFilterChanged(QString strFilterString);
    void OnSearchNext();

private:
    void MakeCurrent(int row);

    std::unique_ptr<Ui_CSelectCardComboBoxViewContainer> m_pUi;
    CCardPersonModel* m_pCardPersonModel = nullptr;
    CCardFilterModel* m_pProxyModel = nullptr;
};

}  // namespace ACC
