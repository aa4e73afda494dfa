#include "randomgenerator.h"

#include <bit>
#include <random>

namespace zv {

namespace {

constexpr std::uint64_t Increment = 0x9E3779B97F4A7C15ull;
constexpr std::uint64_t SeedKey = 0xD1B54A32D192ED03ull;

// The splitmix64 finaliser: a bijection on 64 bits that spreads every input bit over all of them.
constexpr std::uint64_t mix(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

RandomGenerator::RandomGenerator()
{
    std::random_device device;
    m_state = (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

RandomGenerator::RandomGenerator(std::uint64_t state) : m_state(state)
{
}

void RandomGenerator::randomize(double seed)
{
    // The state goes through a bijection keyed by the seed: the same seed twice moves it on
    // rather than back to where it was.
    m_state = mix(m_state ^ mix(std::bit_cast<std::uint64_t>(seed) ^ SeedKey));
}

double RandomGenerator::rnd()
{
    m_state += Increment;
    return unitFromBits(mix(m_state));
}

} // namespace zv
