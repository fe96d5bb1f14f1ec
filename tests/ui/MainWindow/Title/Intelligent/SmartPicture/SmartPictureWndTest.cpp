// The picture-search window as it is built: the controls each page kind and
// language shows, the contents and limits of its condition controls, the
// human page's exclusive check boxes, its shared attribute-text object, and
// a close while the search thread still runs. Also the four page
// descriptors that create it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSemaphore>
#include <QStackedWidget>
#include <QTest>
#include <QValidator>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <ostream>
#include <thread>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/PicLabelList.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/ClientConfigManager.h"
#include "ResultRowFit.h"
#include "SimulatedSite/Site.h"
#include "controller/Plugin/PluginManager.h"
#include "logical/PublicInterface/IGroupManager.h"
#include "MainWindow/FirstStartPageArea.h"
#include "support/ClientLook.h"
#include "ui/MainWindow/IAbstractWidget.h"
#include "ui/MainWindow/Title/Intelligent/ReportPageDescriptorChecks.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureBehaviorInterface.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureFaceInterface.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureHumanInterface.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureVehicleInterface.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureWnd.h"
#include "ui/MainWindow/Title/Intelligent/Vocabulary/DataTransPublic.h"
#include "ui/Public/ClientObjects.h"
#include "ui/Public/PublicWidget/PageController.h"
#include "ui/Public/PublicWidget/ResourceSiteTest.h"

namespace corvane::test {
namespace smart_picture_wnd_test {

using Config = Dataloom::CClientConfigManager;
using Corvane::CSmartPictureWnd;
using Corvane::SmartPictureType;

// The window with its search thread reachable, as the search code reaches it.
class WndUnderTest : public CSmartPictureWnd
{
public:
    using CSmartPictureWnd::CSmartPictureWnd;
    using CSmartPictureWnd::GetSearchThread;
};

class SmartPictureWndTest : public ResourceSiteTest
{
protected:
    // A client configuration of its own, in which each test sets the language.
    void SetUp() override
    {
        ResourceSiteTest::SetUp();
        QFile setup(DataDir() + "Setup.xml");
        ASSERT_TRUE(setup.open(QIODevice::WriteOnly | QIODevice::Truncate));
        setup.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Config/>");
        setup.close();
        ASSERT_TRUE(Corvane::ClientConfig()->LoadConfigXml(DataDir() + "Setup.xml"));
    }

    void TearDown() override
    {
        CorvaGUIToolkit::CUiSingleton<Config>::ReleaseInstance();
        ResourceSiteTest::TearDown();
    }

    static void SetLanguage(const char* language)
    {
        ASSERT_TRUE(Corvane::ClientConfig()->SaveConfigXml(Config::Language, language, true));
    }

    static std::unique_ptr<WndUnderTest> Page(SmartPictureType type)
    {
        return std::make_unique<WndUnderTest>(type, nullptr);
    }

