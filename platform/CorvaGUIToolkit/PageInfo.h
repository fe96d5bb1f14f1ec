#pragma once

#include <QFrame>

class QLabel;
class QToolButton;

namespace CorvaGUIToolkit {

// A page indicator under a paged list: previous and next buttons around
// "current/total". It asks for a page; the list shows it and tells back
// which page it shows.
class CPageInfo : public QFrame
{
    Q_OBJECT

public:
    explicit CPageInfo(QWidget* parent = nullptr);

    // Pages above 0 show the page controls again after HideAllPage.
    void SetPageInfo(unsigned int totalPages);
    // Hides the page controls, for an empty list.
    void HideAllPage();
    void ShowSelectedPage(unsigned int page);
    unsigned int GetTotalPage() const { return m_uTotal; }
    unsigned int GetCurrentPage() const { return m_uCurrent; }

signals:
    void SignalShowPage(unsigned int page);

private:
    void Update();
    void SetControlsVisible(bool visible);

    QToolButton* m_pPrevious = nullptr;
    QToolButton* m_pNext = nullptr;
    QLabel* m_pText = nullptr;
    unsigned int m_uTotal = 1;
    unsigned int m_uCurrent = 1;
};

}  // namespace CorvaGUIToolkit
