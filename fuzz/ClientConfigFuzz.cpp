// "Setup.xml" of the data directory, as the client loads it at start-up.
// A file that loads is then saved twice, as the client saves one setting:
// every value must read back from each save as it was read first.

#include <map>

#include "Dataloom/ClientConfigManager.h"
#include "FuzzSupport.h"

namespace {

using Dataloom::CClientConfigManager;
using Values = std::map<int, QString>;

// Higher numbers name no key the client uses.
constexpr int kLastKey = 127;

Values ReadValues(const CClientConfigManager& config)
{
    Values values;
    for (int key = 0; key <= kLastKey; ++key) {
        if (const auto item = config.GetClientConfig(CClientConfigManager::ConfigKey(key)))
            values[key] = item->Value;
    }
    return values;
}

void CheckSaved(const QString& path, const Values& expected)
{
    CClientConfigManager saved;
    if (!saved.LoadConfigXml(path))
        corvane_fuzz::Fail(QStringLiteral("the saved Setup.xml does not load"));
    const Values values = ReadValues(saved);
    for (const auto& [key, value] : expected) {
        const auto found = values.find(key);
        if (found == values.end() || found->second != value)
            corvane_fuzz::Fail(QStringLiteral("key %1 was '%2', reads back as '%3'")
                                   .arg(key)
                                   .arg(value, found == values.end() ? QStringLiteral("<missing>") : found->second));
    }
    if (values.size() != expected.size())
        corvane_fuzz::Fail(QStringLiteral("the saved Setup.xml holds keys that were not there"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = corvane_fuzz::PutInput(QStringLiteral("Setup.xml"), data, size);
    CClientConfigManager config;
    if (!config.LoadConfigXml(path))
        return 0;
    config.GetClientLanguage();
    config.GetWebServerPort();
    bool hasChoice = false;
    config.IsMainViewShow(hasChoice);

    Values expected = ReadValues(config);
    const QString language = expected.count(CClientConfigManager::Language) != 0
                                 ? expected[CClientConfigManager::Language]
                                 : QStringLiteral("0");
    expected[CClientConfigManager::Language] = language;
    for (int save = 0; save < 2; ++save) {
        if (!config.SaveConfigXml(CClientConfigManager::Language, language, false))
            return 0;
        CheckSaved(path, expected);
    }
    return 0;
}
