// "Add to face picture library" as the operator works it over the Roof
// Recorder's face libraries: the form shows the fields the device takes,
// the right on the device and the input are tested before anything is
// sent, the record reaches the device with the texts as typed, and every
// outcome of the upload has its notice; a cancel is told neither as
// "Add success." nor as a failure.
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AddToFaceLibDlg.h"

#include <gtest/gtest.h>

#include "SteppedPollClock.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "CorvaGUIToolkit/ChaseDialog.h"
#include "CorvaGUIToolkit/ComboBox.h"
#include "CorvaGUIToolkit/InformationDlg.h"
#include "FaceContrastAlarmPageFixture.h"
#include "support/FaceLibrarySite.h"
#include "support/ShownNotices.h"
#include "support/Screenshot.h"
#include "support/ShownTip.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/InportFaceDataRecordThread.h"

namespace add_to_face_lib_dlg_test {

using Corvane::CAddToFaceLibDlg;
using Corvane::CInportFaceDataRecordThread;
using face_contrast_page_test::CFaceContrastPageFixture;

constexpr char kRoofGUID[] = "REC-9";

using CSteppedClock = face_upload_test::CSteppedPollClock;

class AddToFaceLibDlgTest : public CFaceContrastPageFixture
{
protected:
    void SetUp() override
    {
        CFaceContrastPageFixture::SetUp();
        ASSERT_TRUE(corvane::test::GiveFaceLibraries(Site(), kRoofGUID));
        CloseNotices();
    }

    void TearDown() override
    {
        m_dialog.reset();
        CloseNotices();
        CFaceContrastPageFixture::TearDown();
    }

    static void CloseNotices()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<CorvaGUIToolkit::CInformationDlg*>(widget))
                widget->close();
        }
    }

    // The dialog with a face, the Roof Recorder chosen.
    CAddToFaceLibDlg& Dialog()
    {
        if (!m_dialog) {
            m_dialog = std::make_unique<CAddToFaceLibDlg>(nullptr);
            m_dialog->SetWorkerPreparer([this](CInportFaceDataRecordThread& worker) { worker.SetPollClock(&m_clock); });
            auto* devices = Find<CorvaGUIToolkit::CComboBox>("m_pCboxDevice");
            devices->setCurrentIndex(devices->findText(QStringLiteral("Roof Recorder")));
            QByteArray face = face_alarm_test::FaceJpeg(QSize(40, 48), Qt::red);
            EXPECT_TRUE(m_dialog->ShowFacePic(face.data(), unsigned(face.size())));
        }
        return *m_dialog;
    }

    template <class T>
    T* Find(const char* name)
    {
        T* widget = m_dialog->findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // Runs the dialog modally, works it with fill and confirms.
    int Confirm(const std::function<void()>& fill)
    {
        CAddToFaceLibDlg& dialog = Dialog();
        CorvaGUIToolkit::CDialogScript::Answer answer;
        answer.Key = QStringLiteral("Corvane::CAddToFaceLibDlg");
        answer.Fill = [this, fill](CorvaGUIToolkit::CBaseDialog& shown) {
            fill();
            static_cast<CAddToFaceLibDlg&>(shown).GetConfirmBtn()->click();
            m_openAfterConfirm = shown.isVisible();
            const QLabel* tip = corvane::test::ShownTip();
            m_tipAfterConfirm = tip ? tip->text() : QString();
        };
        answer.Result = QDialog::Rejected;
        CorvaGUIToolkit::CDialogScript::Push(answer);
        return dialog.exec();
    }

    void Type(const char* field, const QString& text)
    {
        auto* edit = Find<QLineEdit>(field);
        edit->clear();
        QTest::keyClicks(edit, text);
    }

    static std::vector<Featrix::FaceDataRecordCfg> Stored()
    {
        std::vector<Featrix::FaceDataRecordCfg> records;
        for (const simsite::FaceRecordInfo& kept : Site().GetFaceRecords(kRoofGUID))
            records.emplace_back(kept.record);
        return records;
    }

    static std::size_t Opened() { return Site().GetCalls("NVX_UploadFile_V40").size(); }

    std::unique_ptr<CAddToFaceLibDlg> m_dialog;
    CSteppedClock m_clock;
    bool m_openAfterConfirm = false;
    QString m_tipAfterConfirm;
};

