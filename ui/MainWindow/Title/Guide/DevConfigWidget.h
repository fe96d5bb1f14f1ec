#pragma once

#include <string>

#include "ui/MainWindow/Title/Guide/AbstractPageWidget.h"

class QGridLayout;
class QHBoxLayout;
class QLabel;

namespace CorvaGUIToolkit {
class CDelayMouseEnterToolButton;
}

namespace Corvane {
class CGuideFrame;
}

namespace Ui {

// The device-settings page: three tiles with their captions over the
// description of the tile last hovered.
class CDevConfigClass
{
public:
    QGridLayout* gridLayout = nullptr;
    Corvane::CGuideFrame* pPageFrame = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    CorvaGUIToolkit::CDelayMouseEnterToolButton* m_pTBtnInput = nullptr;
    CorvaGUIToolkit::CDelayMouseEnterToolButton* m_pTBtnOutput = nullptr;
    CorvaGUIToolkit::CDelayMouseEnterToolButton* m_pTBtnUpload = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QLabel* m_lableInput = nullptr;
    QLabel* m_lableOutput = nullptr;
    QLabel* m_lableUpload = nullptr;
    QLabel* m_pDescriptionLabel = nullptr;

    void setupUi(QFrame* widget);
    void retranslateUi();
};

}  // namespace Ui

namespace Corvane {

// Opens the chosen security control panel's remote configuration at its
// input, output or report settings.
class CDevConfigWidget : public CAbstractPageWidget
{
    Q_OBJECT

public:
    // The remote-configuration nodes (parent items) the tiles open.
    enum ConfigNode
    {
        InputNode = 25,
        OutputNode = 26,
        ReportNode = 27,
    };

    explicit CDevConfigWidget(QWidget* parent = nullptr);

    int GetPageType() const override { return GuidePage; }
    void LoadHomePageByTypeAndLanguage();
    void SetGuiID(const std::string& guid) { m_strDevGuid = guid; }
    const std::string& GetGuiID() const { return m_strDevGuid; }
    const Ui::CDevConfigClass& GetForm() const { return m_ui; }

public slots:
    void OnInputClicked();
    void OnOutputClicked();
    void OnUploadClicked();
    void OnEnterInput();
    void OnEnterOutput();
    void OnEnterUpload();

private:
    void OpenRemoteConfig(int parentItem);

    Ui::CDevConfigClass m_ui;
    QString m_strBackground;
    std::string m_strDevGuid;
};

}  // namespace Corvane
