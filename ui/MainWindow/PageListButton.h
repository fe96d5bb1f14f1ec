#pragma once

#include <memory>

#include <QWidget>

class QHBoxLayout;
class QSpacerItem;

namespace Corvane {

class CPageButton;

// The row of page buttons under the operation grid, centred between its two
// spacers. It holds the buttons without owning them.
class CPageListButton : public QWidget
{
    Q_OBJECT

public:
    explicit CPageListButton(QWidget* parent = nullptr);
    ~CPageListButton() override;

    // Adds and shows the button; null is ignored.
    void AddPageListButton(CPageButton* button);
    // Removes and hides the button; null is ignored.
    void RemovePageListButton(CPageButton* button);
    void AddLeftQSpacerItem();
    void AddRightQSpacerItem();
    // Empties the row, hiding the buttons; nothing is deleted.
    void RemoveAllButton();

private:
    QHBoxLayout* m_pLayout;
    // Owned here: the row only holds them while they are in it.
    std::unique_ptr<QSpacerItem> m_pLeftSpacer;
    std::unique_ptr<QSpacerItem> m_pRightSpacer;
};

}  // namespace Corvane
