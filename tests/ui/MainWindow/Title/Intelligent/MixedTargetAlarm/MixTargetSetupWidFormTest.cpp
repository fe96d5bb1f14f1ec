// The settings dialog as the operator works it: six attributes per kind,
// the warning on leaving a tab or closing with changes (answered by the
// dialog script), the saving folder, and settings made in the form surviving
// a restart.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "MixTargetSettingsFixture.h"
#include "support/Screenshot.h"
#include "support/ShownNotices.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetSavePicMgr.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/PushButtonWithAttr.h"

namespace mix_target_setup_test {

using Corvane::CPushButtonWithAttr;
using CorvaGUIToolkit::CDialogScript;

constexpr const char* kWarnDialog = "Corvane::BlueWarnDlg";

class MixTargetSetupWidFormTest : public CMixTargetSettingsFixture
{
protected:
    void SetUp() override
    {
        CMixTargetSettingsFixture::SetUp();
        CDialogScript::Clear();
    }
    void TearDown() override
    {
        m_dialog.reset();
        CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->CloseAllNotices();
        CDialogScript::Clear();
        CMixTargetSettingsFixture::TearDown();
    }

    // The dialog as the console builds it, shown, over what the configuration holds now.
    CMixTargetSetupWid& Dialog()
    {
        if (!m_dialog) {
            m_dialog = std::make_unique<CMixTargetSetupWid>();
            m_dialog->resize(1100, 800);
            m_dialog->show();
        }
        return *m_dialog;
    }
    template <typename T = QWidget>
    T* Find(const char* name)
    {
        T* widget = Dialog().findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    CPushButtonWithAttr* Attr(const QString& name)
    {
        return Find<CPushButtonWithAttr>(qPrintable(name));
    }
    QString Caption(const char* label) { return Find<QLabel>(label)->text(); }
    void ShowTab(int index) { Find<QTabWidget>("tabWidget")->setCurrentIndex(index); }
    static QString Stored(ConfigManager::ConfigKey key)
    {
        const auto item = Config()->GetClientConfig(key);
        return item ? item->Value : QStringLiteral("<none>");
    }
    static int WarningsShown()
    {
        int shown = 0;
        for (const CDialogScript::Shown& dialog : CDialogScript::Journal())
            shown += dialog.ClassName == QLatin1String(kWarnDialog) ? 1 : 0;
        return shown;
    }
    QString WarningText() { return Dialog().findChild<QDialog*>()->findChild<QLabel*>("label")->text(); }
    // Every kind shows its attributes, so that every panel takes clicks.
    static void AllKindsShown() { Write(ConfigManager::MixTargetShowAttr, "1,1,1,1"); }

    // The operator clicks into the path field and picks folder in the chooser;
    // with removeAfter the folder is gone before the dialog looks at it.
    void ChooseFolder(const QString& folder, bool removeAfter = false)
    {
        QTimer::singleShot(0, [folder, removeAfter] {
            auto* browser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(browser, nullptr);
            browser->setDirectory(folder);
            browser->selectFile(folder);
            static_cast<QDialog*>(browser)->accept();
            if (removeAfter)
                QDir(folder).removeRecursively();
        });
        QTest::mouseClick(Find<QLineEdit>("lineEditPath"), Qt::LeftButton, Qt::NoModifier, QPoint(4, 8));
    }

    std::unique_ptr<CMixTargetSetupWid> m_dialog;
};

struct BitCase
{
    const char* button;
    MaskSet set;
    int word;
    std::uint32_t bit;
};

QList<BitCase> PersonBits(const char* suffix, MaskSet set, bool rider)
{
    static const std::pair<const char*, std::uint32_t> person[] = {
        {"m_pBtnCoatColor", 0x1},  {"m_pBtnDownLoadColor", 0x2}, {"m_pBtnGlass", 0x4},   {"m_pBtnAgeGroup", 0x8},
        {"m_pBtnSex", 0x20},       {"m_pBtnBackpack", 0x40},     {"m_pBtnBag", 0x80},    {"m_pBtnHat", 0x100},
        {"m_pBtnNation", 0x800},   {"m_pBtnMask", 0x4000},       {"m_pBtnHair", 0x8000},
    };
    static QList<QByteArray> names;
    QList<BitCase> cases;
    auto add = [&](const char* base, std::uint32_t bit) {
        names.append(QByteArray(base) + suffix);
        cases.append({names.last().constData(), set, 1, bit});
    };
    for (const auto& [base, bit] : person)
        add(base, bit);
    if (rider) {
        add("m_pBtnBikeNum", 0x100000);
        add("m_pBtnBike", 0x200000);
    }
    return cases;
}

TEST_F(MixTargetSetupWidFormTest, EveryAttributeButtonTogglesItsOwnBitOfItsOwnKind)
{
    AllKindsShown();
    QList<BitCase> cases = {
        {"m_pBtnAge_Face", MaskSet::Face, 1, 0x400000},     {"m_pBtnSex_Face", MaskSet::Face, 1, 0x20},
        {"m_pBtnGlass_Face", MaskSet::Face, 1, 0x4},        {"m_pBtnVehicleColor", MaskSet::Car, 2, 0x1},
        {"m_pBtnVehicleLogo", MaskSet::Car, 2, 0x2},        {"m_pBtnVehicleType", MaskSet::Car, 2, 0x8},
        {"m_pBtnVehiclePlate", MaskSet::Car, 2, 0x200000},
    };
    cases += PersonBits("_Human", MaskSet::Human, false);
    cases += PersonBits("_Bike", MaskSet::TwoWheel, true);
    cases += PersonBits("_Tricycle", MaskSet::ThreeWheel, true);
    ASSERT_EQ(cases.size(), 44);
    ShowTab(1);
    for (const BitCase& c : cases) {
        CPushButtonWithAttr* button = Attr(c.button);
        ASSERT_NE(button, nullptr);
        button->click();
        _TARGET_ATTR_TYPE_ expected;
        expected.dwWord[c.word] = c.bit;
        for (MaskSet set : kAllMaskSets)
            EXPECT_EQ(CMixTargetSetupWid::GetAttrMask(set), set == c.set ? expected : _TARGET_ATTR_TYPE_()) << c.button;
        EXPECT_TRUE(button->isChecked()) << c.button;
        button->click();
        EXPECT_EQ(CMixTargetSetupWid::GetAttrMask(c.set), _TARGET_ATTR_TYPE_()) << c.button;
        EXPECT_FALSE(button->isChecked()) << c.button;
    }
}

TEST_F(MixTargetSetupWidFormTest, ASeventhAttributeOfAKindIsRefused)
{
    struct Case
    {
        const char* suffix;
        MaskSet set;
        const char* caption;
        const char* title;
    };
    const Case cases[] = {
        {"_Human", MaskSet::Human, "labelHuman", "Feature in Human Body Detection"},
        {"_Bike", MaskSet::TwoWheel, "labelTwoWheel", "Feature in Non Motor Vehicle Detection"},
    };
    AllKindsShown();
    ShowTab(1);
    for (const Case& c : cases) {
        const QList<BitCase> bits = PersonBits(c.suffix, c.set, false);
        for (int i = 0; i < 6; ++i)
            Attr(bits[i].button)->click();
        EXPECT_EQ(Caption(c.caption), QStringLiteral("%1(6/6)").arg(c.title));
        const _TARGET_ATTR_TYPE_ six = CMixTargetSetupWid::GetAttrMask(c.set);
        EXPECT_EQ(six.dwWord[1], 0x1u | 0x2 | 0x4 | 0x8 | 0x20 | 0x40) << c.suffix;

        CPushButtonWithAttr* seventh = Attr(bits[6].button);
        seventh->click();
        EXPECT_FALSE(seventh->isChecked()) << c.suffix;
        EXPECT_EQ(CMixTargetSetupWid::GetAttrMask(c.set), six) << c.suffix;
        EXPECT_EQ(Caption(c.caption), QStringLiteral("%1(6/6)").arg(c.title));

        // Deselecting and reselecting one leaves everything as it was.
        Attr(bits[0].button)->click();
        EXPECT_EQ(Caption(c.caption), QStringLiteral("%1(5/6)").arg(c.title));
        Attr(bits[0].button)->click();
        EXPECT_EQ(CMixTargetSetupWid::GetAttrMask(c.set), six) << c.suffix;
        EXPECT_EQ(Caption(c.caption), QStringLiteral("%1(6/6)").arg(c.title));

        // One place freed takes the refused one.
        Attr(bits[1].button)->click();
        seventh->click();
        EXPECT_TRUE(seventh->isChecked()) << c.suffix;
        EXPECT_EQ(CMixTargetSetupWid::GetAttrMask(c.set).dwWord[1], (six.dwWord[1] & ~0x2u) | bits[6].bit) << c.suffix;
    }
}

TEST_F(MixTargetSetupWidFormTest, AStoredSelectionOfMoreThanSixRefusesMoreUntilBelowSix)
{
    AllKindsShown();
    // Eleven attributes of the body and two bits no button stands for.
    Write(ConfigManager::MixTargetHumanAttr, "0,65535,0");
    ShowTab(1);
    EXPECT_EQ(Caption("labelHuman"), "Feature in Human Body Detection(11/6)");
    const QList<BitCase> bits = PersonBits("_Human", MaskSet::Human, false);
    for (int i = 0; i < 5; ++i)
        Attr(bits[i].button)->click();
    EXPECT_EQ(Caption("labelHuman"), "Feature in Human Body Detection(6/6)");
    Attr(bits[0].button)->click();
    EXPECT_FALSE(Attr(bits[0].button)->isChecked()) << "six are still selected";
    Attr(bits[1].button)->click();
    EXPECT_FALSE(Attr(bits[1].button)->isChecked());
    Attr(bits[5].button)->click();
    Attr(bits[0].button)->click();
    EXPECT_TRUE(Attr(bits[0].button)->isChecked());
    // Bits without a button are neither counted nor changed.
    EXPECT_EQ(CMixTargetSetupWid::GetAttrMask(MaskSet::Human).dwWord[1] & 0x3610u, 0x3610u);
}

TEST_F(MixTargetSetupWidFormTest, NationIsOfferedOnlyOutsideEnglish)
{
    struct Case
    {
        const char* language;
        bool offered;
    };
    const Case cases[] = {{"0", false}, {"1", true}};
    for (const Case& c : cases) {
        m_dialog.reset();
        Write(ConfigManager::Language, c.language);
        ShowTab(1);
        for (const char* name : {"m_pBtnNation_Human", "m_pBtnNation_Bike"})
            EXPECT_EQ(Find<QWidget>(name)->isVisible(), c.offered) << c.language << " " << name;
        EXPECT_FALSE(Find<QWidget>("widgetThreeWheel")->isVisible());
        EXPECT_FALSE(Find<QWidget>("labelThreeWheel")->isVisible());
    }
}

TEST_F(MixTargetSetupWidFormTest, AFreshConfigurationGetsTheDefaultFolderAndClosesWithoutAWarning)
{
    Dialog();
    EXPECT_EQ(Stored(ConfigManager::MixTargetPicPath), DefaultFolder());
    EXPECT_TRUE(QDir(DefaultFolder()).exists());
    EXPECT_EQ(Find<QLineEdit>("lineEditPath")->text(), DefaultFolder());
    EXPECT_FALSE(Find<QLineEdit>("lineEditPath")->isEnabled()) << "saving is off";
    Find<QAbstractButton>("btnCancelBasic")->click();
    EXPECT_EQ(WarningsShown(), 0);
    EXPECT_EQ(Dialog().result(), QDialog::Rejected);
    EXPECT_FALSE(Dialog().isVisible());
}

struct LeaveCase
{
    const char* what;
    bool basicTab;
    int answer;
};

TEST_F(MixTargetSetupWidFormTest, LeavingATabWithChangesAsksAndSavesOrRestores)
{
    const LeaveCase cases[] = {
        {"basic settings saved", true, QDialog::Accepted},
        {"basic settings dropped", true, QDialog::Rejected},
        {"capture parameters saved", false, QDialog::Accepted},
        {"capture parameters dropped", false, QDialog::Rejected},
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.what);
        m_dialog.reset();
        CDialogScript::Clear();
        CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->CloseAllNotices();
        Singleton::ReleaseInstance();
        ASSERT_TRUE(Config()->LoadConfigXml(DataDir() + "Setup.xml"));
        Write(ConfigManager::MixTargetShowAttr, "1,1,1,1");
        Write(ConfigManager::MixTargetDualLiveView, "0");
        Write(ConfigManager::MixTargetHumanAttr, "0,0,0");
        ClearMasks();
        ShowTab(c.basicTab ? 0 : 1);
        QSignalSpy saved(&Dialog(), &CMixTargetSetupWid::SignalSaved);
        CDialogScript::Push(c.answer, kWarnDialog);
        const bool save = c.answer == QDialog::Accepted;
        if (c.basicTab) {
            QTest::mouseClick(Find<QRadioButton>("radioMultiView"), Qt::LeftButton);
            ShowTab(1);
            EXPECT_EQ(WarningText(), "The parameters in Basic Settings are changed.Save them now?");
            EXPECT_EQ(Stored(ConfigManager::MixTargetDualLiveView), save ? "1" : "0");
            EXPECT_EQ(Dialog().GetBasicSetup().bDualLiveView, save);
            EXPECT_EQ(Find<QRadioButton>("radioMultiView")->isChecked(), save);
            EXPECT_EQ(Find<QRadioButton>("radioSingleView")->isChecked(), !save);
        } else {
            Attr("m_pBtnHat_Human")->click();
            ShowTab(0);
            EXPECT_EQ(WarningText(), "The parameters in Capture Parameters are changed.Save them now?");
            EXPECT_EQ(Stored(ConfigManager::MixTargetHumanAttr), save ? "0,256,0" : "0,0,0");
            // What the cards read.
            EXPECT_EQ(CMixTargetSetupWid::GetPropToShow(corvane::INTEL_OBJECT_HUMAN).dwWord[1], save ? 0x100u : 0u);
            EXPECT_EQ(Attr("m_pBtnHat_Human")->isChecked(), save);
            EXPECT_EQ(Caption("labelHuman"), save ? "Feature in Human Body Detection(1/6)"
                                                  : "Feature in Human Body Detection(0/6)");
        }
        EXPECT_EQ(WarningsShown(), 1);
        ASSERT_EQ(saved.count(), save ? 1 : 0);
        if (save) {
            EXPECT_EQ(saved.at(0).at(0).toBool(), c.basicTab);
            const QString notice = c.basicTab ? QStringLiteral("Saving basic settings succeeded.")
                                              : QStringLiteral("Saving capture parameter settings succeeded.");
            EXPECT_EQ(corvane::test::ShownNotices(), QStringList{notice});
        }
        EXPECT_EQ(Find<QTabWidget>("tabWidget")->currentIndex(), c.basicTab ? 1 : 0) << "the change of tab stands";

        // Back and forth without changes asks nothing.
        ShowTab(c.basicTab ? 0 : 1);
        ShowTab(c.basicTab ? 1 : 0);
        EXPECT_EQ(WarningsShown(), 1);
    }
}

struct CancelCase
{
    const char* what;
    bool basicTab;
    bool change;
    int answer;
};

TEST_F(MixTargetSetupWidFormTest, CancelAsksOnlyForChangesAndOtherwiseReloads)
{
    const CancelCase cases[] = {
        {"unchanged basic settings", true, false, QDialog::Rejected},
        {"unchanged capture parameters", false, false, QDialog::Rejected},
        {"changed basic settings saved", true, true, QDialog::Accepted},
        {"changed basic settings dropped", true, true, QDialog::Rejected},
        {"changed capture parameters saved", false, true, QDialog::Accepted},
        {"changed capture parameters dropped", false, true, QDialog::Rejected},
    };
    for (const CancelCase& c : cases) {
        SCOPED_TRACE(c.what);
        m_dialog.reset();
        CDialogScript::Clear();
        AllKindsShown();
        Write(ConfigManager::MixTargetShowObject, "0,0,0");
        Write(ConfigManager::MixTargetHumanAttr, "0,1,0");
        ClearMasks();
        ShowTab(c.basicTab ? 0 : 1);
        CDialogScript::Push(c.answer, kWarnDialog);
        if (c.change && c.basicTab)
            Find<QAbstractButton>("btnShowFace")->click();
        if (c.change && !c.basicTab)
            Attr("m_pBtnDownLoadColor_Human")->click();
        Find<QAbstractButton>(c.basicTab ? "btnCancelBasic" : "btnCancelProp")->click();
        EXPECT_EQ(WarningsShown(), c.change ? 1 : 0);
        const bool saved = c.change && c.answer == QDialog::Accepted;
        if (c.basicTab) {
            EXPECT_EQ(Stored(ConfigManager::MixTargetShowObject), saved ? "0,0,1" : "0,0,0");
            EXPECT_EQ(Find<QAbstractButton>("btnShowFace")->isChecked(), saved);
        } else {
            EXPECT_EQ(Stored(ConfigManager::MixTargetHumanAttr), saved ? "0,3,0" : "0,1,0");
            EXPECT_EQ(CMixTargetSetupWid::GetAttrMask(MaskSet::Human).dwWord[1], saved ? 3u : 1u)
                << "dropped changes are reloaded from the configuration";
        }
        EXPECT_EQ(Dialog().result(), QDialog::Rejected);
        EXPECT_FALSE(Dialog().isVisible());
    }
}

TEST_F(MixTargetSetupWidFormTest, ThePreviewFollowsAtOnceTheConsoleOnlyAfterSave)
{
    Dialog();
    QSignalSpy saved(&Dialog(), &CMixTargetSetupWid::SignalSaved);
    const QWidget* firstTile = Find<QWidget>("label_LiveView");
    const QWidget* faceColumn = Find<QWidget>("frameF");
    EXPECT_FALSE(firstTile->isVisible());
    EXPECT_FALSE(faceColumn->isVisible());
    QTest::mouseClick(Find<QRadioButton>("radioMultiView"), Qt::LeftButton);
    Find<QAbstractButton>("btnShowFace")->click();
    EXPECT_TRUE(firstTile->isVisible());
    EXPECT_TRUE(faceColumn->isVisible());
    EXPECT_FALSE(Dialog().GetBasicSetup().bDualLiveView);
    EXPECT_FALSE(Dialog().GetBasicSetup().bShowFace);
    EXPECT_EQ(saved.count(), 0);
    Find<QAbstractButton>("btnSaveBasic")->click();
    ASSERT_EQ(saved.count(), 1);
    EXPECT_TRUE(saved.at(0).at(0).toBool());
    EXPECT_TRUE(Dialog().GetBasicSetup().bDualLiveView);
    EXPECT_TRUE(Dialog().GetBasicSetup().bShowFace);
}

// The cards save through the saver: it takes the folder and the switch when
// the dialog is built and again each time the basic settings are saved.
TEST_F(MixTargetSetupWidFormTest, TheSaverFollowsTheSavedBasicSettings)
{
    using Corvane::MixTargetSavePicMgr;
    using Saver = CorvaGUIToolkit::CObjectSingleton<MixTargetSavePicMgr>;
    Write(ConfigManager::MixTargetShowAttr, "0,0,0,0");
    Write(ConfigManager::MixTargetSavePic, "true");
    Write(ConfigManager::MixTargetPicPath, DataDir() + "pictures");
    Dialog();
    MixTargetSavePicMgr* saver = Saver::ExistingInstance();
    ASSERT_NE(saver, nullptr) << "made by the dialog";
    EXPECT_EQ(saver->GetPicPath(), DataDir() + "pictures");
    saver->SetFreeSpaceProbe([](const QString&) { return std::optional<std::int64_t>(std::int64_t(1) << 40); });
    const QByteArray bytes("picture");
    Corvane::MixTargetSavePicParam picture;
    picture.strFolderName = "Gate";
    picture.pPicBuf = reinterpret_cast<const unsigned char*>(bytes.constData());
    picture.dwPicLen = std::uint32_t(bytes.size());

    picture.strFileName = "on";
    saver->AddItem(picture);
    Find<QCheckBox>("checkBoxSavePic")->click();
    picture.strFileName = "unsaved change";
    saver->AddItem(picture);
    Find<QAbstractButton>("btnSaveBasic")->click();
    picture.strFileName = "off";
    saver->AddItem(picture);
    saver->Flush();
    EXPECT_EQ(QDir(DataDir() + "pictures/Gate").entryList(QDir::Files), (QStringList{"on.jpg", "unsaved change.jpg"}));
}

TEST_F(MixTargetSetupWidFormTest, TheDisplayFeatureSwitchesGoTogether)
{
    AllKindsShown();
    ShowTab(1);
    auto* master = Find<QCheckBox>("checkBoxShowProp");
    const char* kinds[] = {"checkBoxFace", "checkBoxHuman", "checkBoxCar", "checkBoxTwoWheel"};
    const char* panels[] = {"widgetFace", "widgetHuman", "widgetCar", "widgetTwoWheel"};
    EXPECT_TRUE(master->isChecked());
    master->click();
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(Find<QCheckBox>(kinds[i])->isChecked()) << kinds[i];
        EXPECT_FALSE(Find<QWidget>(panels[i])->isEnabled()) << panels[i];
    }
    Find<QCheckBox>("checkBoxCar")->click();
    EXPECT_TRUE(master->isChecked());
    EXPECT_TRUE(Find<QWidget>("widgetCar")->isEnabled());
    EXPECT_FALSE(Find<QWidget>("widgetFace")->isEnabled());
    EXPECT_FALSE(Find<QCheckBox>("checkBoxFace")->isChecked()) << "the master follows; it does not switch the others";
}

