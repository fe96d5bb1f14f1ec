#pragma once

#include <QFrame>
#include <QStringList>

#include "ui/MainWindow/Title/Guide/AbstractGuideDelegate.h"

class QHBoxLayout;
class QLabel;
class QGridLayout;
class QVBoxLayout;

namespace Ui {

// The three-step indicator's form: an icon row over a name row.
class CGuideStepWidgetClass
{
public:
    QGridLayout* gridLayout = nullptr;
    QFrame* m_pStepFrame = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* m_pStep1Label = nullptr;
    QLabel* m_pStep12Label = nullptr;
    QLabel* m_pStep2Label = nullptr;
    QLabel* m_pStep23Label = nullptr;
    QLabel* m_pStep3Label = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QLabel* m_pStep1Info = nullptr;
    QLabel* m_pStep2Info = nullptr;
    QLabel* m_pStep3Info = nullptr;

    void setupUi(QFrame* widget);
};

}  // namespace Ui

namespace Corvane {

// The indicator over the general, recorder and alarm-host step pages: three
// named steps, those reached drawn complete. Only steps 0 to 2 are drawn;
// any other current step is stored and leaves the pictures as they were.
class CGuideStepWidget : public QFrame, public CAbstractGuideDelegate
{
    Q_OBJECT

public:
    explicit CGuideStepWidget(QWidget* parent = nullptr);

    // Takes the names once; only three names are shown.
    void SetSteps(const QStringList& steps);
    void SetCurrentStep(int step);
    int GetCurrentStep() const { return m_iCurrentStep; }
    const QStringList& GetSteps() const { return m_strListSteps; }
    const Ui::CGuideStepWidgetClass& GetForm() const { return m_ui; }

    void Home() override;
    void Previous() override;
    void Next() override;
    bool Finished() override;

private:
    Ui::CGuideStepWidgetClass m_ui;
    QStringList m_strListSteps;
    int m_iCurrentStep = 0;
};

}  // namespace Corvane
