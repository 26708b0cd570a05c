#pragma once
// The random searches done the plain way, to check the real ones against: the generator
// written out from its formula, the shuffle and the picks step by step, and every candidate
// tested by counting, line by line, how many of its numbers the line's number set holds.

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "draw_lines.h"
#include "records.h"

namespace reference {

struct Generator {
    std::uint32_t state = 1;
    int next() {
        state = state * 214013u + 2531011u;
        return static_cast<int>((state >> 16) & 0x7FFF);
    }
};

// The first k numbers of a fresh shuffle of 1..80, ascending.
inline std::vector<Number> shuffled(Generator& g, int k) {
    std::vector<Number> pool(80);
    std::iota(pool.begin(), pool.end(), 1);
    for (int i = 79; i >= 1; --i) std::swap(pool[i], pool[g.next() % (i + 1)]);
    pool.resize(k);
    std::sort(pool.begin(), pool.end());
    return pool;
}

// k distinct numbers picked one value at a time, repeats dropped, ascending.
inline std::vector<Number> picked(Generator& g, int k) {
    std::vector<Number> c;
    while (static_cast<int>(c.size()) < k) {
        const Number x = g.next() % 80 + 1;
        if (std::count(c.begin(), c.end(), x) == 0) c.push_back(x);
    }
    std::sort(c.begin(), c.end());
    return c;
}

inline std::vector<NumberSet> parsed(const DrawLineList& lines) {
    std::vector<NumberSet> draws;
    for (const auto& line : lines) draws.push_back(parseLine(line));
    return draws;
}

// The most numbers of the set that one draw holds.
inline int mostShared(const std::vector<NumberSet>& draws, const std::vector<Number>& set) {
    int most = 0;
    for (const auto& d : draws) {
        int n = 0;
        for (Number x : set) n += static_cast<int>(d.count(x));
        most = std::max(most, n);
    }
    return most;
}

// The searches, for inputs on which they succeed well within their bounds.
inline std::vector<Number> triple(Generator& g, const DrawLineList& lines) {
    const auto draws = parsed(lines);
    for (;;) {
        auto c = shuffled(g, 3);
        if (mostShared(draws, c) < 3) return c;
    }
}

inline CombinationList tenQuints(Generator& g, const DrawLineList& lines) {
    const auto draws = parsed(lines);
    CombinationList found;
    while (found.size() < 10) {
        auto c = shuffled(g, 5);
        if (mostShared(draws, c) < 5 && std::count(found.begin(), found.end(), c) == 0) found.push_back(c);
    }
    return found;
}

inline CombinationList fewCommon(Generator& g, const DrawLineList& lines, int setSize, int mostCommon) {
    const auto draws = parsed(lines);
    for (;;) {
        auto c = picked(g, setSize);
        if (mostShared(draws, c) <= mostCommon) return {c};
    }
}

// Random draws of 20 of 1..80 with the noise of real text: repeats, numbers out of range,
// junk pieces, CRs, and short lines.
inline DrawLineList noisyDraws(std::mt19937& rng, int count) {
    std::uniform_int_distribution<int> noise(0, 19), outside(0, 3);
    const Number outsiders[] = {0, 81, -7, 1000};
    std::vector<Number> pool(80);
    DrawLineList lines;
    for (int i = 0; i < count; ++i) {
        std::iota(pool.begin(), pool.end(), 1);
        std::shuffle(pool.begin(), pool.end(), rng);
        const int n = noise(rng) == 0 ? noise(rng) % 6 : 20;
        std::string line;
        for (int j = 0; j < n; ++j) {
            line += (j ? "," : "") + std::to_string(pool[j]);
            if (noise(rng) == 0) line += "," + std::to_string(pool[j]);
            if (noise(rng) == 0) line += "," + std::to_string(outsiders[outside(rng)]);
            if (noise(rng) == 0) line += ", x";
        }
        if (noise(rng) < 10) line += '\r';
        lines.push_back(line);
    }
    return lines;
}

// A line of every number of 1..80 but `missing`.
inline std::string allBut(int missing) {
    std::string line;
    for (int n = 1; n <= 80; ++n)
        if (n != missing) line += (line.empty() ? "" : ",") + std::to_string(n);
    return line;
}

}  // namespace reference
