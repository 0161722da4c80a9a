// The log and the report lines keep only their latest entries: a run of any
// length holds as many as a short one, the newest are there, and a reader's
// mark on the report still finds the lines written after it.

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Report.h"

namespace {

TEST(LogRingTest, TheLogKeepsItsLatestEntriesHoweverLongTheRun) {
    engine::Log log;
    for (int i = 0; i < 10 * static_cast<int>(engine::Log::kKeep); ++i)
        log.write(engine::LogLevel::Info, "entry " + std::to_string(i));
    EXPECT_EQ(log.entries().size(), engine::Log::kKeep);
    EXPECT_EQ(log.written(), 10 * engine::Log::kKeep);
    EXPECT_EQ(log.entries().back().text, "entry " + std::to_string(10 * engine::Log::kKeep - 1));
    EXPECT_EQ(log.entries().front().text, "entry " + std::to_string(9 * engine::Log::kKeep));
    EXPECT_FALSE(log.has("entry 0"));
    // A smaller ring drops the oldest at once.
    log.set_keep(3);
    EXPECT_EQ(log.entries().size(), 3u);
    EXPECT_EQ(log.entries().front().text, "entry " + std::to_string(10 * engine::Log::kKeep - 3));
}

TEST(LogRingTest, ReportLinesAreKeptInARingAndAMarkFindsWhatCameAfterIt) {
    engine::Report report;
    report.set_keep(4);
    for (int i = 0; i < 3; ++i) report.line("line " + std::to_string(i));
    const std::size_t mark = report.written();
    EXPECT_EQ(report.lines_since(mark), report.lines().end());
    for (int i = 3; i < 6; ++i) report.line("line " + std::to_string(i));
    // Six written, four kept: the mark at 3 starts at "line 3".
    EXPECT_EQ(report.lines().size(), 4u);
    EXPECT_EQ(report.written(), 6u);
    auto it = report.lines_since(mark);
    ASSERT_NE(it, report.lines().end());
    EXPECT_EQ(*it, "line 3");
    EXPECT_EQ(report.lines().end() - it, 3);
    // A mark older than what is kept reads from the oldest kept line.
    EXPECT_EQ(*report.lines_since(0), "line 2");
    for (int i = 6; i < 100000; ++i) report.line("line " + std::to_string(i));
    EXPECT_EQ(report.lines().size(), 4u);
    EXPECT_EQ(report.lines().back(), "line 99999");
    EXPECT_FALSE(report.contains("line 5"));
}

} // namespace
