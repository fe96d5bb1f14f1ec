#include "ui/LocalLog/ClientLogText.h"

#include <gtest/gtest.h>

#include <set>

namespace corvane::test {
namespace client_log_text_test {

struct CodeCase
{
    int code;
    const char* text;  // "" for a code without a text
};

void ExpectTexts(QString (*text)(std::int32_t), std::initializer_list<CodeCase> cases)
{
    for (const CodeCase& c : cases) {
        const QString found = text(c.code);
        EXPECT_EQ(found, c.text) << c.code;
        EXPECT_EQ(found.isNull(), *c.text == '\0') << c.code << ": a code without a text gives a null text";
    }
}

TEST(ClientLogTextTest, OperationKinds)
{
    ExpectTexts(com::OperationTypeToString,
                {{0, "Add device"},
                 {39, "Modify Transocder"},
                 {1300, "Log Search"},
                 {1400, "Log Backup"},
                 {1513, "Modfiy Door Hotspot"},
                 {2202, "Unlock"},
                 {4153, "Multiple authentication remote authentication result: Event exception"},
                 {-1, ""},
                 {3, ""},
                 {7, ""},
                 {49, ""},
                 {3017, ""},
                 {3018, ""},
                 {3020, ""},
                 {4154, ""}});
}

TEST(ClientLogTextTest, SystemKinds)
{
    ExpectTexts(com::SystemTypeToString,
                {{0, "User Login"}, {1, "User Logout"}, {2, "Lock"}, {3, "UnLock"}, {-1, ""}, {4, ""}});
}

TEST(ClientLogTextTest, DeviceCategories)
{
    ExpectTexts(com::ServerTypeToString, {{0, "EncodeDevice"},
                                          {6, "DeocdeSubsystem"},
                                          {14, "Indoor Station/Master Station"},
                                          {16, "Indoor Station/Master Station"},
                                          {17, "Analog Indoor Station"},
                                          {104, "Ferrant Control Panel"},
                                          {105, "Upgrade Server"},
                                          {-1, ""},
                                          {10, ""},
                                          {13, ""},
                                          {18, ""},
                                          {99, ""},
                                          {103, ""},
                                          {106, ""}});
}

TEST(ClientLogTextTest, ObjectKinds)
{
    ExpectTexts(com::ObjectTypeToString, {{0, "Camera"},
                                          {2, "Decode Output"},
                                          {7, "User"},
                                          {23, "Optical"},
                                          {30, "Source Name"},
                                          {40, "Zone"},
                                          {57, "Channel Controller"},
                                          {-1, ""},
                                          {3, ""},
                                          {6, ""},
                                          {24, ""},
                                          {29, ""},
                                          {31, ""},
                                          {39, ""},
                                          {41, ""},
                                          {49, ""},
                                          {58, ""}});
}

// Every table is whole: as many codes with a text as the vocabulary lists.
TEST(ClientLogTextTest, HasTextForExactlyTheListedCodes)
{
    const struct
    {
        const char* what;
        QString (*text)(std::int32_t);
        int codes;
        std::size_t texts;
    } tables[] = {
        {"operation", com::OperationTypeToString, 186, 186},
        {"system", com::SystemTypeToString, 4, 4},
        {"device category", com::ServerTypeToString, 19, 18},
        {"object", com::ObjectTypeToString, 30, 30},
    };
    for (const auto& table : tables) {
        int codes = 0;
        std::set<QString> texts;
        for (int code = -2; code <= 5000; ++code) {
            const QString text = table.text(code);
            if (!text.isNull()) {
                ++codes;
                texts.insert(text);
            }
        }
        EXPECT_EQ(codes, table.codes) << table.what;
        EXPECT_EQ(texts.size(), table.texts) << table.what;
    }
}

}  // namespace client_log_text_test
}  // namespace corvane::test
