#include "engine/CFiles.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace corvane;

TEST(CFilesTest, IsOneBasedAndClosesGapsOnRemove)
{
    CFiles records;
    for (int row = 1; row <= 3; ++row)
        EXPECT_TRUE(records.Add(CFile{QString::number(row), {}, row, {}}));
    EXPECT_EQ(records.Count(), 3);
    EXPECT_EQ(records.Item(1).RowLocation, 1);

    EXPECT_TRUE(records.Remove(2));
    EXPECT_EQ(records.Count(), 2);
    EXPECT_EQ(records.Item(2).RowLocation, 3);

    EXPECT_FALSE(records.Remove(0));
    EXPECT_FALSE(records.Remove(3));
    for (const qint32 outside : {0, 3}) {
        EXPECT_FALSE(records.record(outside).ok());
        EXPECT_EQ(records.record(outside).error(),
                  QString("There is no record %1: the list holds 2.").arg(outside));
        EXPECT_THROW(records.Item(outside), std::out_of_range);
    }
    EXPECT_EQ(records.record(2).value()->RowLocation, 3);
}
