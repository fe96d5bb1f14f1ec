#include "CorvaGUIToolkit/DataObjectMapper.h"

#include <gtest/gtest.h>

#include <QAction>
#include <memory>

namespace data_object_mapper_test {

using CorvaGUIToolkit::CDataObjectMapper;

TEST(DataObjectMapperTest, AValueIsWrittenIntoEveryBoundPropertyAndTakenByLaterBindings)
{
    CDataObjectMapper mapper;
    QAction first(QStringLiteral("first"), nullptr);
    QAction second(QStringLiteral("second"), nullptr);
    mapper.AddMapping(1, "enabled", &first);
    mapper.AddMapping(2, "visible", &first);

    EXPECT_TRUE(mapper.SetMappedValue(1, false));
    EXPECT_FALSE(first.isEnabled());
    mapper.AddMapping(1, "enabled", &second);
    EXPECT_FALSE(second.isEnabled()) << "a later binding takes the value at once";

    EXPECT_TRUE(mapper.SetMappedValue(2, false));
    EXPECT_FALSE(first.isVisible());
    EXPECT_TRUE(second.isVisible()) << "number 2 is not bound to it";
}

TEST(DataObjectMapperTest, OnlyAChangedValueAnswersTrue)
{
    CDataObjectMapper mapper;
    mapper.AddMapping(19, "enabled", nullptr);
    EXPECT_FALSE(mapper.GetMappedValue(19).isValid()) << "no value yet";
    EXPECT_TRUE(mapper.SetMappedValue(19, false));
    EXPECT_FALSE(mapper.SetMappedValue(19, false));
    EXPECT_TRUE(mapper.SetMappedValue(19, true));
    EXPECT_TRUE(mapper.GetMappedValue(19).toBool());
    EXPECT_TRUE(mapper.SetMappedValue(13, true)) << "a number without binding keeps its value too";
    EXPECT_TRUE(mapper.GetMappedValue(13).toBool());
}

TEST(DataObjectMapperTest, RemovedAndDeletedObjectsAreNoMoreWritten)
{
    CDataObjectMapper mapper;
    QAction kept(QStringLiteral("kept"), nullptr);
    auto gone = std::make_unique<QAction>(QStringLiteral("gone"), nullptr);
    mapper.AddMapping(3, "enabled", &kept);
    mapper.AddMapping(3, "enabled", gone.get());
    mapper.RemoveMapping(&kept);
    gone.reset();

    EXPECT_TRUE(mapper.SetMappedValue(3, false));
    EXPECT_TRUE(kept.isEnabled());
}

}  // namespace data_object_mapper_test
