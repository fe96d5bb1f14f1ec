#pragma once

#include <QFrame>
#include <QList>
#include <QStringList>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QSpacerItem;

namespace Ui {

// The N-step indicator's form: an icon and line row over a name row.
class CGuideAnySetpWidget
{
public:
    QGridLayout* gridLayout = nullptr;
    QFrame* m_pStepFrame = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QHBoxLayout* m_SetpLayout = nullptr;
    QHBoxLayout* m_TitleLayot = nullptr;
    QFrame* line = nullptr;

    void setupUi(QFrame* widget);
};

}  // namespace Ui

namespace CORVANE {

// The indicator of the door-access and attendance wizards: any number of
// named steps with a picture each for reached and still ahead. The labels
// are built at the first resize after the steps are set, spread by the
// frame's width then. Steps are 1-based; 0 is none.
class CGuideAnySetpWidget : public QFrame
{
    Q_OBJECT

public:
    explicit CGuideAnySetpWidget(QWidget* parent = nullptr);

    // 0 when taken, -1 when refused: fewer than two names, names set before,
    // or a picture list not as long as the names.
    int SetSetps(const QStringList& names, const QStringList& doneIcons, const QStringList& undoIcons);
    // Out-of-range steps are ignored.
    void SetCurrentSetp(const int& step);
    int GetCurrentSetp() const { return m_iCurrentSetp; }
    int GetSetpCount() const { return m_iSetpCount; }
    // Empty outside 1..N; else the picture style of step i, reached or ahead.
    QString GetIconPath(int step, bool reached) const;

    const Ui::CGuideAnySetpWidget& GetForm() const { return m_ui; }
    const QList<QLabel*>& GetIconLabels() const { return m_listIconLabels; }
    const QList<QLabel*>& GetLineLabels() const { return m_listLineLabels; }
    const QList<QLabel*>& GetTextLabels() const { return m_listTextLabels; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void InitSetpUI();
    QLabel* GetSetpICONLabel();
    QLabel* GetSetpLineLabel();
    QLabel* GetSetpTextLabel();
    static QSpacerItem* GetHorizontalSpacerItem(int width, int height);
    void SetCurIcoiStep();
    void SetCurLineStep();
    bool HasCurrentSetp() const;

    Ui::CGuideAnySetpWidget m_ui;
    int m_iSetpCount = 0;
    int m_iCurrentSetp = 0;
    QStringList m_strListSetps;
    QStringList m_strListDoneIcons;
    QStringList m_strListUndoIcons;
    bool m_bInitUI = false;
    int m_iIconWidth = 25;
    QList<QLabel*> m_listIconLabels;
    QList<QLabel*> m_listLineLabels;
    QList<QLabel*> m_listTextLabels;
};

}  // namespace CORVANE
