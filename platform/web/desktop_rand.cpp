// rand() and srand() as the desktop's C library has them (an additive feedback generator over 31
// words, seeded through the Park-Miller generator), in place of the browser C library's own: a seed
// then gives the page the same stars, planets and sparks as the desktop game and the harness.
#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr int Degree = 31;
constexpr int Separation = 3;

struct Feedback {
    std::array<int32_t, Degree> state{};
    int front = Separation, rear = 0;

    int32_t Next() {
        const uint32_t value = static_cast<uint32_t>(state[front]) + static_cast<uint32_t>(state[rear]);
        state[front] = static_cast<int32_t>(value);
        front = (front + 1) % Degree;
        rear = (rear + 1) % Degree;
        return static_cast<int32_t>(value >> 1);
    }

    void Seed(unsigned seed) {
        if (seed == 0) seed = 1;
        state[0] = static_cast<int32_t>(seed);
        int32_t word = static_cast<int32_t>(seed);
        for (int i = 1; i < Degree; ++i) {
            // 16807 * word % (2^31 - 1), without overflowing 31 bits.
            const int64_t hi = word / 127773, lo = word % 127773;
            word = static_cast<int32_t>(16807 * lo - 2836 * hi);
            if (word < 0) word += 2147483647;
            state[static_cast<size_t>(i)] = static_cast<int32_t>(word);
        }
        front = Separation;
        rear = 0;
        for (int i = 0; i < 10 * Degree; ++i) Next();
    }
};

Feedback& Generator() {
    static Feedback generator = [] {
        Feedback seeded;
        seeded.Seed(1);
        return seeded;
    }();
    return generator;
}

}  // namespace

extern "C" void srand(unsigned seed) { Generator().Seed(seed); }
extern "C" int rand() { return Generator().Next(); }
