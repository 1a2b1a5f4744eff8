#pragma once

#include <cstdint>
#include <random>

namespace sorvane::ui {

// Uniform random numbers for visual effects; injectable so that tests and the gallery repeat
// exactly. Not for anything that needs to be unpredictable.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Uniform in [low, high].
    virtual double uniform(double low, double high) = 0;
    // Uniform among the integers low…high, both included.
    virtual int uniformInt(int low, int high) = 0;
};

// A Mersenne Twister: seeded from the system's entropy, or from `seed` to repeat a sequence.
class StandardRandomSource : public RandomSource {
public:
    StandardRandomSource() : engine_(std::random_device{}()) {}
    explicit StandardRandomSource(uint64_t seed) : engine_(seed) {}

    double uniform(double low, double high) override {
        return std::uniform_real_distribution<double>(low, high)(engine_);
    }
    int uniformInt(int low, int high) override {
        return std::uniform_int_distribution<int>(low, high)(engine_);
    }

private:
    std::mt19937_64 engine_;
};

}  // namespace sorvane::ui
