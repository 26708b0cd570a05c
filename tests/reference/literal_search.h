#pragma once
// The m-of-k search done the obvious way: an ordered set of every m-combination of every
// line (numbers kept as read, out-of-range ones included), then every k-set of 1..N in
// lexicographic order tested subset by subset. Slow on purpose; it is the yardstick.

#include <chrono>
#include <functional>
#include <set>
#include <vector>

#include "draw_lines.h"
#include "records.h"

namespace literal {

using Combination = std::vector<Number>;

inline void forEachSubset(const std::vector<Number>& from, int size, const std::function<void(const Combination&)>& f) {
    Combination pick;
    std::function<void(std::size_t)> go = [&](std::size_t start) {
        if (static_cast<int>(pick.size()) == size) return f(pick);
        for (std::size_t i = start; i < from.size(); ++i) {
            pick.push_back(from[i]);
            go(i + 1);
            pick.pop_back();
        }
    };
    go(0);
}

inline std::set<Combination> appeared(const DrawLineList& lines, int m, bool positions) {
    std::set<Combination> keys;
    for (const auto& line : lines) {
        std::vector<Number> numbers;
        if (positions) {
            numbers = parseLineForPairs(line);
        } else {
            NumberSet s = parseLine(line);
            numbers.assign(s.begin(), s.end());
        }
        forEachSubset(numbers, m, [&](Combination c) {
            std::sort(c.begin(), c.end());
            keys.insert(c);
        });
    }
    return keys;
}

struct Outcome {
    CombinationList rows;
    bool finished = true;  // false when the deadline stopped it
};

// Find-all (or first-hit when firstOnly) over 1..n; gives up at the deadline.
inline Outcome search(const DrawLineList& lines, int n, int k, int m, bool positions, bool firstOnly,
                      double secondsAllowed = 1e300) {
    const auto keys = appeared(lines, m, positions);
    const auto start = std::chrono::steady_clock::now();
    Outcome out;
    std::vector<Number> all;
    for (Number x = 1; x <= n; ++x) all.push_back(x);
    std::size_t visited = 0;
    std::function<bool(std::size_t, Combination&)> candidates = [&](std::size_t from, Combination& c) -> bool {
        if (static_cast<int>(c.size()) == k) {
            if ((++visited & 0xFFFF) == 0 &&
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > secondsAllowed) {
                out.finished = false;
                return false;
            }
            bool passes = true;
            forEachSubset(c, m, [&](const Combination& s) {
                if (passes && keys.count(s)) passes = false;
            });
            if (passes) {
                out.rows.push_back(c);
                if (firstOnly) return false;
            }
            return true;
        }
        for (std::size_t i = from; i < all.size(); ++i) {
            c.push_back(all[i]);
            const bool go = candidates(i + 1, c);
            c.pop_back();
            if (!go) return false;
        }
        return true;
    };
    Combination c;
    candidates(0, c);
    return out;
}

}  // namespace literal
