#include "logical/Common/EncpyLoader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <QDir>
#include <QFileInfo>

#include "support/BuildPaths.h"
#include "support/DataDirTest.h"
#include "support/LogCapture.h"

namespace encpy_loader_test {

using corvane::EncpyLoader;

const char kKeys[] =
    "<EncpyKeys>\n"
    "  <Solution index=\"0\" number=\"0\" key=\"00112233445566778899AABBCCDDEEFF00112233\"/>\n"
    "  <Solution index=\"3\" number=\"3\" key=\"0303030303030303030303030303030303030303\"/>\n"
    "  <Solution index=\"5\" number=\"0\" key=\"0505\"/>\n"
    "  <Solution index=\"6\" number=\"0\" key=\"0606\"/>\n"
    "  <Solution index=\"7\" number=\"0\" key=\"zz07\"/>\n"
    "  <Solution index=\"4\" number=\"4\" key=\"0404\"/>\n"
    "  <Solution index=\"2\" number=\"two\" key=\"0202\"/>\n"
    "</EncpyKeys>\n";

class EncpyLoaderTest : public corvane::test::DataDirTest
{
protected:
    QString Write(const QString& name, const std::string& content)
    {
        std::ofstream(DataPath(name)) << content;
        return QString::fromStdString(DataPath(name));
    }

    static QString ShippedResource(const char* name)
    {
        return corvane::test::SourcePath(QStringLiteral("resources/") + name);
    }
};

TEST_F(EncpyLoaderTest, TheSolutionIndexComesFromTheFirstAcceptedEpSolution)
{
    struct Case
    {
        const char* what;
        const char* config2;  // null: no file
        bool loaded;
        int index;
    };
    const Case cases[] = {
        {"lower-case name, value 3", "<Config><ep_solution>3</ep_solution></Config>", true, 3},
        {"no file", nullptr, false, 0},
        {"index 7", "<Config><EP_SOLUTION>7</EP_SOLUTION></Config>", true, 7},
        {"no EP_SOLUTION", "<Config><Other>3</Other></Config>", false, 0},
        {"value 4", "<Config><EP_SOLUTION>4</EP_SOLUTION></Config>", false, 0},
        {"value 8", "<Config><EP_SOLUTION>8</EP_SOLUTION></Config>", false, 0},
        {"value 10", "<Config><EP_SOLUTION>10</EP_SOLUTION></Config>", false, 0},
        {"3 with a leading blank", "<Config><EP_SOLUTION> 3</EP_SOLUTION></Config>", false, 0},
        {"9 rejected, then 6", "<Config><EP_SOLUTION>9</EP_SOLUTION><EP_SOLUTION>6</EP_SOLUTION></Config>", true, 6},
        {"4 rejected, other child, then 2",
         "<Config><EP_SOLUTION>4</EP_SOLUTION><Other>5</Other><Ep_Solution>2</Ep_Solution></Config>", true, 2},
        {"only direct children count", "<Config><Group><EP_SOLUTION>3</EP_SOLUTION></Group></Config>", false, 0},
        {"malformed XML", "<Config><EP_SOLUTION>3</Config>", false, 0},
    };
    EncpyLoader loader(Write("EncpyKeys.xml", kKeys));
    for (const Case& c : cases) {
        const QString path = c.config2 ? Write("config2.xml", c.config2) : QString::fromStdString(DataPath("none.xml"));
        EXPECT_EQ(loader.LoadKeyXml(path), c.loaded) << c.what;
        EXPECT_EQ(loader.GetSolutionIndex(), c.index) << c.what;
    }
}

TEST_F(EncpyLoaderTest, TheKeyConfigurationComesFromTheKeyFile)
{
    corvane::test::LogCapture log;
    EncpyLoader loader(Write("EncpyKeys.xml", kKeys));
    struct Case
    {
        const char* value;
        int number;
        QByteArray key;
    };
    const Case cases[] = {
        {"0", 0, QByteArray::fromHex("00112233445566778899AABBCCDDEEFF00112233")},
        {"3", 3, QByteArray(20, '\x03')},
        {"5", 0, QByteArray::fromHex("0505")},
        {"6", 0, QByteArray::fromHex("0606")},
        {"7", 0, QByteArray()},  // malformed hex: no key
        {"2", 2, QByteArray()},  // malformed number: the built-in number, no key
        {"1", 1, QByteArray()},  // not in the file
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(
            loader.LoadKeyXml(Write("config2.xml", std::string("<C><EP_SOLUTION>") + c.value + "</EP_SOLUTION></C>")));
        const corvane::EncpyKeyConfig config = loader.GetKeyConfig();
        EXPECT_EQ(config.number, c.number) << c.value;
        EXPECT_EQ(config.key, c.key) << c.value;
    }
    EXPECT_TRUE(log.Contains("entry 5 is not a valid solution")) << log.Text();
    EXPECT_TRUE(log.Contains("entry 6 is not a valid solution")) << "there is no solution 4";
    EXPECT_TRUE(log.Contains("entry 7 is not a valid solution"));

    loader.Clear();
    const corvane::EncpyKeyConfig cleared = loader.GetKeyConfig();
    EXPECT_EQ(cleared.number, 0);
    EXPECT_TRUE(cleared.key.isEmpty());
}

TEST_F(EncpyLoaderTest, AMissingOrBrokenKeyFileLeavesEveryKeyEmpty)
{
    for (const char* keyFile : {"absent.xml", "broken.xml"}) {
        Write("broken.xml", "<EncpyKeys><Solution index=\"3\"");
        corvane::test::LogCapture log;
        EncpyLoader loader(QString::fromStdString(DataPath(keyFile)));
        EXPECT_TRUE(log.Contains("cannot be read; the device-SDK key step is skipped")) << keyFile;

        ASSERT_TRUE(loader.LoadKeyXml(Write("config2.xml", "<C><EP_SOLUTION>3</EP_SOLUTION></C>")));
        const corvane::EncpyKeyConfig config = loader.GetKeyConfig();
        EXPECT_EQ(config.number, 3) << keyFile;
        EXPECT_TRUE(config.key.isEmpty()) << keyFile;
    }
}

TEST_F(EncpyLoaderTest, TheShippedFilesChooseSolutionZeroAndHoldEveryKey)
{
    EncpyLoader loader(ShippedResource("EncpyKeys.xml"));
    EXPECT_TRUE(loader.LoadKeyXml(ShippedResource("config2.xml")));
    EXPECT_EQ(loader.GetSolutionIndex(), 0);

    const std::pair<int, int> numbers[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {5, 0}, {6, 0}, {7, 0}};
    for (const auto& [index, number] : numbers) {
        ASSERT_TRUE(
            loader.LoadKeyXml(Write("config2.xml", "<C><EP_SOLUTION>" + std::to_string(index) + "</EP_SOLUTION></C>")));
        const corvane::EncpyKeyConfig config = loader.GetKeyConfig();
        EXPECT_EQ(config.number, number) << index;
        EXPECT_EQ(config.key.size(), 20) << index;
    }
}

}  // namespace encpy_loader_test
