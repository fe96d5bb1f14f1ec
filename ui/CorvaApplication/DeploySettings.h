#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include "libFoundry/Encrypt.h"

namespace Corvane {

// Settings an installation provisions beside the executable in
// "Deployment.xml", kept out of the code because they are secrets of the
// installation:
//
//   <Deployment>
//       <EarlierAESParams key="Base64" iv="Base64"/>   parameters earlier versions wrote with
//       <SkyletOpenSDKApp>
//           <Value key="51">48 Base64 characters</Value>   one per cloud application key
//       </SkyletOpenSDKApp>
//   </Deployment>
//
// Whatever is missing or malformed is left out and logged, never guessed.
class CDeploySettings
{
public:
    static CDeploySettings Load(const QString& path);

    Foundry::Encrypt::AESParams GetEarlierAESParams() const { return m_earlierParams; }
    // Decoded values by configuration key number.
    QMap<int, QByteArray> GetSkyletOpenSDKAppValues() const { return m_mapSkyletValues; }

private:
    Foundry::Encrypt::AESParams m_earlierParams;
    QMap<int, QByteArray> m_mapSkyletValues;
};

}  // namespace Corvane
