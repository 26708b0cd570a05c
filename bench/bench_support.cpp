/*
 * Counts heap use by replacing global new and delete with versions that put each block's size
 * before it, tracking live bytes and their highest level; measure resets that level around one
 * timed call. Sections register into one name-ordered map before main, which runs those whose name
 * contains its argument.
 */
#include "bench_support.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <new>

namespace {

std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};

void* allocate(std::size_t n) {
    // A size header in front of every block lets delete know what it frees.
    auto* p = static_cast<std::size_t*>(std::malloc(n + sizeof(std::max_align_t)));
    if (!p) throw std::bad_alloc();
    *p = n;
    std::size_t now = liveBytes += n;
    std::size_t peak = peakBytes.load();
    // A failed exchange reloads peak, so the loop ends once the stored peak reaches now, and
    // concurrent allocations never lower it.
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {}
    // Skipping a whole max_align_t keeps malloc's alignment.
    return reinterpret_cast<char*>(p) + sizeof(std::max_align_t);
}

void release(void* q) {
    if (!q) return;
    auto* p = reinterpret_cast<std::size_t*>(static_cast<char*>(q) - sizeof(std::max_align_t));
    liveBytes -= *p;
    std::free(p);
}

// Built on first use, so sections registering during other files' static initialisation never meet
// an unconstructed map.
std::map<std::string, void (*)()>& sections() {
    static std::map<std::string, void (*)()> all;
    return all;
}

}  // namespace

void* operator new(std::size_t n) { return allocate(n); }
void* operator new[](std::size_t n) { return allocate(n); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }

DrawLineList loadDraws(const std::string& fileName) {
    std::ifstream in(std::string(LOTTO_DATA_DIR) + "/" + fileName, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot open %s\n", fileName.c_str());
        std::exit(1);
    }
    DrawLineList draws;
    for (std::string line; std::getline(in, line);) {
        auto first = line.find(' ');
        auto second = first == std::string::npos ? first : line.find(' ', first + 1);
        // Lines with fewer than two spaces are dropped; "a b 1 2 3" keeps "1 2 3".
        if (second != std::string::npos) draws.push_back(line.substr(second + 1));
    }
    return draws;
}

DrawLineList lastDraws(const DrawLineList& draws, std::size_t n) {
    n = std::min(n, draws.size());
    return DrawLineList(draws.end() - static_cast<std::ptrdiff_t>(n), draws.end());
}

Measurement measure(const std::function<void()>& f) {
    const std::size_t base = liveBytes.load();
    // Setting the peak to the current level makes peakBytes - base the rise during f, never below
    // zero.
    peakBytes = base;
    const auto start = std::chrono::steady_clock::now();
    f();
    const auto end = std::chrono::steady_clock::now();
    return {std::chrono::duration<double>(end - start).count(), peakBytes.load() - base};
}

double megabytes(std::size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

BenchSection::BenchSection(const char* name, void (*run)()) { sections()[name] = run; }

// With an argument, only the sections whose name holds it run ("random", "exhaustive").
int main(int argc, char** argv) {
    const std::string only = argc > 1 ? argv[1] : "";
    for (const auto& [name, run] : sections()) {
        // An empty argument is found at 0 in every name, so all sections run.
        if (name.find(only) == std::string::npos) continue;
        std::printf("== %s ==\n", name.c_str());
        run();
        std::printf("\n");
    }
}
