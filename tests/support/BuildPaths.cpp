#include "support/BuildPaths.h"

namespace corvane::test {

QString SourcePath(const QString& relative)
{
    return QStringLiteral(CORVANE_SOURCE_DIR "/") + relative;
}

QString ClientExecutable()
{
    return QStringLiteral(CORVANE_EXECUTABLE);
}

QString DevicePluginDir()
{
    return QStringLiteral(CORVANE_PLUGIN_DIR);
}

QString TestPluginDir()
{
    return QStringLiteral(CORVANE_TEST_PLUGIN_DIR);
}

QString UiTestPluginDir()
{
    return QStringLiteral(CORVANE_UI_TEST_PLUGIN_DIR);
}

QString TestTranslationDir()
{
    return QStringLiteral(CORVANE_TEST_TRANSLATION_DIR);
}

}  // namespace corvane::test
