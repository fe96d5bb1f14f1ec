// What a device's face libraries give the client: the person fields its
// capability takes (lengths and keyword lists bounded), its libraries and
// custom-field definitions (replies beyond their bounds refused), and the
// person record's XML, written with each text escaped once.
#include "Featrix/FaceDataRecord.h"

#include <gtest/gtest.h>

#include "Featrix/FaceCheckIn.h"
#include "Featrix/PictureSearchCapability.h"
#include "SimulatedSite/Site.h"
#include "support/FaceLibrarySite.h"
#include "support/LogCapture.h"

namespace face_data_record_test {

using simsite::CSite;

constexpr int kLogin = 31;
constexpr char kGUID[] = "face-library-recorder";

class FaceDataRecordTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSite::Instance()->Reset();
        simsite::DeviceInfo device{kGUID, "Library Recorder", "10.0.0.31", 8000, 1};
        corvane::test::GiveFaceLibraries(device);
        ASSERT_TRUE(CSite::Instance()->AddDevice(kLogin, device));
    }
    void TearDown() override { CSite::Instance()->Reset(); }

    static void SetDocument(const std::string& kind, const std::string& text)
    {
        ASSERT_TRUE(CSite::Instance()->ChangeDevice([](const simsite::DeviceInfo& d) { return d.guid == kGUID; },
                                                    [&](simsite::DeviceInfo& d) { d.capabilities[kind] = text; }));
    }
};

TEST_F(FaceDataRecordTest, TypedTextsComeBackAsTypedAndAreEscapedOnce)
{
    Featrix::FaceDataRecordCfg record;
    record.strName = "A&B <\"Jo's\"> &lt;";
    record.strSex = "male";
    record.strCity = "01";
    record.strCertificateNumber = "";
    record.bCertificateNumber = true;
    Featrix::PersonInfoExtendCfg item;
    item.iID = 3;
    item.strName = "R&D";
    item.strValue = "<b>";
    record.vecPersonInfoExtend.push_back(item);

    const std::string xml = Featrix::FaceDataRecordCfg::StructToXML(record);
    EXPECT_NE(xml.find("<name>A&amp;B &lt;\"Jo's\"&gt; &amp;lt;</name>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<certificateNumber"), std::string::npos) << "given empty: " << xml;
    EXPECT_EQ(xml.find("phoneNumber"), std::string::npos) << "not given: " << xml;

    const Featrix::FaceDataRecordCfg read(xml);
    EXPECT_EQ(read.strName, record.strName);
    EXPECT_EQ(read.strSex, "male");
    EXPECT_EQ(read.strCity, "01");
    EXPECT_TRUE(read.bCertificateNumber);
    EXPECT_FALSE(read.bPhoneNumber);
    ASSERT_EQ(read.vecPersonInfoExtend.size(), 1u);
    EXPECT_EQ(read.vecPersonInfoExtend[0].iID, 3);
    EXPECT_EQ(read.vecPersonInfoExtend[0].strName, "R&D");
    EXPECT_EQ(read.vecPersonInfoExtend[0].strValue, "<b>");

    corvane::test::LogCapture log;
    EXPECT_EQ(Featrix::FaceDataRecordCfg("<FaceAppendData><name>x").strName, "") << "no record, logged";
    EXPECT_TRUE(log.Contains("face record"));
}

TEST_F(FaceDataRecordTest, TheCapabilityNamesThePersonFieldsTheDeviceTakes)
{
    Featrix::FaceDataLibraryCap cap("");
    Featrix::CapabilityError error;
    ASSERT_TRUE(Featrix::FaceDataLibraryCap::GetFaceDataLibraryCapability(cap, error, kLogin));
    EXPECT_TRUE(cap.bFaceDataLibrary && cap.bName && cap.bBornTime && cap.bSex && cap.bProvince && cap.bCity &&
                cap.bCertificateType && cap.bCertificateNumber && cap.bPersonInfoExtend && cap.bPhoneNumber);
    EXPECT_EQ(cap.iNameMaxLength, 32);
    EXPECT_EQ(cap.iCertificateNumberMinLength, 8);
    EXPECT_EQ(cap.iCertificateNumberMaxLength, 18);
    EXPECT_EQ(cap.vecCertificateTypes, (std::vector<std::string>{"ID", "passportID"}));

    const Featrix::FaceDataLibraryCap none("<FaceDataLibraryCap><isSupportFDLib>true</isSupportFDLib>");
    EXPECT_FALSE(none.bFaceDataLibrary) << "a malformed document offers nothing";
}