TEST_F(AddToFaceLibDlgTest, TheFormShowsTheFieldsAndLibrariesOfTheDevice)
{
    Dialog();
    auto* libraries = Find<CorvaGUIToolkit::CComboBox>("m_pCboxFaceLib");
    ASSERT_EQ(libraries->count(), 2);
    EXPECT_EQ(libraries->itemText(0), "Staff");
    EXPECT_EQ(libraries->itemData(1).toString(), "2");
    EXPECT_EQ(Find<CorvaGUIToolkit::CComboBox>("m_pComboBoxSex")->currentText(), "Unknown");
    EXPECT_EQ(Find<CorvaGUIToolkit::CComboBox>("m_pComboBoxCertificateType")->count(), 3);
    EXPECT_EQ(Find<CorvaGUIToolkit::CComboBox>("m_pComboProvince")->currentData().toInt(), 100);

    // The second definition is disabled: its place stays empty, the fifth has none.
    const struct
    {
        const char* label;
        const char* edit;
        const char* text;
    } fields[] = {{"m_pLabelCustomFields1", "m_pLineEditCustomFields1", "Dept"},
                  {"m_pLabelCustomFields2", "m_pLineEditCustomFields2", nullptr},
                  {"m_pLabelCustomFields3", "m_pLineEditCustomFields3", "Badge"},
                  {"m_pLabelCustomFields4", "m_pLineEditCustomFields4", "Floor"}};
    for (const auto& field : fields) {
        SCOPED_TRACE(field.label);
        EXPECT_EQ(Find<QLabel>(field.label)->isVisibleTo(m_dialog.get()), field.text != nullptr);
        EXPECT_EQ(Find<QLineEdit>(field.edit)->isVisibleTo(m_dialog.get()), field.text != nullptr);
        if (field.text) {
            EXPECT_EQ(Find<QLabel>(field.label)->text(), field.text);
        }
    }

    // Library 2 defines its own fields.
    libraries->setCurrentIndex(1);
    EXPECT_EQ(Find<QLabel>("m_pLabelCustomFields1")->text(), "Host");
    EXPECT_EQ(Find<QLabel>("m_pLabelCustomFields2")->text(), "Purpose");
    EXPECT_FALSE(Find<QLabel>("m_pLabelCustomFields3")->isVisibleTo(m_dialog.get()));
    // Library 1 defines none: the fields of library 2 stay.
    libraries->setCurrentIndex(0);
    EXPECT_EQ(Find<QLabel>("m_pLabelCustomFields1")->text(), "Host");

    // A province brings its cities.
    auto* province = Find<CorvaGUIToolkit::CComboBox>("m_pComboProvince");
    province->setCurrentIndex(province->findData(64));
    EXPECT_EQ(Find<CorvaGUIToolkit::CComboBox>("m_pComboCity")->count(), 6);
}

TEST_F(AddToFaceLibDlgTest, TypedTextsReachTheDeviceAsTyped)
{
    const QString names[] = {QStringLiteral("A&B"), QStringLiteral("&lt;"), QStringLiteral("<Ann> \"Jo's\"")};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        Confirm([&] {
            Type("m_pLineEditName", name);
            Type("m_pLineEditCustomFields1", QStringLiteral("R&D"));
            Type("m_pLineEditPhone", QStringLiteral("+86-571-8888"));
            if (name == names[0])
                corvane::test::Screenshot(QStringLiteral("add-to-face-library"), m_dialog.get());
        });
    }
    const std::vector<Featrix::FaceDataRecordCfg> stored = Stored();
    ASSERT_EQ(stored.size(), 3u);
    for (std::size_t i = 0; i < stored.size(); ++i) {
        EXPECT_EQ(QString::fromStdString(stored[i].strName), names[i]);
        ASSERT_FALSE(stored[i].vecPersonInfoExtend.empty());
        EXPECT_EQ(stored[i].vecPersonInfoExtend[0].strName, "Dept");
        EXPECT_EQ(stored[i].vecPersonInfoExtend[0].strValue, "R&D");
    }
    EXPECT_EQ(stored[0].strSex, "unlimited") << "Unknown chosen";
    EXPECT_EQ(stored[0].strProvince, "");
    EXPECT_EQ(stored[0].strBornTime, "2000-01-01T00:00:00");
    EXPECT_TRUE(stored[0].bCertificateNumber) << "an empty ID No. goes as given";
    EXPECT_TRUE(corvane::test::ShownToolkitNotices().contains(QStringLiteral("Add success.")));
}

