#include "SimulatedSite/StateStore.h"

#include "SimulatedSite/AccessControlHosts.h"
#include "SimulatedSite/Site.h"
#include "SimulatedSite/SiteFile.h"
#include "support/LogCapture.h"
#include "StoreTexts.h"

#include <gtest/gtest.h>

#include <json/json.h>

#include <QDir>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace state_store_test {

using simsite::CSite;
using simsite::CStateStore;
using corvane::test::Contents;
using corvane::test::Parsed;

simsite::DeviceInfo Host()
{
    simsite::DeviceInfo host;
    host.guid = "ACS-1";
    host.accessLinkage.capacity = 4;
    host.accessLinkage.linkages = {{{"id", "1"}, {"cardNo", "described"}}};
    return host;
}

simsite::PTZChannelInfo Dome()
{
    simsite::PTZChannelInfo info;
    info.channel = {"NVR-1", 2};
    info.presets[1] = {10, -5, 2};
    return info;
}

// Each test's sites keep their state in a file of its own; the site built in
// code with no file keeps memory only.
class StateStoreTest : public ::testing::Test
{
protected:
    std::string Path(const char* name = "state.json") const { return m_dir.filePath(name).toStdString(); }
    // A site as the client starts it, over the same file.
    std::unique_ptr<CSite> Start() const
    {
        auto site = std::make_unique<CSite>();
        site->PTZ().SetChannel(Dome());
        EXPECT_TRUE(site->KeepStateIn(Path()));
        return site;
    }
    // The temporary beside the file cannot be made: every write fails.
    void BlockWrites() const
    {
        QDir(m_dir.path()).mkdir("state.json.new");
        std::ofstream(Path("state.json.new/x")) << "x";
    }

    QTemporaryDir m_dir;
};

TEST_F(StateStoreTest, ValuesComeBackFromTheFileWhateverTheirBytes)
{
    const std::string gbk = "\xc7\xb0\xc3\xc5";  // not UTF-8
    {
        CStateStore store(Path());
        ASSERT_TRUE(store.Load());
        ASSERT_TRUE(store.Put("kind", gbk, simsite::KeptBytes(gbk)));
        ASSERT_TRUE(store.Put("kind", "plain", "text"));
        ASSERT_TRUE(store.Put("other", "plain", 7));
        ASSERT_TRUE(store.Put("other", "plain", Json::Value())) << "null forgets";
    }
    CStateStore back(Path());
    ASSERT_TRUE(back.Load());
    std::string bytes;
    ASSERT_TRUE(simsite::ReadKeptBytes(back.Get("kind", gbk), bytes));
    EXPECT_EQ(bytes, gbk);
    EXPECT_EQ(back.Kind("kind").size(), 2u);
    EXPECT_TRUE(back.Get("other", "plain").isNull());

    struct stat status
    {
    };
    ASSERT_EQ(::stat(Path().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u) << "the file is its user's alone";
}

// A store carried in from elsewhere is only looked at: a damaged one stays
// where it is. A kind of the live store is replaced whole, the others stay.
TEST_F(StateStoreTest, AKindIsReadWithoutSettingAsideAndReplacedWhole)
{
    {
        CStateStore store(Path());
        ASSERT_TRUE(store.Load());
        ASSERT_TRUE(store.Put("kind", "a", 1));
        ASSERT_TRUE(store.Put("kind", "b", 2));
        ASSERT_TRUE(store.Put("other", "a", 3));
    }
    std::map<std::string, Json::Value> values;
    std::string problem;
    EXPECT_EQ(CStateStore::ReadKind(Path(), "kind", values, problem), simsite::store_file::Found::Sound);
    EXPECT_EQ(values, (std::map<std::string, Json::Value>{{"a", 1}, {"b", 2}}));
    CStateStore store(Path());
    ASSERT_TRUE(store.Load());
    ASSERT_TRUE(store.ReplaceKind("kind", {{"c", 4}}));
    CStateStore back(Path());
    ASSERT_TRUE(back.Load());
    EXPECT_EQ(back.Kind("kind"), (std::map<std::string, Json::Value>{{"c", 4}}));
    EXPECT_EQ(back.Get("other", "a"), 3);

    const std::string carried = Path("carried.json");
    std::ofstream(carried, std::ios::binary) << R"({"format":"corvane-site-state","version":1,"entr)";
    EXPECT_EQ(CStateStore::ReadKind(carried, "kind", values, problem), simsite::store_file::Found::Refused);
    EXPECT_FALSE(problem.empty());
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(Contents(carried), R"({"format":"corvane-site-state","version":1,"entr)") << "left where it is";
    EXPECT_EQ(CStateStore::ReadKind(Path("missing.json"), "kind", values, problem),
              simsite::store_file::Found::Missing);
}

