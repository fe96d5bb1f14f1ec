#pragma once

#include <memory>

#include "CorvaGUIToolkit/BaseDialog.h"
#include "ui/CorvaApplication/CORVAString.h"
#include "ui/CorvaApplication/TranslationLanguage.h"

namespace Ui {
class AboutDialogClass;
}

namespace Corvane {

// The about box: the client's name, its one version with the build date, the
// rights notice of the build year and the support contacts, which rows show
// depending on the branding and the interface language. A double click on
// the logo switches the device libraries' log files between off and full
// detail. Built for each opening and run modally. GUI thread.
class CAboutDialog : public CorvaGUIToolkit::CBaseDialog, public CCORVAString
{
    Q_OBJECT

public:
    explicit CAboutDialog(QWidget* parent);
    ~CAboutDialog() override;

    // Version type 1 is the customer-branded build.
    void SetVersionType(int versionType, tagTranslationLanguage::LanguageType language);
    // The build year and the build date as "yyyyMMdd".
    void GetCompileDate(int& year, QString& date) const;
    // The same, from a date as the compiler writes it ("Nov 28 2019").
    static void ParseCompileDate(const QString& buildDate, int& year, QString& date);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void OnDoubleClickedAboutLogo();
    void OnVersionClicked();

private:
    void ShowNewVersion();
    void ApplyBranding();

    std::unique_ptr<Ui::AboutDialogClass> m_pUi;
    bool m_bLogSwitch = true;
};

}  // namespace Corvane