TEST_F(FaceDataRecordTest, CapabilityNumbersAndListsOutOfBoundsAreReplaced)
{
    const std::string longKeyword(40, 'k');
    const struct
    {
        const char* shows;
        std::string fields;
        int nameMax;
        int numberMin;
        int numberMax;
        std::size_t types;
    } cases[] = {
        {"a huge name length", "<name><maxLen>100000</maxLen></name>", 32, 0, 32, 0},
        {"a name length of 0", "<name><maxLen>0</maxLen></name>", 32, 0, 32, 0},
        {"no number as length", "<name><maxLen>many</maxLen></name>", 32, 0, 32, 0},
        {"min above max", "<certificateNumber><min>9</min><max>3</max></certificateNumber>", 32, 0, 32, 0},
        {"max over 64", "<certificateNumber><min>1</min><max>65</max></certificateNumber>", 32, 0, 32, 0},
        {"negative min", "<certificateNumber><min>-1</min><max>10</max></certificateNumber>", 32, 0, 32, 0},
        {"ten keywords keep eight", "<certificateType>a,b,c,d,e,f,g,h,i,j</certificateType>", 32, 0, 32, 8},
        {"an over-long keyword is left out", "<certificateType>ID," + longKeyword + "</certificateType>", 32, 0, 32,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        corvane::test::LogCapture log;
        const Featrix::FaceDataLibraryCap cap("<FaceDataLibraryCap><isSupportFDLib>true</isSupportFDLib><FDRecordData>" +
                                              c.fields + "</FDRecordData></FaceDataLibraryCap>");
        EXPECT_EQ(cap.iNameMaxLength, c.nameMax);
        EXPECT_EQ(cap.iCertificateNumberMinLength, c.numberMin);
        EXPECT_EQ(cap.iCertificateNumberMaxLength, c.numberMax);
        EXPECT_EQ(cap.vecCertificateTypes.size(), c.types);
        EXPECT_FALSE(log.Text().empty()) << "each replacement is logged";
    }
}

TEST_F(FaceDataRecordTest, LibrariesBeyondTheirBoundsAreLeftOut)
{
    std::string libraries = "<FaceCheckIn><Library><id></id><name>No ID</name></Library>";
    libraries += "<Library><id>" + std::string(257, 'x') + "</id><name>Long ID</name></Library>";
    for (int i = 0; i < 70; ++i)
        libraries += "<Library><id>" + std::to_string(i) + "</id><name>L" + std::to_string(i) + "</name></Library>";
    SetDocument("FaceCheckIn", libraries + "</FaceCheckIn>");
    Featrix::FaceDataLibraryCfg cfg;
    unsigned int status = 0;
    ASSERT_TRUE(Featrix::FaceDataLibraryCfg::GetFaceDataLibraryCfg(cfg, status, kLogin));
    ASSERT_EQ(cfg.vecLibraries.size(), Featrix::FaceDataLibraryCfg::kMostLibraries);
    EXPECT_EQ(cfg.vecLibraries.front().strFDID, "0");

    SetDocument("FaceCheckIn", "<FaceCheckIn><Library>");
    EXPECT_FALSE(Featrix::FaceDataLibraryCfg::GetFaceDataLibraryCfg(cfg, status, kLogin)) << "malformed";
}

TEST_F(FaceDataRecordTest, CustomFieldDefinitionsOfTheDeviceAndOfALibrary)
{
    Featrix::PersonnalInfoExtendListConfig list;
    unsigned int error = 1;
    ASSERT_TRUE(Featrix::PersonnalInfoExtendListConfig::GetPersonnalInfoExtendListCfg(list, error, kLogin));
    EXPECT_EQ(error, 0u);
    ASSERT_EQ(list.GetList().size(), 6u);
    EXPECT_FALSE(list.GetList()[1].bEnable);
    ASSERT_TRUE(Featrix::PersonnalInfoExtendListConfig::GetPersonnalInfoExtendFDCfg("2", list, error, kLogin));
    ASSERT_EQ(list.GetList().size(), 2u);
    EXPECT_EQ(list.GetList()[0].strName, "Host");
    EXPECT_FALSE(Featrix::PersonnalInfoExtendListConfig::GetPersonnalInfoExtendFDCfg("1", list, error, kLogin))
        << "library 1 defines none of its own";
    EXPECT_EQ(list.GetList().size(), 2u) << "a failed read leaves the list";

    const std::string longName(300, 'n');
    std::string many = "<PersonInfoExtendList>";
    for (int i = 0; i < 65; ++i)
        many += "<PersonInfoExtend><enable>true</enable><name>F</name></PersonInfoExtend>";
    const std::string refused[] = {
        "<PersonInfoExtendList><PersonInfoExtend>",
        "<PersonInfoExtendList><PersonInfoExtend><name>" + longName + "</name></PersonInfoExtend></PersonInfoExtendList>",
        many + "</PersonInfoExtendList>",
    };
    for (const std::string& reply : refused) {
        SetDocument("PersonInfoExtendList", reply);
        EXPECT_FALSE(Featrix::PersonnalInfoExtendListConfig::GetPersonnalInfoExtendListCfg(list, error, kLogin))
            << reply.substr(0, 60);
    }
    CSite::Instance()->ScriptOutcome("Featrix_PersonInfoExtendList", simsite::Outcome::Failure(17));
    EXPECT_FALSE(Featrix::PersonnalInfoExtendListConfig::GetPersonnalInfoExtendListCfg(list, error, kLogin));
    EXPECT_EQ(error, 17u) << "the device's refusal keeps its code";
}

}  // namespace face_data_record_test
