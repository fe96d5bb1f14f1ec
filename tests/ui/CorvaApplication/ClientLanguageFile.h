#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/ClientConfigManager.h"

namespace corvane::test {

// A client configuration naming only the language, written into the data
// directory (ending in a separator) and loaded as the client loads it.
inline void LoadClientLanguage(const QString& dataDir, int language)
{
    QFile file(dataDir + "Setup.xml");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ClientConfig Version=\"2.8.0.0\"><Language><Value>" +
               QByteArray::number(language) + "</Value></Language></ClientConfig>\n");
    file.close();
    ASSERT_TRUE(CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::Instance()->LoadConfigXml(dataDir +
                                                                                                         "Setup.xml"));
}

}  // namespace corvane::test