TEST_F(MixTargetSetupWidFormTest, ThePanelsOfKindsSwitchedOffStartDisabled)
{
    Write(ConfigManager::MixTargetShowAttr, "1,0,1,0");
    EXPECT_TRUE(Find<QWidget>("widgetFace")->isEnabled());
    EXPECT_FALSE(Find<QWidget>("widgetHuman")->isEnabled());
    EXPECT_TRUE(Find<QWidget>("widgetCar")->isEnabled());
    EXPECT_FALSE(Find<QWidget>("widgetTwoWheel")->isEnabled());
}

struct FolderCase
{
    const char* what;
    int length;  // of the whole path; 0 for a short one
    bool removedFirst;
    const char* notice;  // null when the folder is taken
};

TEST_F(MixTargetSetupWidFormTest, TheChosenFolderIsTestedWithoutLeavingAFileAndTakenOnlyOnSave)
{
    const FolderCase cases[] = {
        {"a writable folder", 0, false, nullptr},
        {"180 characters", 180, false, nullptr},
        {"181 characters", 181, false, "File path is too long."},
        {"a folder that cannot be written",
         0, true, "No permission to write in the selected folder. Modify the folder permission or select other path."},
    };
    Write(ConfigManager::MixTargetShowAttr, "0,0,0,0");
    Write(ConfigManager::MixTargetSavePic, "true");
    Write(ConfigManager::MixTargetPicPath, DataDir() + "start");
    ASSERT_TRUE(QDir().mkpath(DataDir() + "start"));
    int n = 0;
    for (const FolderCase& c : cases) {
        SCOPED_TRACE(c.what);
        CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->CloseAllNotices();
        QString folder = DataDir() + QStringLiteral("pick%1_").arg(++n);
        if (c.length > 0)
            folder += QString(c.length - folder.size(), QLatin1Char('p'));
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_EQ(folder.size(), c.length > 0 ? c.length : folder.size());
        const QString before = Find<QLineEdit>("lineEditPath")->text();
        ChooseFolder(folder, c.removedFirst);
        if (c.notice) {
            EXPECT_EQ(Find<QLineEdit>("lineEditPath")->text(), before);
            EXPECT_EQ(corvane::test::ShownNotices(), QStringList{c.notice});
        } else {
            EXPECT_EQ(Find<QLineEdit>("lineEditPath")->text(), folder);
            EXPECT_TRUE(corvane::test::ShownNotices().isEmpty());
            EXPECT_TRUE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty())
                << "the write test leaves nothing behind";
        }
        EXPECT_EQ(Stored(ConfigManager::MixTargetPicPath), DataDir() + "start");
    }
    Find<QAbstractButton>("btnSaveBasic")->click();
    EXPECT_EQ(Stored(ConfigManager::MixTargetPicPath), Find<QLineEdit>("lineEditPath")->text());
}