TEST_F(AddToFaceLibDlgTest, RefusedInputKeepsTheDialogOpenAndSendsNothing)
{
    const struct
    {
        const char* shows;
        QString name;
        QString number;
        const char* tip;
    } cases[] = {
        {"blanks only", QStringLiteral("   "), QString(), "Name cannot be empty."},
        {"an ID No. below the minimum", QStringLiteral("Ann"), QStringLiteral("1234567"),
         "The length of the ID No. cannot be less than 8."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        Confirm([&] {
            Type("m_pLineEditName", c.name);
            Type("m_pLineEditCertificateNo", c.number);
        });
        EXPECT_TRUE(m_openAfterConfirm);
        EXPECT_EQ(m_tipAfterConfirm, c.tip);
    }
    EXPECT_EQ(Opened(), 0u);

    Confirm([&] {
        Type("m_pLineEditName", QStringLiteral("Ann"));
        Type("m_pLineEditCertificateNo", QStringLiteral("12345678"));
    });
    EXPECT_FALSE(m_openAfterConfirm) << "the minimum length passes";
    ASSERT_EQ(Stored().size(), 1u);
    EXPECT_EQ(Stored()[0].strCertificateNumber, "12345678");
}

TEST_F(AddToFaceLibDlgTest, WithoutTheRightOnTheDeviceNothingIsSent)
{
    m_users.refused.insert(corvane::Permission::DeviceParamConfig);
    Confirm([&] { Type("m_pLineEditName", QStringLiteral("Ann")); });
    EXPECT_TRUE(m_openAfterConfirm);
    EXPECT_EQ(Opened(), 0u);
    ASSERT_FALSE(m_users.asked.empty());
    EXPECT_EQ(m_users.asked.back().right, corvane::Permission::DeviceParamConfig);
}

TEST_F(AddToFaceLibDlgTest, ThePhoneTakesDigitsAndDialSignsUpToThirtyTwo)
{
    Dialog();
    Type("m_pLineEditPhone", QStringLiteral("12ab#*+-x 9"));
    EXPECT_EQ(Find<QLineEdit>("m_pLineEditPhone")->text(), "12#*+-9");
    Type("m_pLineEditPhone", QString(40, QLatin1Char('5')));
    EXPECT_EQ(Find<QLineEdit>("m_pLineEditPhone")->text().size(), 32);
}

TEST_F(AddToFaceLibDlgTest, EachFailureOfTheUploadHasItsNotice)
{
    const struct
    {
        const char* shows;
        std::uint32_t openCode;  // 0: the opening succeeds
        simsite::UploadScript script;
        const char* notice;
    } cases[] = {
        {"13", 13, {}, "No privilege. The registered user has no permission to perform the current operation of the "
                       "device."},
        {"843", 843, {}, "No more face pictures can be added."},
        {"873", 873, {}, "No more face pictures can be added."},
        {"870", 870, {}, "Analysis engine is importing pictures to library."},
        {"872", 872, {}, "The device is modeling image and does not support concurrent operation."},
        {"2123", 2123, {}, "Invalid phone number."},
        {"2124", 2124, {}, "Invalid ID No."},
        {"another code", 77, {}, "Failed to add picture."},
        {"state 22", 0, {2, 22}, "No more pictures can be added."},
        {"state 3", 0, {0, 3}, "Upload failed."},
        {"state 5 has no text", 0, {0, 5}, "Failed to add picture."},
        {"never final", 0, {1000000, 1}, "Failed to add picture."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        CloseNotices();
        Site().SetUploadScript(c.script);
        if (c.openCode != 0)
            Site().ScriptOutcome("NVX_UploadFile_V40", simsite::Outcome::Failure(c.openCode));
        Confirm([&] { Type("m_pLineEditName", QStringLiteral("Ann")); });
        EXPECT_FALSE(m_openAfterConfirm) << "the dialog closes";
        EXPECT_EQ(corvane::test::ShownToolkitNotices(), QStringList({QString::fromUtf8(c.notice)}));
    }
    EXPECT_TRUE(Stored().empty());
}

TEST_F(AddToFaceLibDlgTest, ACancelSaysNeitherSuccessNorFailure)
{
    const struct
    {
        const char* shows;
        bool afterTheEnd;  // the device stored the picture before the cancel
        QStringList notices;
    } cases[] = {
        {"a cancel after the device stored it", true, {}},
        {"a cancel at once", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        CloseNotices();
        Site().SetUploadScript(c.afterTheEnd ? simsite::UploadScript{0, 1} : simsite::UploadScript{1000000, 1});
        CorvaGUIToolkit::CDialogScript::Answer cancel;
        cancel.Key = QStringLiteral("CorvaGUIToolkit::CChaseDialog");
        cancel.Fill = [&](CorvaGUIToolkit::CBaseDialog& wait) {
            auto* worker = wait.parent()->findChild<CInportFaceDataRecordThread*>();
            ASSERT_NE(worker, nullptr);
            if (c.afterTheEnd)
                worker->wait();
            emit static_cast<CorvaGUIToolkit::CChaseDialog&>(wait).SignalCancel();
        };
        CorvaGUIToolkit::CDialogScript::Push(cancel);
        Confirm([&] { Type("m_pLineEditName", QStringLiteral("Ann")); });
        EXPECT_EQ(corvane::test::ShownToolkitNotices(), c.notices);
    }
    EXPECT_EQ(Stored().size(), 1u) << "the first was stored";
    EXPECT_EQ(Site().OpenUploadCount(), 0u);
}

}  // namespace add_to_face_lib_dlg_test
