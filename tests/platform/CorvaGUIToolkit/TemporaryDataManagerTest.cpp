#include "CorvaGUIToolkit/TemporaryDataManager.h"

#include <gtest/gtest.h>

namespace temporary_data_manager_test {

using CorvaGUIToolkit::CTemporaryDataManager;
using CorvaGUIToolkit::CTemporaryValueScope;

TEST(TemporaryDataManagerTest, AScopedValueIsThereWhileItsOwnerLivesAndGoneAfter)
{
    const QString key = QStringLiteral("Device/Password");
    {
        CTemporaryValueScope password(key);
        password.Set(QStringLiteral("Camera123"));
        EXPECT_EQ(CTemporaryDataManager::Instance()->GetValue(key).toString(), "Camera123");
        password.Set(QStringLiteral("Other456"));
        EXPECT_EQ(CTemporaryDataManager::Instance()->GetValue(key).toString(), "Other456") << "the last one counts";
    }
    EXPECT_FALSE(CTemporaryDataManager::Instance()->GetValue(key).isValid()) << "gone with its dialog";

    CTemporaryDataManager::Instance()->SetValue(QStringLiteral("Kept"), 7);
    EXPECT_EQ(CTemporaryDataManager::Instance()->GetValue(QStringLiteral("Kept")).toInt(), 7);
    CTemporaryDataManager::Instance()->RemoveValue(QStringLiteral("Kept"));
    EXPECT_FALSE(CTemporaryDataManager::Instance()->GetValue(QStringLiteral("Kept")).isValid());
}

}  // namespace temporary_data_manager_test
