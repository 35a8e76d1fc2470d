/*
 * Pins down a growable array whose storage and used length are separate: the size of `buffer` is
 * the capacity, while `size` counts the items in use. The tests read both directly, to tell when
 * storage grows, is kept or is dropped, and that slots no longer used go back to the default
 * value. Small helpers build a list by repeated Add and copy its used items out for comparison.
 */
#include "game/Common/Utilities/BetterList.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Quillon;

namespace {
// Iteration stops at the used length, so the copy leaves out the spare slots and a comparison also
// checks the count.
std::vector<int> Items(const BetterList<int>& list) {
    return std::vector<int>(list.begin(), list.end());
}

BetterList<int> ListOf(std::initializer_list<int> items) {
    BetterList<int> list;
    for (int item : items) {
        list.Add(item);
    }
    return list;
}
} // namespace

TEST(BetterList, GrowsTo32SlotsAndDoublesOnThe33rdAdd) {
    BetterList<int> list;
    EXPECT_TRUE(list.buffer.empty());
    for (int i = 0; i < 32; ++i) {
        list.Add(i);
    }
    EXPECT_EQ(list.buffer.size(), 32u);
    // The 32nd item still fitted; this one finds the buffer full and doubles it from 32 to 64.
    list.Add(32);
    EXPECT_EQ(list.buffer.size(), 64u);
    EXPECT_EQ(list.size, 33);
    EXPECT_EQ(list[0], 0);
    EXPECT_EQ(list[32], 32);
}

TEST(BetterList, InsertShiftsTheTailAndAnyOtherIndexAppends) {
    struct Case {
        int index;
        std::vector<int> expected;
    };
    // Index 3 equals the size, so there is no tail to shift. Both -1 and 7 lie outside the list
    // and append instead of throwing.
    for (const auto& [index, expected] : {Case{0, {9, 1, 2, 3}}, Case{2, {1, 2, 9, 3}}, Case{3, {1, 2, 3, 9}},
                                          Case{-1, {1, 2, 3, 9}}, Case{7, {1, 2, 3, 9}}}) {
        BetterList<int> list = ListOf({1, 2, 3});
        list.Insert(index, 9);
        EXPECT_EQ(Items(list), expected) << "index " << index;
    }
    BetterList<int> empty;
    empty.Insert(0, 5);
    EXPECT_EQ(Items(empty), std::vector<int>{5});
}

TEST(BetterList, RemovingShiftsTheTailDownAndClearsTheFreedSlot) {
    BetterList<std::string> list;
    for (const char* item : {"a", "b", "a", "c"}) {
        list.Add(item);
    }
    EXPECT_TRUE(list.Remove("a"));
    EXPECT_EQ(list.size, 3);
    EXPECT_EQ(list[0], "b");
    EXPECT_EQ(list[1], "a");
    // Read through the buffer because index 3 is now past the used length and the indexer would
    // throw.
    EXPECT_EQ(list.buffer[3], "");
    EXPECT_FALSE(list.Remove("z"));
    // Indexes outside the list are ignored, so the size stays 3.
    list.RemoveAt(5);
    list.RemoveAt(-1);
    EXPECT_EQ(list.size, 3);
    list.RemoveAt(0);
    EXPECT_EQ(list[0], "a");
    EXPECT_EQ(list.IndexOf("c"), 1);
    EXPECT_EQ(list.IndexOf("b"), -1);
    EXPECT_TRUE(list.Contains("c"));
}

TEST(BetterList, PopGivesTheLastItemOrTheDefaultWhenEmpty) {
    BetterList<std::string> list;
    list.Add("x");
    list.Add("y");
    EXPECT_EQ(list.Pop(), "y");
    EXPECT_EQ(list.buffer[1], "");
    EXPECT_EQ(list.Pop(), "x");
    EXPECT_EQ(list.Pop(), "");
    EXPECT_EQ(list.size, 0);
}

TEST(BetterList, ClearKeepsTheBufferReleaseDropsItTrimFitsIt) {
    BetterList<int> list = ListOf({1, 2, 3});
    list.Clear();
    EXPECT_EQ(list.size, 0);
    EXPECT_EQ(list.buffer.size(), 32u);
    list.Trim();
    EXPECT_TRUE(list.buffer.empty());
    list = ListOf({4, 5});
    // The list comes from ListOf with 32 slots, and ToArray is the one call before the size check,
    // so it is ToArray that cuts the buffer to 2.
    EXPECT_EQ(list.ToArray(), (std::vector<int>{4, 5}));
    EXPECT_EQ(list.buffer.size(), 2u);
    list.Add(6); // a full trimmed buffer doubles, to at least 32
    EXPECT_EQ(list.buffer.size(), 32u);
    list.Release();
    EXPECT_EQ(list.size, 0);
    EXPECT_TRUE(list.buffer.empty());
}

TEST(BetterList, SortOrdersByTheCompareFunctionAndKeepsEqualItemsInOrder) {
    auto ascending = [](int a, int b) { return a - b; };
    for (const std::vector<int>& input :
         {std::vector<int>{}, {1}, {2, 1}, {5, 4, 3, 2, 1}, {1, 2, 3, 5, 4}, {3, 1, 2, 3, 1, 0, 9, 7}}) {
        BetterList<int> list;
        for (int item : input) {
            list.Add(item);
        }
        list.Sort(ascending);
        std::vector<int> expected = input;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Items(list), expected);
    }
    BetterList<std::string> words;
    // The compare function sees lengths alone, so the five two-letter words are equal and must
    // keep their order while "d" moves to the front.
    for (const char* word : {"bb", "a1", "cc", "a2", "d", "a3"}) {
        words.Add(word);
    }
    words.Sort([](const std::string& x, const std::string& y) {
        return static_cast<int>(x.size()) - static_cast<int>(y.size());
    });
    EXPECT_EQ(std::vector<std::string>(words.begin(), words.end()),
              (std::vector<std::string>{"d", "bb", "a1", "cc", "a2", "a3"}));
}

TEST(BetterList, TheIndexerReachesOnlyUsedSlots) {
    BetterList<int> list = ListOf({1});
    // Slot 1 exists in the 32-slot buffer, so the bound checked must be the used length, 1.
    EXPECT_THROW(list[1], std::out_of_range);
    EXPECT_THROW(list[-1], std::out_of_range);
}
