// The scroll list's growable list: growth, ordered inserts and removals, and
// a cleared list that keeps its array.

#include <gtest/gtest.h>

#include "ui/scroll/SmallList.h"

namespace {

using OlvexUI::SmallList;

TEST(SmallList, GrowsFromSixtyFourAndDoubles) {
    SmallList<int> list;
    EXPECT_TRUE(list.data.empty());
    list.Add(7);
    EXPECT_EQ(list.data.size(), 64u);
    for (int i = 1; i < 65; ++i) list.Add(i);
    EXPECT_EQ(list.Count, 65);
    EXPECT_EQ(list.data.size(), 128u);
    EXPECT_EQ(list[0], 7);
    EXPECT_EQ(list[64], 64);
    // Cleared, it keeps its array and refills without growing.
    const int* before = list.data.data();
    list.Clear();
    EXPECT_EQ(list.Count, 0);
    for (int i = 0; i < 100; ++i) list.Add(i);
    EXPECT_EQ(list.data.data(), before);
    EXPECT_EQ(list[5], 5);  // the indexer reaches the array beyond Count too
    list.Clear();
    EXPECT_EQ(list[5], 5);
}

TEST(SmallList, InsertsAndRemovalsKeepTheOrder) {
    SmallList<int> list;
    EXPECT_EQ(list.RemoveAt(0), 0);  // no array yet
    EXPECT_EQ(list.RemoveEnd(), 0);
    EXPECT_EQ(list.First(), 0);
    EXPECT_EQ(list.Last(), 0);
    for (int v : {10, 20, 30}) list.Add(v);
    list.AddStart(5);
    list.Insert(15, 2);
    // 5 10 15 20 30
    EXPECT_EQ(list.First(), 5);
    EXPECT_EQ(list.Last(), 30);
    EXPECT_EQ(list[2], 15);
    EXPECT_TRUE(list.Contains(20));
    EXPECT_EQ(list.Remove(20), 20);
    EXPECT_FALSE(list.Contains(20));
    EXPECT_EQ(list.Remove(99), 0);
    EXPECT_EQ(list.RemoveStart(), 5);
    EXPECT_EQ(list.RemoveEnd(), 30);
    ASSERT_EQ(list.Count, 2);
    EXPECT_EQ(list[0], 10);
    EXPECT_EQ(list[1], 15);
    EXPECT_EQ(list[2], 0);  // freed slots are cleared
    EXPECT_EQ(list[3], 0);
    // An element of the list itself can be added while the array grows.
    SmallList<int> full;
    for (int i = 0; i < 64; ++i) full.Add(i);
    full.Add(full[3]);
    EXPECT_EQ(full[64], 3);
}

} // namespace
