#pragma once
// The small value records the searches speak in: keys of the appeared combinations and the
// single-set results. Records of one arity differ only in name and in whether their
// constructor sorts its numbers (the sorting ones make a key independent of line order).

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "draw_lines.h"

// Rows of the find-all and random searches: each row ascending, rows in the order produced.
using CombinationList = std::vector<std::vector<Number>>;

namespace records_detail {
template <std::size_t K>
std::array<Number, K> ascending(std::array<Number, K> v) {
    std::sort(v.begin(), v.end());
    return v;
}
}  // namespace records_detail

// One macro per arity keeps the fifteen key types identical but for name and sorting.
#define LOTTO_KEY_COMMON(Type, K, ...)                                   \
    static constexpr int size = K;                                       \
    std::array<Number, K> numbers() const { return {__VA_ARGS__}; }      \
    bool operator<(const Type& o) const { return numbers() < o.numbers(); }

// Pair2 keeps argument order and doubles as a result record.
#define LOTTO_KEY2(Type, sorted)                                                   \
    struct Type {                                                                  \
        Number first, second;                                                      \
        Type(Number a, Number b)                                                   \
            : first(sorted && b < a ? b : a), second(sorted && b < a ? a : b) {}   \
        LOTTO_KEY_COMMON(Type, 2, first, second)                                   \
    };

#define LOTTO_KEY3(Type, sorted)                                          \
    struct Type {                                                         \
        Number first, second, third;                                      \
        Type(Number a, Number b, Number c) {                              \
            std::array<Number, 3> v{a, b, c};                             \
            if (sorted) v = records_detail::ascending(v);                 \
            first = v[0], second = v[1], third = v[2];                    \
        }                                                                 \
        LOTTO_KEY_COMMON(Type, 3, first, second, third)                   \
    };

#define LOTTO_KEY4(Type)                                                           \
    struct Type {                                                                  \
        Number first, second, third, fourth;                                       \
        Type(Number a, Number b, Number c, Number d) {                             \
            auto v = records_detail::ascending(std::array<Number, 4>{a, b, c, d}); \
            first = v[0], second = v[1], third = v[2], fourth = v[3];              \
        }                                                                          \
        LOTTO_KEY_COMMON(Type, 4, first, second, third, fourth)                    \
    };

#define LOTTO_KEY5(Type)                                                              \
    struct Type {                                                                     \
        Number first, second, third, fourth, fifth;                                   \
        Type(Number a, Number b, Number c, Number d, Number e) {                      \
            auto v = records_detail::ascending(std::array<Number, 5>{a, b, c, d, e}); \
            first = v[0], second = v[1], third = v[2], fourth = v[3], fifth = v[4];   \
        }                                                                             \
        LOTTO_KEY_COMMON(Type, 5, first, second, third, fourth, fifth)                \
    };

LOTTO_KEY2(Pair, true)
LOTTO_KEY2(Pairg, true)
LOTTO_KEY2(Pair2, false)
LOTTO_KEY3(Triple, true)
LOTTO_KEY3(Triplea, true)
LOTTO_KEY3(Tripleb, true)
LOTTO_KEY3(Tripleg, true)
LOTTO_KEY3(TripleE, false)
LOTTO_KEY4(Quad)
LOTTO_KEY4(Quadb)
LOTTO_KEY4(Fourb)
LOTTO_KEY5(Five)
LOTTO_KEY5(Five7)
LOTTO_KEY5(Fiveb)
LOTTO_KEY5(Quint)

#undef LOTTO_KEY_COMMON
#undef LOTTO_KEY2
#undef LOTTO_KEY3
#undef LOTTO_KEY4
#undef LOTTO_KEY5

// Single-set results, numbers in argument order; the default (all zero) means none found.
struct TripleC {
    Number first = 0, second = 0, third = 0;
    TripleC() = default;
    TripleC(Number a, Number b, Number c) : first(a), second(b), third(c) {}
};
struct TripleD {
    Number first = 0, second = 0, third = 0;
    TripleD() = default;
    TripleD(Number a, Number b, Number c) : first(a), second(b), third(c) {}
};
struct QuadrupleD {
    Number first = 0, second = 0, third = 0, fourth = 0;
    QuadrupleD() = default;
    QuadrupleD(Number a, Number b, Number c, Number d) : first(a), second(b), third(c), fourth(d) {}
};
struct QuintupleD {
    Number first = 0, second = 0, third = 0, fourth = 0, fifth = 0;
    QuintupleD() = default;
    QuintupleD(Number a, Number b, Number c, Number d, Number e)
        : first(a), second(b), third(c), fourth(d), fifth(e) {}
};

// The numbers of any key in field order, by which the appeared sets index it. Besides the
// records, a plain Number, a pair of Numbers and a list of three Numbers serve as keys.
template <class Key>
auto keyNumbers(const Key& key) -> decltype(key.numbers()) { return key.numbers(); }
inline std::array<Number, 1> keyNumbers(Number n) { return {n}; }
inline std::array<Number, 2> keyNumbers(const std::pair<Number, Number>& p) { return {p.first, p.second}; }
inline std::array<Number, 3> keyNumbers(const std::array<Number, 3>& t) { return t; }
