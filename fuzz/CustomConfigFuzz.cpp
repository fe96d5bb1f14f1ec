// "CustomConfig.xml", the installation's branding, as the client reads it,
// every value then asked for. Its items name picture files relative to it:
// one small picture lies beside it for them to find.

#include <QByteArray>

#include "Dataloom/CustomConfigMgr.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path =
        corvane_fuzz::PutInput(QString::fromLatin1(Dataloom::CCustomConfigMgr::kFileName), data, size);
    corvane_fuzz::PutFile(QStringLiteral("branding/logo.png"), QByteArrayLiteral("\x89PNG\r\n\x1a\n"));
    // One manager for the whole run, as the client has; each load replaces every value.
    static Dataloom::CCustomConfigMgr config;
    config.LoadCustomConfig(path);
    for (int key = Dataloom::CCustomConfigMgr::SplashPicture; key <= Dataloom::CCustomConfigMgr::MaxStorageServers; ++key)
        config.GetCustomValue(Dataloom::CCustomConfigMgr::CustomKey(key));
    return 0;
}