TEST_F(StateStoreTest, ADamagedFileIsSetAsideAndTheSiteStartsAsDescribed)
{
    const struct
    {
        const char* what;
        std::string text;
    } cases[] = {
        {"cut short", R"({"format":"corvane-site-state","version":1,"entr)"},
        {"not JSON", "\x01\x02garbage"},
        {"another document", R"({"format":"corvane-site-config","version":1,"blocks":[]})"},
        {"another version", R"({"format":"corvane-site-state","version":2,"entries":[]})"},
        {"a member of the document given twice",
         R"({"format":"corvane-site-state","version":1,"version":2,"entries":[]})"},
        {"an entry given twice and the document's list",
         R"({"format":"corvane-site-state","version":1,"entries":[{"kind":"a","kind":"b","key":"c","value":1}],)"
         R"("entries":[]})"},
        {"nesting too deep", std::string(100000, '[')},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const std::string path = dir.filePath("state.json").toStdString();
        std::ofstream(path, std::ios::binary) << c.text;
        corvane::test::LogCapture log;
        CSite site;
        ASSERT_TRUE(site.KeepStateIn(path)) << c.what;
        EXPECT_TRUE(log.Contains("is damaged")) << c.what;
        EXPECT_EQ(Contents(path + ".damaged"), c.text) << c.what << ": kept as it was";
        EXPECT_TRUE(site.Arming().Apply("DEV-1", true)) << c.what << ": a new file takes the writes";
        EXPECT_TRUE(Contents(path + ".damaged") == c.text) << c.what;
    }
}