    template <class T = QWidget>
    static T* Child(const QWidget& page, const char* name)
    {
        T* child = page.findChild<T*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    static bool Shown(const QWidget& page, const char* name)
    {
        const QWidget* child = Child(page, name);
        return child && child->isVisibleTo(&page);
    }

    // A click on the box's indicator, as the operator makes it.
    static void Click(QAbstractButton* box)
    {
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
    }

    static QStringList ItemData(const QComboBox& box)
    {
        QStringList data;
        for (int i = 0; i < box.count(); ++i)
            data << box.itemData(i).toString();
        return data;
    }
};

// Every name the form gives, so that style sheets and the search code find them.
TEST_F(SmartPictureWndTest, TheFormCarriesEveryNamedWidgetAndANewPageStartsEmpty)
{
    const auto page = Page(Corvane::SmartPictureFace);
    for (const char* name : {"widget",
                             "label",
                             "m_pLocationViewWidget",
                             "m_pCameraTreeView",
                             "m_pCheckBoxByPicture",
                             "m_pCheckBoxHumanMode",
                             "m_pCheckBoxHumanFalse",
                             "m_pCheckBoxVehicleType",
                             "m_pSearchTypeLabel",
                             "m_pSearchTypeCmb",
                             "stackedWidget",
                             "m_pPage_FaceWithPicture",
                             "scrollArea",
                             "m_pArem_PictureFace",
                             "m_pFrame_PictureFace",
                             "m_pBtn_SelectPicture",
                             "label_11",
                             "m_pLineEdit_PicSimilarity",
                             "m_pPage_Vechicle",
                             "m_pPage_Behavior",
                             "m_pComboBox_Behavior",
                             "m_pPage_Human",
                             "m_pLabelAge",
                             "m_pLabelGender",
                             "m_pComboBoxAge",
                             "m_pComboBoxGender",
                             "m_pLabelGlass",
                             "m_pLabelColor",
                             "m_pComboBoxGlass",
                             "m_pComboBoxColor",
                             "m_pLabelBag",
                             "m_pLabelRide",
                             "m_pComboBoxBag",
                             "m_pComboBoxRide",
                             "m_pPage_FaceAppearance",
                             "m_pLabelFaceAge",
                             "m_pLabelFaceGender",
                             "m_pComboBoxFaceAge",
                             "m_pComboBoxFaceGender",
                             "m_pLabelFaceGlass",
                             "m_pSmilelabel",
                             "m_pComboBoxFaceGlass",
                             "m_pSmileComboBox",
                             "m_pLabelMask",
                             "m_pComboBoxMask",
                             "m_pPage_FaceWithCondition",
                             "m_pPage_VehicleQvix",
                             "m_pLabelEventType",
                             "m_pComboBoxEventType",
                             "label_7",
                             "m_pLineEdit_Plate",
                             "m_pNameLabel",
                             "m_pNameLineEdit",
                             "m_pSearchNumLabel",
                             "m_pSearchNumLineEdit",
                             "pSearchFrame",
                             "label_3",
                             "m_pStartTime",
                             "label_4",
                             "m_pEndTime",
                             "m_pSearchBtn",
                             "widget_4",
                             "widget_2",
                             "label_9",
                             "m_pBtn_SelectAll",
                             "m_pBtn_Export",
                             "m_pBtn_Return",
                             "m_pBtn_PicExport",
                             "m_pBtnSecondSearch",
                             "m_pBtn_CurrentPage",
                             "m_pBtn_Download",
                             "m_pFrame_PictureResult",
                             "m_pFramePage",
                             "m_pPageController",
                             "widget_3",
                             "label_10",
                             "m_pFrameBigPicture",
                             "m_pLabelHumanMode",
                             "m_pMoreBtn",
                             "m_pFrame_BigPicture"})
        Child(*page, name);
    EXPECT_EQ(page->windowTitle(), QStringLiteral("CSmartPictureWnd"));
    EXPECT_EQ(page->parent(), nullptr);

    const QDate today = QDate::currentDate();
    EXPECT_EQ(Child<QDateTimeEdit>(*page, "m_pStartTime")->dateTime(), QDateTime(today, QTime(0, 0, 0)));
    EXPECT_EQ(Child<QDateTimeEdit>(*page, "m_pEndTime")->dateTime(), QDateTime(today, QTime(23, 59, 59)));
    const auto* pager = Child<Corvane::CPageController>(*page, "m_pPageController");
    EXPECT_EQ(pager->GetPageCount(), 1);
    EXPECT_EQ(pager->GetCurrentPage(), 1);
    const auto* results = Child<CorvaGUIToolkit::CPicLabelList>(*page, "m_pFrame_PictureResult");
    EXPECT_EQ(results->findChildren<CorvaGUIToolkit::CPicLabel*>().size(), 0);
    EXPECT_FALSE(Child(*page, "m_pBtn_PicExport")->isEnabled()) << "nothing to export yet";
    EXPECT_FALSE(Child(*page, "m_pBtnSecondSearch")->isEnabled());
}

struct KindCase
{
    SmartPictureType type;
    const char* language;
    std::vector<const char*> shown;
    std::vector<const char*> hidden;
    // The condition page made current, or null when the page kind picks none.
    const char* conditionPage;
    const char* similarity;
};

void PrintTo(const KindCase& c, std::ostream* out)
{
    *out << "kind " << int(c.type) << ", language " << c.language;
}

// Hidden on every page, whatever the kind.
const std::vector<const char*> kNeverShown = {
    "m_pCheckBoxHumanFalse", "m_pCheckBoxVehicleType", "m_pNameLabel",  "m_pNameLineEdit",
    "m_pBtnSecondSearch",    "m_pBtn_SelectAll",       "m_pBtn_Export", "m_pBtn_Return",
    "m_pBtn_CurrentPage",    "m_pBtn_Download",        "m_pMoreBtn",    "m_pLabelHumanMode"};
// Shown on every page.
const std::vector<const char*> kAlwaysShown = {"m_pCameraTreeView", "m_pStartTime",     "m_pEndTime",
                                               "m_pSearchBtn",      "m_pBtn_PicExport", "m_pFrame_PictureResult",
                                               "m_pPageController"};

const KindCase kKinds[] = {
    {Corvane::SmartPictureFace,
     "1",
     {"m_pSearchTypeLabel", "m_pSearchTypeCmb", "m_pLabelEventType", "m_pComboBoxEventType"},
     {"m_pCheckBoxByPicture", "m_pCheckBoxHumanMode", "stackedWidget", "label_7", "m_pLineEdit_Plate",
      "m_pSearchNumLabel", "m_pSearchNumLineEdit"},
     nullptr,
     "80"},
    {Corvane::SmartPictureVehicle,
     "1",
     {"label_7", "m_pLineEdit_Plate"},
     {"m_pCheckBoxByPicture", "m_pCheckBoxHumanMode", "stackedWidget", "m_pSearchTypeLabel", "m_pSearchTypeCmb",
      "m_pLabelEventType", "m_pComboBoxEventType", "m_pSearchNumLabel", "m_pSearchNumLineEdit"},
     "m_pPage_Vechicle",
     "40"},
    {Corvane::SmartPictureBehavior,
     "1",
     {},
     {"m_pCheckBoxByPicture", "m_pCheckBoxHumanMode", "stackedWidget", "label_7", "m_pLineEdit_Plate",
      "m_pSearchTypeLabel", "m_pSearchTypeCmb", "m_pLabelEventType", "m_pComboBoxEventType", "m_pSearchNumLabel",
      "m_pSearchNumLineEdit"},
     "m_pPage_Behavior",
     "40"},
    {Corvane::SmartPictureHuman,
     "1",
     {"m_pCheckBoxByPicture", "m_pCheckBoxHumanMode", "stackedWidget", "m_pSearchNumLabel", "m_pSearchNumLineEdit",
      "m_pBtn_SelectPicture", "m_pLineEdit_PicSimilarity"},
     {"label_7", "m_pLineEdit_Plate", "m_pSearchTypeLabel", "m_pSearchTypeCmb", "m_pLabelEventType",
      "m_pComboBoxEventType"},
     "m_pPage_FaceWithPicture",
     "50"},
    // Outside a Chinese client the appearance search goes.
    {Corvane::SmartPictureHuman,
     "0",
     {"m_pCheckBoxByPicture", "stackedWidget", "m_pSearchNumLabel", "m_pSearchNumLineEdit"},
     {"m_pCheckBoxHumanMode", "label_7", "m_pLineEdit_Plate", "m_pSearchTypeLabel", "m_pLabelEventType"},
     "m_pPage_FaceWithPicture",
     "50"},
    {Corvane::SmartPictureFace,
     "0",
     {"m_pSearchTypeLabel", "m_pSearchTypeCmb", "m_pLabelEventType", "m_pComboBoxEventType"},
     {"m_pCheckBoxByPicture", "m_pCheckBoxHumanMode", "stackedWidget", "label_7"},
     nullptr,
     "80"},
};

class SmartPictureKindTest : public SmartPictureWndTest, public ::testing::WithParamInterface<KindCase>
{
};

TEST_P(SmartPictureKindTest, EachPageKindShowsItsOwnConditions)
{
    const KindCase& c = GetParam();
    SetLanguage(c.language);
    const auto page = Page(c.type);
    for (const std::vector<const char*>* names : {&c.shown, &kAlwaysShown}) {
        for (const char* name : *names)
            EXPECT_TRUE(Shown(*page, name)) << name << " is shown";
    }
    for (const std::vector<const char*>* names : {&c.hidden, &kNeverShown}) {
        for (const char* name : *names)
            EXPECT_FALSE(Shown(*page, name)) << name << " is hidden";
    }
    const auto* stack = Child<QStackedWidget>(*page, "stackedWidget");
    if (c.conditionPage) {
        EXPECT_EQ(stack->currentWidget()->objectName(), QLatin1String(c.conditionPage));
    }
    EXPECT_EQ(Child<QLineEdit>(*page, "m_pLineEdit_PicSimilarity")->text(), QLatin1String(c.similarity));
    EXPECT_EQ(Child(*page, "m_pPage_Human")->isEnabled(), c.type != Corvane::SmartPictureHuman)
        << "the human appearance page waits for the device's abilities";
    if (c.type == Corvane::SmartPictureHuman) {
        EXPECT_TRUE(Child<QAbstractButton>(*page, "m_pCheckBoxByPicture")->isChecked());
        EXPECT_FALSE(Child<QAbstractButton>(*page, "m_pCheckBoxHumanMode")->isChecked());
        EXPECT_EQ(Child<QComboBox>(*page, "m_pComboBoxEventType")->count(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, SmartPictureKindTest, ::testing::ValuesIn(kKinds));

// A kind the page does not know sets up the search mode it is in again.
TEST_F(SmartPictureWndTest, AnUnknownKindRepeatsTheCurrentSetUp)
{
    const auto page = Page(Corvane::SmartPictureVehicle);
    auto* plate = Child<QLineEdit>(*page, "m_pLineEdit_Plate");
    plate->hide();
    page->InitControlsWithType(SmartPictureType(7));
    EXPECT_TRUE(plate->isVisibleTo(page.get())) << "still the vehicle page";
    EXPECT_FALSE(Shown(*page, "m_pSearchTypeCmb"));
    EXPECT_EQ(Child<QStackedWidget>(*page, "stackedWidget")->currentWidget()->objectName(),
              QStringLiteral("m_pPage_Vechicle"));
}

TEST_F(SmartPictureWndTest, ComboBoxesHoldTheirChoicesWithTheDeviceKeywords)
{
    for (const char* language : {"1", "0"}) {
        SCOPED_TRACE(language);
        SetLanguage(language);
        const auto page = Page(Corvane::SmartPictureFace);
        QStringList searchBy{"EventType", "Picture", "Name"};
        if (QLatin1String(language) == QLatin1String("1"))
            searchBy << "Facial Features";
        const auto* searchType = Child<QComboBox>(*page, "m_pSearchTypeCmb");
        EXPECT_EQ(ItemData(*searchType), searchBy);
        EXPECT_EQ(searchType->currentIndex(), 0);
        EXPECT_EQ(searchType->itemData(0, Qt::ToolTipRole).toString(), searchType->itemText(0));

        const auto* events = Child<QComboBox>(*page, "m_pComboBoxEventType");
        EXPECT_EQ(ItemData(*events), (QStringList{"unlimit", "faceContrast", "whiteFaceContrast"}));
        EXPECT_EQ(events->currentText(), QStringLiteral("All"));

        for (const char* name : {"m_pComboBoxAge", "m_pComboBoxGender", "m_pComboBoxColor", "m_pComboBoxGlass",
                                 "m_pComboBoxBag", "m_pComboBoxRide", "m_pComboBoxFaceAge", "m_pComboBoxFaceGender",
                                 "m_pComboBoxFaceGlass", "m_pSmileComboBox", "m_pComboBoxMask"}) {
            const auto* box = Child<QComboBox>(*page, name);
            ASSERT_GT(box->count(), 1) << name;
            EXPECT_EQ(box->itemData(0).toString(), QStringLiteral("unknown")) << name;
        }
    }
}

TEST_F(SmartPictureWndTest, NumberFieldsKeepToTheirRanges)
{
    const auto page = Page(Corvane::SmartPictureHuman);
    const struct
    {
        const char* field;
        const char* input;
        QValidator::State expected;
    } cases[] = {
        {"m_pLineEdit_PicSimilarity", "0", QValidator::Acceptable},
        {"m_pLineEdit_PicSimilarity", "100", QValidator::Acceptable},
        {"m_pLineEdit_PicSimilarity", "101", QValidator::Invalid},
        {"m_pSearchNumLineEdit", "2147483647", QValidator::Acceptable},
        {"m_pSearchNumLineEdit", "2147483648", QValidator::Invalid},
    };
    for (const auto& c : cases) {
        const QValidator* validator = Child<QLineEdit>(*page, c.field)->validator();
        ASSERT_NE(validator, nullptr) << c.field;
        QString input = QLatin1String(c.input);
        int position = input.size();
        EXPECT_EQ(validator->validate(input, position), c.expected) << c.field << " " << c.input;
    }
    EXPECT_EQ(Child<QLineEdit>(*page, "m_pSearchNumLineEdit")->text(), QStringLiteral("1000"));
    EXPECT_EQ(Child<QLineEdit>(*page, "m_pLineEdit_PicSimilarity")->toolTip(),
              QStringLiteral("Similarity ranges from 0 to 100"));

    // Names and plates are typed within their lengths.
    for (const auto& [field, most] : {std::pair{"m_pLineEdit_Plate", 16}, std::pair{"m_pNameLineEdit", 32}}) {
        const QValidator* validator = Child<QLineEdit>(*page, field)->validator();
        ASSERT_NE(validator, nullptr) << field;
        QString fits(most, QLatin1Char('A'));
        QString longer(most + 1, QLatin1Char('A'));
        int position = 0;
        EXPECT_EQ(validator->validate(fits, position), QValidator::Acceptable) << field;
        EXPECT_NE(validator->validate(longer, position), QValidator::Acceptable) << field;
    }
}

// "By Picture", "Appearance" and the hidden "False Alarm" exclude each other;
// unchecking the last one leaves no condition area.
TEST_F(SmartPictureWndTest, TheHumanPagesSearchWaysExcludeEachOther)
{
    SetLanguage("1");
    const auto page = Page(Corvane::SmartPictureHuman);
    page->show();
    QCoreApplication::processEvents();
    auto* byPicture = Child<QAbstractButton>(*page, "m_pCheckBoxByPicture");
    auto* appearance = Child<QAbstractButton>(*page, "m_pCheckBoxHumanMode");
    auto* falseAlarm = Child<QAbstractButton>(*page, "m_pCheckBoxHumanFalse");
    auto* stack = Child<QStackedWidget>(*page, "stackedWidget");

    Click(appearance);
    EXPECT_TRUE(appearance->isChecked());
    EXPECT_FALSE(byPicture->isChecked());
    EXPECT_EQ(stack->currentWidget()->objectName(), QStringLiteral("m_pPage_Human"));
    EXPECT_TRUE(stack->isVisible());
    EXPECT_FALSE(Shown(*page, "m_pLabelEventType")) << "the device offered no human event types";

    Click(byPicture);
    EXPECT_TRUE(byPicture->isChecked());
    EXPECT_FALSE(appearance->isChecked());
    EXPECT_EQ(stack->currentWidget()->objectName(), QStringLiteral("m_pPage_FaceWithPicture"));
    for (const char* name : {"m_pFrame_PictureFace", "m_pBtn_SelectPicture", "label_11", "m_pLineEdit_PicSimilarity"})
        EXPECT_TRUE(Shown(*page, name)) << name;

    Click(byPicture);
    EXPECT_FALSE(byPicture->isChecked());
    EXPECT_FALSE(stack->isVisible()) << "no way chosen, no condition area";

    falseAlarm->setChecked(true);
    ASSERT_TRUE(QMetaObject::invokeMethod(page.get(), "OnCheckBoxHumanFalseClicked"));
    EXPECT_FALSE(stack->isVisible());
    EXPECT_EQ(stack->currentWidget()->objectName(), QStringLiteral("m_pPage_Human"));
    Click(appearance);
    EXPECT_FALSE(falseAlarm->isChecked());
    EXPECT_TRUE(stack->isVisible());
}

TEST_F(SmartPictureWndTest, ByPictureDoesNothingOutsideTheHumanPage)
{
    const auto page = Page(Corvane::SmartPictureFace);
    auto* byPicture = Child<QAbstractButton>(*page, "m_pCheckBoxByPicture");
    auto* stack = Child<QStackedWidget>(*page, "stackedWidget");
    const QWidget* before = stack->currentWidget();
    byPicture->setChecked(true);
    ASSERT_TRUE(QMetaObject::invokeMethod(page.get(), "OnCheckBoxByFaceClicked"));
    EXPECT_FALSE(stack->isVisibleTo(page.get()));
    EXPECT_EQ(stack->currentWidget(), before);
    EXPECT_TRUE(Shown(*page, "m_pLabelEventType")) << "the face page's event types stay";
}

// Every kind in both languages and the client's look, with the result row
// of picture picking: the page fits the first-start window, each button
// with its whole text.
TEST_F(SmartPictureWndTest, EveryKindFitsTheFirstStartWindowWithItsResultButtonsWhole)
{
    const ClientLook look;
    for (const char* language : {"1", "0"}) {
        SetLanguage(language);
        for (SmartPictureType type : {Corvane::SmartPictureFace, Corvane::SmartPictureBehavior,
                                      Corvane::SmartPictureVehicle, Corvane::SmartPictureHuman}) {
            SCOPED_TRACE(::testing::Message() << "language " << language << ", kind " << type);
            const auto page = Page(type);
            ExpectResultRowFitsBothSizes(*page,
                                         {"m_pBtn_SelectAll", "m_pBtn_Export", "m_pBtn_Return", "m_pBtnSecondSearch",
                                          "m_pBtn_CurrentPage", "m_pBtn_Download"},
                                         {"m_pBtn_PicExport"},
                                         QStringLiteral("picture-search-%1-%2").arg(int(type)).arg(language));
        }
    }
}

TEST_F(SmartPictureWndTest, ResultCellsShowPicturesAloneAndTheChosenPictureIsOne)
{
    const auto page = Page(Corvane::SmartPictureHuman);
    auto* results = Child<CorvaGUIToolkit::CPicLabelList>(*page, "m_pFrame_PictureResult");
    QPixmap picture(40, 40);
    picture.fill(Qt::darkCyan);
    const QList<unsigned> ids = results->AddPics({picture});
    ASSERT_EQ(ids.size(), 1);
    auto* cell = static_cast<CorvaGUIToolkit::CPicLabel*>(results->GetPicLabel(ids.first()));
    cell->SetText(QStringLiteral("caption"));
    const QList<QLabel*> labels = cell->findChildren<QLabel*>();
    const auto caption = std::find_if(labels.begin(), labels.end(),
                                      [](const QLabel* label) { return label->text() == QLatin1String("caption"); });
    ASSERT_NE(caption, labels.end());
    EXPECT_FALSE((*caption)->isVisibleTo(cell)) << "picture-show style has no caption line";

    auto* chosen = Child<CorvaGUIToolkit::CPicLabelList>(*page, "m_pFrame_PictureFace");
    const QList<unsigned> targets = chosen->AddPics({picture, picture});
    chosen->SetPicSelected(targets.at(0), true);
    chosen->SetPicSelected(targets.at(1), true);
    EXPECT_EQ(chosen->GetSelectedPics(), QList<unsigned>{targets.at(1)}) << "one chosen picture at a time";
}

// The pages share one attribute-text object, which lives as long as the page
// that made it; the next page makes a new one.
TEST_F(SmartPictureWndTest, PagesShareTheAttributeTextsOfTheFirstPage)
{
    using Texts = CorvaGUIToolkit::CObjectSingleton<Corvane::CDataTransPublic>;
    Texts::ReleaseInstance();
    auto first = Page(Corvane::SmartPictureFace);
    QPointer<Corvane::CDataTransPublic> texts = Texts::ExistingInstance();
    ASSERT_FALSE(texts.isNull());
    EXPECT_EQ(texts->parent(), first.get());
    auto second = Page(Corvane::SmartPictureHuman);
    EXPECT_EQ(Texts::ExistingInstance(), texts.data());

    first.reset();
    EXPECT_TRUE(texts.isNull());
    auto third = Page(Corvane::SmartPictureVehicle);
    ASSERT_NE(Texts::ExistingInstance(), nullptr);
    EXPECT_EQ(Texts::ExistingInstance()->parent(), third.get());
}

// Closing a page while its search thread still searches a device: the close
// calls the run off and returns at once; the device search ends later on its
// own, with its own copies of the cameras, and nothing reaches the page then.
TEST_F(SmartPictureWndTest, ClosingDuringASearchLeavesTheDeviceSearchToEndOnItsOwn)
{
    auto page = Page(Corvane::SmartPictureFace);
    QPointer<Corvane::CSearchThread> thread = &page->GetSearchThread();
    Corvane::CSearchThread* const running = thread.data();
    ICamera* camera = Host().GetIGroupManager()->CreateCameraCopy(CameraID("Door_Lobby Recorder"));
    ASSERT_NE(camera, nullptr);

    const std::thread::id gui = std::this_thread::get_id();
    QSemaphore searching;
    QSemaphore answer;
    std::atomic<bool> searchEnded{false};
    std::atomic<bool> cancelSeen{false};
    Site().SetCallDelay([&](const std::string&) {
        if (std::this_thread::get_id() == gui || searchEnded)
            return;
        searching.release();
        // The device answers only when the test lets it.
        answer.acquire();
        cancelSeen = running->IsCancelled();
        searchEnded = true;
    });
    Featrix::CaptureSearchDescription description{std::string()};
    description.strStartTime = "2026-01-01T00:00:00";
    description.strEndTime = "2026-01-02T00:00:00";
    thread->SetParams(Corvane::CSearchThread::kFaceCapture, 1, {camera}, description);
    // The run searches with a camera of its own: the caller's may go.
    Host().GetIGroupManager()->DestroyCameraCopy(camera);
    int finishedCalls = 0;
    QObject::connect(thread.data(), &QThread::finished, page.get(), [&finishedCalls] { ++finishedCalls; });
    thread->start();
    ASSERT_TRUE(searching.tryAcquire(1, 30000)) << "the search never reached the device";

    page.reset();
    EXPECT_FALSE(searchEnded) << "the close did not wait for the device";
    ASSERT_FALSE(thread.isNull()) << "the thread outlives the page while it searches";
    answer.release();
    EXPECT_TRUE(QTest::qWaitFor([&] { return thread.isNull(); }, 30000)) << "the thread deletes itself once done";
    EXPECT_TRUE(searchEnded);
    EXPECT_TRUE(cancelSeen) << "the page called the run off";
    EXPECT_EQ(finishedCalls, 0) << "nothing reaches the page once it is gone";
    Site().SetCallDelay({});
}

// A page closed while its search thread is idle takes the thread with it.
TEST_F(SmartPictureWndTest, ClosingAnIdlePageTakesItsSearchThread)
{
    auto page = Page(Corvane::SmartPictureFace);
    QPointer<Corvane::CSearchThread> thread = &page->GetSearchThread();
    page.reset();
    EXPECT_TRUE(thread.isNull());
}

// The four descriptors: fixed identity, and one window of their kind.
struct Descriptor
{
    std::function<std::unique_ptr<corvane::IAbstractWidget>()> make;
    const char* frameID;
    const char* name;
    const char* menuName;
    const char* description;
    const char* icon;
    // The search mode the window starts in shows the plate field on the
    // vehicle page only, the result count on the human page only.
    const char* ownControl;
};

void PrintTo(const Descriptor& d, std::ostream* out)
{
    *out << d.frameID;
}

template <class T>
std::unique_ptr<corvane::IAbstractWidget> MakeDescriptor()
{
    return std::make_unique<T>();
}

const Descriptor kDescriptors[] = {
    {MakeDescriptor<Corvane::CSmartPictureFaceInterface>, "SmartPictureFace", "Face Search", "Face Recogination",
     "Search Face Pictures.", "FaceRecogination.png", "m_pSearchTypeCmb"},
    {MakeDescriptor<Corvane::CSmartPictureHumanInterface>, "SmartPictureHuman", "Human Body Search",
     "Human Body Search", "Human Recognition Pictures.", "HumanRecogination.png", "m_pSearchNumLineEdit"},
    {MakeDescriptor<Corvane::CSmartPictureVehicleInterface>, "SmartPictureVehicle", "Vehicle Recogination",
     "Vehicle Recogination", "Seach Vehicle Recogination Pictures.", "VehicleRecogination.png", "m_pLineEdit_Plate"},
    {MakeDescriptor<Corvane::CSmartPictureBehaviorInterface>, "SmartPictureBehavior", "Behavior Analysis",
     "Behavior Analysis", "Search Behavior Analysis Pictures.", "BehaviorAnalyse.png", nullptr},
};

class SmartPictureDescriptorTest : public SmartPictureWndTest, public ::testing::WithParamInterface<Descriptor>
{
};

TEST_P(SmartPictureDescriptorTest, NamesThePageInTheControlPanelTabAndMenu)
{
    const Descriptor& d = GetParam();
    const auto descriptor = d.make();
    EXPECT_EQ(descriptor->GetFrameID(), QLatin1String(d.frameID));
    EXPECT_EQ(descriptor->GetPanelName(), QLatin1String(d.name));
    EXPECT_EQ(descriptor->GetTabName(), QLatin1String(d.name));
    EXPECT_EQ(descriptor->GetMenuName(), QLatin1String(d.menuName));
    EXPECT_EQ(descriptor->GetPanelDescription(), QLatin1String(d.description));
    const struct
    {
        QPixmap shown;
        QString path;
    } icons[] = {
        {descriptor->GetPanelIcon(), QStringLiteral(":/Corvane/ControlPanel/Images/ControlPanel/")},
        {descriptor->GetTabIcon(), QStringLiteral(":/Corvane/Navigate/Images/Public/Component/Navigate/")},
        {descriptor->GetMenuIcon(), QStringLiteral(":/Corvane/Menu/Images/System/Menu/")},
    };
    for (const auto& icon : icons) {
        const QString path = icon.path + QLatin1String(d.icon);
        SCOPED_TRACE(path.toStdString());
        ASSERT_FALSE(icon.shown.isNull());
        EXPECT_TRUE(icon.shown.toImage() == QPixmap(path).toImage());
        // No blank picture: something of it is opaque.
        const QImage image = icon.shown.toImage().convertToFormat(QImage::Format_ARGB32);
        bool drawn = false;
        for (int y = 0; y < image.height() && !drawn; ++y) {
            for (int x = 0; x < image.width() && !drawn; ++x)
                drawn = qAlpha(image.pixel(x, y)) > 0;
        }
        EXPECT_TRUE(drawn);
    }
}

TEST_P(SmartPictureDescriptorTest, TheFirstInitUiBuildsOneWindowOfItsKind)
{
    const Descriptor& d = GetParam();
    SetLanguage("1");
    auto descriptor = d.make();
    EXPECT_EQ(descriptor->GetOperatorView(), nullptr);
    descriptor->InitUi();
    QPointer<QWidget> window = descriptor->GetOperatorView();
    ASSERT_FALSE(window.isNull());
    EXPECT_STREQ(window->metaObject()->className(), "Corvane::CSmartPictureWnd");
    EXPECT_EQ(window->parent(), nullptr);
    if (d.ownControl) {
        EXPECT_TRUE(Shown(*window, d.ownControl)) << d.ownControl;
    }
    descriptor->InitUi();
    EXPECT_EQ(descriptor->GetOperatorView(), window.data()) << "a second InitUi builds no second window";

    ExpectHostCallsKeepTheView(*descriptor, window.data());

    descriptor.reset();
    EXPECT_TRUE(window.isNull()) << "the descriptor owns its window";
    // One that never built its window has nothing to delete.
    d.make().reset();
}

INSTANTIATE_TEST_SUITE_P(Pages, SmartPictureDescriptorTest, ::testing::ValuesIn(kDescriptors),
                         [](const ::testing::TestParamInfo<Descriptor>& info) {
                             return std::string(info.param.frameID);
                         });


// The human page in the room of the first-start window and of one at
// 1440x900, in the client's look, with "By Picture" checked and no picture
// chosen yet: the chosen-picture list holds no room until it holds a
// picture, and the camera tree alone takes the height the other conditions
// leave.
TEST_F(SmartPictureWndTest, TheHumanPagesCameraTreeTakesTheRoomOfTheEmptyPictureList)
{
    const ClientLook look;
    SetLanguage("0");
    for (const QSize room : {FirstStartPageArea(), LargePageArea()}) {
        SCOPED_TRACE(room.width());
        const auto page = Page(Corvane::SmartPictureHuman);
        page->resize(room);
        page->show();
        QCoreApplication::processEvents();
        const QWidget* column = Child(*page, "widget");
        const QWidget* byPicture = Child(*page, "m_pCheckBoxByPicture");
        const int below = Child(*page, "m_pBtn_SelectPicture")->mapTo(column, QPoint()).y() - byPicture->geometry().bottom();
        EXPECT_LT(below, Child(*page, "m_pFrame_PictureFace")->minimumHeight()) << "an empty block under By Picture";
        const QWidget* tree = Child(*page, "m_pCameraTreeView");
        for (const QWidget* other : column->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (other != tree && other->isVisible()) {
                EXPECT_LE(other->height(), other->sizeHint().height())
                    << qPrintable(other->objectName()) << " takes the tree's room";
            }
        }
        Screenshot(QStringLiteral("human-body-search-tree-%1").arg(room.width()), page.get());
    }
}

}  // namespace smart_picture_wnd_test
}  // namespace corvane::test
