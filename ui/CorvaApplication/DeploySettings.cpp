#include "ui/CorvaApplication/DeploySettings.h"

#include <algorithm>
#include <iterator>

#include <QFile>

#include "CorvaGUIToolkit/GenericDS.h"
#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"

namespace Corvane {

namespace {

using corvane::loggers::kUpkeep;
constexpr int kSkyletValueLength = 48;
const int kDeploySettingsSkyletKeys[] = {51, 52, 53, 56, 57, 58};

CorvaGUIToolkit::CGenericDS FindChild(const CorvaGUIToolkit::CGenericDS& parent, const QString& name)
{
    for (int i = 0; i < parent.GetChildrenCount(); ++i) {
        if (parent.GetChild(i).GetName() == name)
            return parent.GetChild(i);
    }
    return CorvaGUIToolkit::CGenericDS();
}

bool DecodeBase64(const QString& text, QByteArray& bytes)
{
    const QByteArray::FromBase64Result result =
        QByteArray::fromBase64Encoding(text.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return false;
    bytes = result.decoded;
    return true;
}

Foundry::Encrypt::AESParams ReadEarlierParams(const CorvaGUIToolkit::CGenericDS& element, const QString& path)
{
    if (element.IsNull())
        return {};
    QByteArray key;
    QByteArray iv;
    if (!DecodeBase64(element.GetAttribute(QStringLiteral("key")), key) ||
        !DecodeBase64(element.GetAttribute(QStringLiteral("iv")), iv) || key.isEmpty() || iv.isEmpty()) {
        FOUNDRY_LOG_ERROR(kUpkeep, "Earlier encryption parameters in '%s' are not valid Base64; left out",
                          qUtf8Printable(path));
        return {};
    }
    return {key.toStdString(), iv.toStdString()};
}

QMap<int, QByteArray> ReadSkyletValues(const CorvaGUIToolkit::CGenericDS& element, const QString& path)
{
    QMap<int, QByteArray> values;
    for (int i = 0; i < element.GetChildrenCount(); ++i) {
        const CorvaGUIToolkit::CGenericDS value = element.GetChild(i);
        const int key = value.GetAttribute(QStringLiteral("key")).toInt();
        const QString text = value.GetValue().trimmed();
        QByteArray decoded;
        if (std::find(std::begin(kDeploySettingsSkyletKeys), std::end(kDeploySettingsSkyletKeys), key) ==
                std::end(kDeploySettingsSkyletKeys) ||
            text.size() != kSkyletValueLength || !DecodeBase64(text, decoded)) {
            FOUNDRY_LOG_ERROR(kUpkeep,
                              "Cloud application value %d of '%s' is not one of 48 Base64 characters; "
                              "left out",
                              key, qUtf8Printable(path));
            continue;
        }
        values.insert(key, decoded);
    }
    return values;
}

}  // namespace

CDeploySettings CDeploySettings::Load(const QString& path)
{
    CDeploySettings settings;
    if (!QFile::exists(path)) {
        FOUNDRY_LOG_INFO(kUpkeep,
                         "No deployment settings at '%s': no cloud application defaults, "
                         "no decoding of earlier-version values",
                         qUtf8Printable(path));
        return settings;
    }
    CorvaGUIToolkit::CGenericDS document;
    if (!document.LoadXML(path)) {
        FOUNDRY_LOG_ERROR(kUpkeep, "Deployment settings '%s' do not load; none are used", qUtf8Printable(path));
        return settings;
    }
    settings.m_earlierParams = ReadEarlierParams(FindChild(document, QStringLiteral("EarlierAESParams")), path);
    settings.m_mapSkyletValues = ReadSkyletValues(FindChild(document, QStringLiteral("SkyletOpenSDKApp")), path);
    return settings;
}

}  // namespace Corvane