// One entry the file cannot give costs only that entry: the others come
// back, the file is not set aside, and the log names the entry.
TEST_F(StateStoreTest, AMalformedEntryIsLeftOutAndTheOthersComeBack)
{
    const struct
    {
        const char* what;
        const char* entry;
        const char* named;
    } cases[] = {
        {"a null value", R"({"kind":"arming","key":"DEV-2","value":null})",
         "entry 1 kind \"arming\" key \"DEV-2\" has no value"},
        {"no value", R"({"kind":"arming","key":"DEV-2"})", "entry 1 kind \"arming\" key \"DEV-2\" has no value"},
        {"its value given twice", R"({"kind":"arming","key":"DEV-2","value":{"enabled":true},"value":1})",
         "entry 1 kind \"arming\" key \"DEV-2\" gives a member twice"},
        {"its kind given twice", R"({"kind":"arming","kind":"ptz","key":"DEV-2","value":1})",
         "entry 1 kind \"ptz\" key \"DEV-2\" gives a member twice"},
        {"a member given twice inside its value",
         R"({"kind":"ptz","key":"2:NVR-1","value":{"presets":{"1":[1,-1,1],"1":[2,-2,2]}}})",
         "entry 1 kind \"ptz\" key \"2:NVR-1\" gives a member twice"},
        {"a key in hexadecimal that is not", R"({"kind":"arming","key":{"hex":"4x"},"value":1})",
         "entry 1 kind \"arming\" lacks its kind or key"},
        {"a kind that is no text", R"({"kind":7,"key":"DEV-2","value":1})", "entry 1 key \"DEV-2\" lacks its kind"},
        {"no object", "[]", "entry 1 lacks its kind or key"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const std::string path = dir.filePath("state.json").toStdString();
        {
            CSite site;
            site.PTZ().SetChannel(Dome());
            ASSERT_TRUE(site.KeepStateIn(path));
            ASSERT_TRUE(site.Arming().Apply("DEV-1", true));
            ASSERT_EQ(site.PTZ().Update({"NVR-1", 2},
                                        [](simsite::PTZChannelInfo& info) {
                                            info.presets[7] = {90, -30, 4};
                                        }),
                      simsite::PTZUpdate::Done);
        }
        std::string text = Contents(path);
        const std::string list = R"("entries":[)";
        ASSERT_NE(text.find(list), std::string::npos);
        text.insert(text.find(list) + list.size(), std::string(c.entry) + ",");
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;

        corvane::test::LogCapture log;
        CSite site;
        site.PTZ().SetChannel(Dome());
        ASSERT_TRUE(site.KeepStateIn(path));
        EXPECT_TRUE(site.Arming().Get("DEV-1").enabled) << "the other entries come back";
        EXPECT_EQ(site.PTZ().Find({"NVR-1", 2})->presets.at(7).pan, 90);
        EXPECT_FALSE(site.Arming().Get("DEV-2").enabled);
        EXPECT_FALSE(log.Contains("is damaged")) << log.Text();
        EXPECT_TRUE(Contents(path + ".damaged").empty()) << "nothing is set aside";
        EXPECT_TRUE(log.Contains("The device state store " + path + ": " + c.named)) << log.Text();
        EXPECT_TRUE(log.Contains("it is left out and the other entries are kept"));
        EXPECT_TRUE(site.Arming().Apply("DEV-3", true)) << "the store takes writes";
    }
}

TEST_F(StateStoreTest, AMalformedValueIsLeftOutAndItsOwnerStartsAsDescribed)
{
    {
        CStateStore store(Path());
        ASSERT_TRUE(store.Load());
        ASSERT_TRUE(store.Put("hostLinkages", "ACS-1", Json::Value("not an object")));
        ASSERT_TRUE(store.Put("ptz", "2:NVR-1", Json::Value(3)));
    }
    corvane::test::LogCapture log;
    const std::unique_ptr<CSite> site = Start();
    EXPECT_TRUE(log.Contains("malformed"));
    EXPECT_EQ(site->AccessHosts().Linkages().Stored(Host()).at(1).at("cardNo"), "described");
    EXPECT_EQ(site->PTZ().Find({"NVR-1", 2})->presets.at(1).pan, 10);
}

TEST_F(StateStoreTest, WhatTheClientWroteComesBackInANewSite)
{
    const std::string gbkName = "\xc7\xb0\xc3\xc5";
    {
        const std::unique_ptr<CSite> site = Start();
        ASSERT_EQ(site->PTZ().Update({"NVR-1", 2},
                                     [&](simsite::PTZChannelInfo& info) {
                                         info.presets[7] = {90, -30, 4};
                                         info.presetNames[7] = gbkName;
                                         info.patterns = {2};
                                         info.routes[3][5] = {7, 10, 20};
                                         info.fishEyePresets = {{4, {1, 2, 3}}};
                                         info.fishEyeRoutes[1] = {{{4, {1, 2, 3}}, 6, 7}};
                                         info.light = true;
                                     }),
                  simsite::PTZUpdate::Done);
        ASSERT_EQ(site->AccessHosts().Linkages().Write(Host(), {{"id", "3"}, {"cardNo", "8800"}, {"openDoors", "1"}}),
                  simsite::HostAnswer::Done);
        ASSERT_TRUE(site->Arming().Apply("DEV-1", true));
        ASSERT_TRUE(site->Cards().AddPerson({"P1", "Ada"}));
        ASSERT_TRUE(site->Cards().AddCard({"C1", "1001", "P1", "ACS-1"}));
        ASSERT_TRUE(site->Cards().AddCard({"C2", "1002", "P1", "ACS-1"}));
        ASSERT_TRUE(site->Cards().RenamePerson("P1", "Ada Byron"));
        ASSERT_TRUE(site->Cards().RemoveCard("C1"));
    }
    const std::unique_ptr<CSite> site = Start();
    const simsite::PTZChannelInfo dome = *site->PTZ().Find({"NVR-1", 2});
    EXPECT_EQ(dome.presets.at(7).tilt, -30);
    EXPECT_EQ(dome.presets.at(1).pan, 10) << "the described preset stays";
    EXPECT_EQ(dome.presetNames.at(7), gbkName);
    EXPECT_EQ(dome.patterns, std::vector<int>{2});
    EXPECT_EQ(dome.routes.at(3)[5].dwell, 10);
    EXPECT_EQ(dome.routes.at(3).size(), std::size_t(simsite::kPatrolPointSlots));
    ASSERT_EQ(dome.fishEyePresets.size(), 1u);
    EXPECT_EQ(dome.fishEyePresets[0].data[2], 3);
    ASSERT_EQ(dome.fishEyeRoutes.at(1).size(), 1u);
    EXPECT_EQ(dome.fishEyeRoutes.at(1)[0].preset.index, 4);
    EXPECT_EQ(dome.fishEyeRoutes.at(1)[0].speed, 7);
    EXPECT_FALSE(dome.light) << "a running switch is no stored setting";

    const std::map<int, simsite::ParamSet> linkages = site->AccessHosts().Linkages().Stored(Host());
    EXPECT_EQ(linkages.at(3).at("cardNo"), "8800");
    EXPECT_EQ(linkages.at(1).at("cardNo"), "described") << "the host keeps what it had";

    EXPECT_TRUE(site->Arming().Get("DEV-1").enabled);
    EXPECT_TRUE(site->Arming().Get("DEV-1").armed);
    EXPECT_FALSE(site->Arming().Get("DEV-2").enabled);

    ASSERT_EQ(site->Cards().GetCards().size(), 1u);
    EXPECT_EQ(site->Cards().GetCards()[0].cardNo, "1002");
    EXPECT_EQ(site->Cards().FindPerson("P1")->name, "Ada Byron");
    EXPECT_TRUE(site->Cards().AddCard({"C3", "1003", "P1", ""})) << "it goes on from where it was";
    EXPECT_EQ(site->Cards().GetCards().back().id, "C3");

    ASSERT_EQ(site->AccessHosts().Linkages().Clear(Host(), {{"clearParam", "17"}}), simsite::HostAnswer::Done);
    EXPECT_TRUE(Start()->AccessHosts().Linkages().Stored(Host()).empty()) << "a cleared host stays cleared";
}

TEST_F(StateStoreTest, AWriteThatDoesNotGoInIsRefusedAndChangesNothing)
{
    const std::unique_ptr<CSite> site = Start();
    ASSERT_TRUE(site->Cards().AddPerson({"P1", "Ada"}));
    ASSERT_TRUE(site->Cards().AddCard({"C1", "1001", "P1", ""}));
    const std::string before = Contents(Path());
    BlockWrites();

    const struct
    {
        const char* what;
        std::function<bool()> refused;
        std::function<bool()> unchanged;
    } cases[] = {
        {"a PTZ preset",
         [&] {
             return site->PTZ().Update({"NVR-1", 2}, [](simsite::PTZChannelInfo& info) { info.presets[9] = {}; }) ==
                    simsite::PTZUpdate::NotKept;
         },
         [&] {
             return site->PTZ().Find({"NVR-1", 2})->presets.count(9) == 0;
         }},
        {"a host linkage",
         [&] {
             return site->AccessHosts().Linkages().Write(Host(), {{"id", "2"}, {"cardNo", "9"}}) ==
                    simsite::HostAnswer::NotKept;
         },
         [&] { return site->AccessHosts().Linkages().Stored(Host()).count(2) == 0; }},
        {"a clearing",
         [&] {
             return site->AccessHosts().Linkages().Clear(Host(), {{"clearParam", "17"}}) ==
                    simsite::HostAnswer::NotKept;
         },
         [&] { return site->AccessHosts().Linkages().Stored(Host()).count(1) == 1; }},
        {"the arming switch", [&] { return !site->Arming().Apply("DEV-1", true); },
         [&] { return !site->Arming().Get("DEV-1").enabled; }},
        {"a card",
         [&] {
             return !site->Cards().AddCard({"C2", "1002", "P1", ""});
         },
         [&] { return !site->Cards().FindCard("C2"); }},
        {"a person", [&] { return !site->Cards().RenamePerson("P1", "Eve"); },
         [&] { return site->Cards().FindPerson("P1")->name == "Ada"; }},
        {"a removal", [&] { return !site->Cards().RemoveCard("C1"); },
         [&] { return site->Cards().FindCard("C1").has_value(); }},
    };
    for (const auto& c : cases) {
        corvane::test::LogCapture log;
        EXPECT_TRUE(c.refused()) << c.what;
        EXPECT_TRUE(c.unchanged()) << c.what;
        EXPECT_TRUE(log.Contains("cannot be written")) << c.what;
    }
    EXPECT_EQ(Contents(Path()), before);
    EXPECT_EQ(site->PTZ().Update({"NVR-1", 2}, [](simsite::PTZChannelInfo& info) { info.position.pan = 40; }),
              simsite::PTZUpdate::Done)
        << "a move writes nothing, so it needs no store";
}

// The site's calls come from several threads; every write each makes is kept.
TEST_F(StateStoreTest, WritesFromSeveralThreadsAreAllKept)
{
    constexpr int kEach = 20;
    {
        const std::unique_ptr<CSite> site = Start();
        std::vector<std::thread> threads;
        threads.emplace_back([&] {
            for (int i = 0; i < kEach; ++i)
                site->Arming().Apply("DEV-" + std::to_string(i), true);
        });
        threads.emplace_back([&] {
            for (int i = 0; i < kEach; ++i)
                site->Cards().AddCard({"C" + std::to_string(i), std::to_string(i), "", ""});
        });
        threads.emplace_back([&] {
            for (int i = 1; i <= kEach; ++i)
                site->PTZ().Update({"NVR-1", 2}, [i](simsite::PTZChannelInfo& info) { info.presets[i + 1] = {}; });
        });
        threads.emplace_back([&] {
            for (int i = 1; i <= 4; ++i)
                site->AccessHosts().Linkages().Write(Host(), {{"id", std::to_string(i)}, {"cardNo", "x"}});
        });
        for (std::thread& thread : threads)
            thread.join();
    }
    const std::unique_ptr<CSite> site = Start();
    for (int i = 0; i < kEach; ++i)
        EXPECT_TRUE(site->Arming().Get("DEV-" + std::to_string(i)).enabled) << i;
    EXPECT_EQ(site->Cards().CardCount(), std::size_t(kEach));
    EXPECT_EQ(site->PTZ().Find({"NVR-1", 2})->presets.size(), std::size_t(kEach + 1));
    EXPECT_EQ(site->AccessHosts().Linkages().Stored(Host()).size(), 4u);
}

TEST_F(StateStoreTest, ASiteWithoutAFileKeepsMemoryOnly)
{
    CSite site;
    ASSERT_TRUE(site.KeepStateIn(std::string()));
    EXPECT_TRUE(site.Arming().Apply("DEV-1", true));
    EXPECT_FALSE(site.KeptState());
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty());
}

