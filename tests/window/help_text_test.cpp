// The help text: its line breaks and layout, and the figures of its table of set kinds.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "texts.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    EXPECT_EQ(start, text.size()) << "text after the last CR LF";
    return lines;
}

TEST(HelpText, BreaksEveryLineWithCrLf) {
    const std::string text = kHelpText;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << "bare LF at " << i;
        }
        if (text[i] == '\r') {
            EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "bare CR at " << i;
        }
    }
}

// Body lines are indented by one to seven spaces, headings centred by more; the text after
// the indentation fits the pane's width in its 30-pixel font.
TEST(HelpText, StartsEmptyAndIndentsEveryLine) {
    std::vector<std::string> lines = Lines(kHelpText);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "");
    for (const std::string& line : lines) {
        if (line.empty()) continue;
        SCOPED_TRACE(line);
        const std::size_t indent = line.find_first_not_of(' ');
        ASSERT_NE(indent, std::string::npos);
        EXPECT_GE(indent, 1u);
        EXPECT_LE(line.size() - indent, 98u);
    }
}

// Each kind of set has an entry of two lines: how often it is drawn on average, and after how
// many draws without it the set is worth playing.
TEST(HelpText, GivesTheFiguresOfEveryKindOfSet) {
    struct Entry { int m, k, onceIn, playAfter; };
    const Entry entries[] = {
        {2, 2, 16, 100},  {2, 3, 7, 50},     {3, 4, 23, 250},   {4, 4, 326, 3500},
        {3, 5, 11, 100},  {4, 5, 80, 1000},  {4, 6, 35, 400},   {5, 6, 323, 4000},
        {5, 7, 115, 1200}, {5, 8, 54, 700},  {6, 8, 422, 5000}, {7, 10, 621, 7000},
    };
    std::vector<std::string> lines = Lines(kHelpText);
    for (const Entry& e : entries) {
        const std::string head = "   Trafienie " + std::to_string(e.m) + " liczb z " + std::to_string(e.k) +
                                 " skreślonych wypada średnio co " + std::to_string(e.onceIn) + " losowa";
        SCOPED_TRACE(head);
        std::size_t i = 0;
        while (i < lines.size() && lines[i].compare(0, head.size(), head) != 0) ++i;
        ASSERT_LT(i + 1, lines.size());
        EXPECT_NE(lines[i].find(", najlepiej wyszukiwać i puszczać"), std::string::npos);
        EXPECT_EQ(lines[i + 1].substr(0, lines[i + 1].find('.') + 1),
                  "   zestawy które nie wypadły więcej jak " + std::to_string(e.playAfter) + " losowań.");
    }
}

TEST(HelpText, NamesTheThreeHistoryFiles) {
    const std::string text = kHelpText;
    for (const char* name : {"Multi Multi wyniki losowań.txt", "Lotto wyniki losowań.txt",
                             "Mini Lotto wyniki losowań.txt"}) {
        EXPECT_NE(text.find(name), std::string::npos) << name;
    }
}

}  // namespace
