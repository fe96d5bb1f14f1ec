#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

// Inside the stand-in only: the numbers a generated report is drawn from.
namespace lbx::sim {

// The same device, channel and seed always give the same numbers, so a
// report can be made again byte for byte.
class CSeededDraw
{
public:
    CSeededDraw(const std::string& device, int channelNo, std::uint64_t seed) : m_engine(Mix(device, channelNo, seed))
    {
    }

    int Below(int bound) { return static_cast<int>(m_engine() % static_cast<std::uint64_t>(bound > 0 ? bound : 1)); }
    bool Share(int percent) { return Below(100) < percent; }
    // A fraction in [low, high), in thousandths.
    float Between(float low, float high) { return low + (high - low) * static_cast<float>(Below(1000)) / 1000.0F; }
    template <class T, std::size_t N>
    const T& Of(const T (&choices)[N])
    {
        return choices[Below(static_cast<int>(N))];
    }

private:
    static std::uint64_t Mix(const std::string& device, int channelNo, std::uint64_t seed)
    {
        std::uint64_t hash = 14695981039346656037ull;
        for (const char c : device) {
            hash ^= static_cast<std::uint8_t>(c);
            hash *= 1099511628211ull;
        }
        return hash ^ (seed * 0x9E3779B97F4A7C15ull) ^ static_cast<std::uint64_t>(channelNo);
    }

    std::mt19937_64 m_engine;
};

}  // namespace lbx::sim
