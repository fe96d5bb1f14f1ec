#include "logical/Common/EncpyLoader.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include "CorvaGUIToolkit/GenericDS.h"
#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"

namespace corvane {

namespace {

using corvane::loggers::kLogical;
const char kKeyFileName[] = "EncpyKeys.xml";

// The solutions there are, and the number each hands to the SDK unless the
// key file says otherwise. There is no solution 4.
struct Solution
{
    int index;
    int number;
};
constexpr Solution kSolutions[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {5, 0}, {6, 0}, {7, 0}, {8, 4}, {9, 0}};

bool IsHexKey(const QString& text)
{
    static const QRegularExpression kHexBytes(QRegularExpression::anchoredPattern("(?:[0-9A-Fa-f]{2})+"));
    return kHexBytes.match(text).hasMatch();
}

}  // namespace

EncpyLoader* EncpyLoader::Instance()
{
    static EncpyLoader loader(QCoreApplication::applicationDirPath() + '/' + kKeyFileName);
    return &loader;
}

EncpyLoader::EncpyLoader(const QString& keyFilePath)
{
    LoadKeys(keyFilePath);
}

void EncpyLoader::LoadKeys(const QString& keyFilePath)
{
    for (const Solution& solution : kSolutions)
        m_mapConfigs.insert(solution.index, {solution.number, QByteArray()});

    CorvaGUIToolkit::CGenericDS document;
    if (!document.LoadXML(keyFilePath)) {
        FOUNDRY_LOG_ERROR(kLogical, "Key file '%s' cannot be read; the device-SDK key step is skipped.",
                          qUtf8Printable(keyFilePath));
        return;
    }
    for (int i = 0; i < document.GetChildrenCount(); ++i) {
        const CorvaGUIToolkit::CGenericDS entry = document.GetChild(i);
        bool indexOk = false;
        bool numberOk = false;
        const int index = entry.GetAttribute("index").toInt(&indexOk);
        const int number = entry.GetAttribute("number").toInt(&numberOk);
        const QString key = entry.GetAttribute("key");
        if (entry.GetName() != "Solution" || !indexOk || !m_mapConfigs.contains(index) || !numberOk || !IsHexKey(key)) {
            FOUNDRY_LOG_ERROR(kLogical, "Key file '%s': entry %d is not a valid solution; it is ignored.",
                              qUtf8Printable(keyFilePath), i + 1);
            continue;
        }
        m_mapConfigs[index] = {number, QByteArray::fromHex(key.toLatin1())};
    }
}

bool EncpyLoader::LoadKeyXml(const QString& path)
{
    static const QRegularExpression kAccepted(QRegularExpression::anchoredPattern("[0-7]"));
    m_nSolutionIndex = 0;
    CorvaGUIToolkit::CGenericDS document;
    if (!document.LoadXML(path))
        return false;
    for (int i = 0; i < document.GetChildrenCount(); ++i) {
        const CorvaGUIToolkit::CGenericDS child = document.GetChild(i);
        if (child.GetName().compare("EP_SOLUTION", Qt::CaseInsensitive) != 0)
            continue;
        const QString value = child.GetValue();
        if (kAccepted.match(value).hasMatch() && value != "4") {
            m_nSolutionIndex = value.toInt();
            return true;
        }
        FOUNDRY_LOG_WARN(kLogical, "'%s': EP_SOLUTION value '%s' is not accepted.", qUtf8Printable(path),
                         qUtf8Printable(value));
    }
    return false;
}

EncpyKeyConfig EncpyLoader::GetKeyConfig() const
{
    return m_mapConfigs.value(m_nSolutionIndex);
}

void EncpyLoader::Clear()
{
    m_mapConfigs.clear();
}

}  // namespace corvane