TEST_F(StateStoreTest, ASiteFileThatKeepsItsConfigurationKeepsTheStateBesideIt)
{
    const std::string text = R"({"persistConfig": true, "devices": [{"guid": "DEV-1", "name": "Door"}]})";
    const std::string directory = m_dir.path().toStdString();
    {
        CSite site;
        ASSERT_TRUE(simsite::CSiteFile::LoadText(site, text, "site.json", directory));
        ASSERT_TRUE(site.Arming().Apply("DEV-1", true));
    }
    EXPECT_TRUE(QDir(m_dir.path()).exists(CStateStore::kFileName));
    CSite site;
    ASSERT_TRUE(simsite::CSiteFile::LoadText(site, text, "site.json", directory));
    EXPECT_TRUE(site.Arming().Get("DEV-1").enabled);

    CSite unkept;
    ASSERT_TRUE(simsite::CSiteFile::LoadText(unkept, text, "site.json"));
    EXPECT_FALSE(unkept.Arming().Get("DEV-1").enabled) << "a site read without a data directory keeps nothing";
}

// The host answers the gateway's linkage reads from what it kept; a kept
// linkage its document cannot hold is left out, told once for the host.
TEST_F(StateStoreTest, AKeptLinkageTheHostCannotHoldIsLeftOutAndTheRestComesBack)
{
    const struct
    {
        const char* what;
        const char* number;
        Json::Value attributes;
    } cases[] = {
        {"link number 0", "0", Json::Value()},
        {"link number 5 of 4", "5", Json::Value()},
        {"link number 03", "03", Json::Value()},
        {"an attribute of no linkage document", "2", [] {
             Json::Value attributes;
             attributes["id"] = "2";
             attributes["shell"] = "rm";
             return attributes;
         }()},
        {"a number that is none", "2", [] {
             Json::Value attributes;
             attributes["id"] = "2";
             attributes["mainDevBuzzer"] = "1e9";
             return attributes;
         }()},
        {"an id of another link", "2", [] {
             Json::Value attributes;
             attributes["id"] = "4";
             return attributes;
         }()},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const std::string path = dir.filePath("state.json").toStdString();
        {
            CStateStore store(path);
            ASSERT_TRUE(store.Load());
            Json::Value kept(Json::objectValue);
            kept["3"]["id"] = "3";
            kept["3"]["cardNo"] = "8800";
            Json::Value hostile = c.attributes;
            if (hostile.isNull())
                hostile["id"] = c.number;
            kept[c.number] = hostile;
            ASSERT_TRUE(store.Put("hostLinkages", "ACS-1", kept));
        }
        corvane::test::LogCapture log;
        CSite site;
        ASSERT_TRUE(site.KeepStateIn(path));
        simsite::ParamSet linkage;
        ASSERT_EQ(site.AccessHosts().Linkages().Read(Host(), 3, linkage), simsite::HostAnswer::Done) << c.what;
        EXPECT_EQ(linkage["cardNo"], "8800") << c.what << ": the sound linkage comes back";
        const std::map<int, simsite::ParamSet> stored = site.AccessHosts().Linkages().Stored(Host());
        EXPECT_EQ(stored.size(), 1u) << c.what << ": only the sound one, not the described one either";
        EXPECT_TRUE(log.Contains("The kept linkages of host ACS-1: left out")) << c.what << log.Text();
    }
}