TEST_F(MixTargetSetupWidFormTest, SettingsMadeInTheFormSurviveARestart)
{
    AllKindsShown();
    Dialog();
    Find<QCheckBox>("checkBoxSavePic")->click();
    QTest::mouseClick(Find<QRadioButton>("radioMultiView"), Qt::LeftButton);
    Find<QAbstractButton>("btnShowHuman")->click();
    Find<QAbstractButton>("btnShowCar")->click();
    Find<QAbstractButton>("btnSaveBasic")->click();
    ShowTab(1);
    Attr("m_pBtnAge_Face")->click();
    Attr("m_pBtnVehiclePlate")->click();
    Attr("m_pBtnMask_Bike")->click();
    Find<QCheckBox>("checkBoxHuman")->click();
    Find<QAbstractButton>("btnSaveProp")->click();

    m_dialog = Restart();
    m_dialog->resize(1103, 800);  // as the console sizes it on a 1920 x 1080 screen
    m_dialog->show();
    corvane::test::Screenshot("mixed-target-settings-basic", m_dialog.get());
    EXPECT_TRUE(Find<QCheckBox>("checkBoxSavePic")->isChecked());
    EXPECT_TRUE(Find<QLineEdit>("lineEditPath")->isEnabled());
    EXPECT_TRUE(Find<QRadioButton>("radioMultiView")->isChecked());
    EXPECT_TRUE(Find<QAbstractButton>("btnShowHuman")->isChecked());
    EXPECT_TRUE(Find<QAbstractButton>("btnShowCar")->isChecked());
    EXPECT_FALSE(Find<QAbstractButton>("btnShowFace")->isChecked());
    EXPECT_TRUE(Attr("m_pBtnAge_Face")->isChecked());
    EXPECT_TRUE(Attr("m_pBtnVehiclePlate")->isChecked());
    EXPECT_TRUE(Attr("m_pBtnMask_Bike")->isChecked());
    EXPECT_FALSE(Attr("m_pBtnMask_Human")->isChecked());
    EXPECT_EQ(Caption("labelFace"), "Feature in Face Detection(1/3)");
    EXPECT_EQ(Caption("labelCar"), "Feature in Motor Vehicle Detection(1/4)");
    EXPECT_FALSE(Find<QCheckBox>("checkBoxHuman")->isChecked());
    EXPECT_TRUE(Find<QCheckBox>("checkBoxFace")->isChecked());
    EXPECT_FALSE(m_dialog->IsBasicChanged());
    EXPECT_FALSE(m_dialog->IsPropChanged());
    ShowTab(1);
    corvane::test::Screenshot("mixed-target-settings-capture", m_dialog.get());
}

}  // namespace mix_target_setup_test
