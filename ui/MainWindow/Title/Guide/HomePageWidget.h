#pragma once

#include "ui/MainWindow/Title/Guide/AbstractPageWidget.h"

class QGridLayout;
class QSpacerItem;

namespace Corvane {
class CDrawLabel;
class CGuideFrame;
class CPicLabel;
}  // namespace Corvane

namespace Ui {

// The general guide's home page: a feature picture with its description,
// over a row of three picture tiles.
class CHomeWidgetClass
{
public:
    QGridLayout* gridLayout = nullptr;
    Corvane::CGuideFrame* pHomePageFrame = nullptr;
    QGridLayout* gridLayout_9 = nullptr;
    QFrame* pPhotoFrame = nullptr;
    QGridLayout* gridLayout_8 = nullptr;
    QGridLayout* gridLayout_7 = nullptr;
    Corvane::CPicLabel* pLblPicA = nullptr;
    Corvane::CPicLabel* pLblPicB = nullptr;
    Corvane::CPicLabel* pLblPicC = nullptr;
    Corvane::CDrawLabel* pDescriptionLabel = nullptr;

    void setupUi(QFrame* widget);
};

}  // namespace Ui

namespace Corvane {

// Three features, one picture tile each; the chosen tile's picture fills the
// page behind its title and description. The Web Access tile shows only
// while the web service is enabled.
class CHomePageWidget : public CAbstractPageWidget
{
    Q_OBJECT

public:
    explicit CHomePageWidget(QWidget* parent = nullptr);

    int GetPageType() const override { return HomePage; }
    // The pictures and the description font by the client language.
    void LoadHomePageByTypeAndLanguage();
    const Ui::CHomeWidgetClass& GetForm() const { return m_ui; }
    QString GetPicture(int tile) const;

private slots:
    void OnAClicked();
    void OnBClicked();
    void OnCClicked();

private:
    void ShowFeature(int tile, const QString& title, const QString& description);

    Ui::CHomeWidgetClass m_ui;
    QString m_strPicA;
    QString m_strPicB;
    QString m_strPicC;
};

}  // namespace Corvane