// A kept card or person the site could not have added is left out, told
// once; the sound ones come back.
TEST_F(StateStoreTest, AKeptCardOrPersonTheSiteCouldNotAddIsLeftOutAndTheRestComeBack)
{
    const struct
    {
        const char* what;
        const char* section;
        const char* item;
    } cases[] = {
        {"a person without an identifier", "persons", R"({"id": "", "name": "Nobody"})"},
        {"a person listed twice", "persons", R"({"id": "P1", "name": "Impostor"})"},
        {"a person whose name is no text", "persons", R"({"id": "P2", "name": 7})"},
        {"a card without an identifier", "cards", R"({"id": "", "cardNo": "9", "personId": "P1", "device": ""})"},
        {"a card listed twice", "cards", R"({"id": "C1", "cardNo": "9", "personId": "P1", "device": ""})"},
        {"a card without its number", "cards", R"({"id": "C2", "personId": "P1", "device": ""})"},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const std::string path = dir.filePath("state.json").toStdString();
        {
            Json::Value kept = Parsed(R"({"persons": [{"id": "P1", "name": "Ada"}],
                "cards": [{"id": "C1", "cardNo": "1001", "personId": "P1", "device": "ACS-1"}]})");
            kept[c.section].append(Parsed(c.item));
            CStateStore store(path);
            ASSERT_TRUE(store.Load());
            ASSERT_TRUE(store.Put("accessCards", "site", kept));
        }
        corvane::test::LogCapture log;
        CSite site;
        ASSERT_TRUE(site.KeepStateIn(path));
        EXPECT_EQ(site.Cards().FindCard("C1").value_or(simsite::AccessCard()).cardNo, "1001") << c.what;
        EXPECT_EQ(site.Cards().CardCount(), 1u) << c.what;
        EXPECT_EQ(site.Cards().FindPerson("P1").value_or(simsite::AccessPerson()).name, "Ada") << c.what;
        EXPECT_FALSE(site.Cards().FindPerson("P2")) << c.what;
        EXPECT_TRUE(log.Contains("The kept cards and persons: left out")) << c.what;
    }
}

}  // namespace state_store_test
