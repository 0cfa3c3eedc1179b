/*
 * Implements the two random sources and the process-wide choice between them. EngineRandom draws
 * from a 64-bit Mersenne Twister through the standard uniform distributions. ScriptedRandom pops
 * queued values front first and throws std::logic_error when the queue is empty or its front holds
 * the other type. rng() returns the installed source if there is one, else a default engine built
 * on first use, which seedRandom overwrites in place.
 */
#include "random.h"
#include <stdexcept>
#include <string>

namespace tav {

double EngineRandom::rnd()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}

int EngineRandom::inRange(int lo, int hi)
{
    return std::uniform_int_distribution<int>(lo, hi)(engine_);
}

double ScriptedRandom::rnd()
{
    if (queue_.empty() || !std::holds_alternative<double>(queue_.front()))
        throw std::logic_error("scripted random: Rnd asked, no double queued");
    const double v = std::get<double>(queue_.front());
    queue_.pop_front();
    return v;
}

int ScriptedRandom::inRange(int lo, int hi)
{
    if (queue_.empty() || !std::holds_alternative<int>(queue_.front()))
        throw std::logic_error("scripted random: InRange asked, no whole number queued");
    const int v = std::get<int>(queue_.front());
    queue_.pop_front();
    // The value is popped before the range check, so a rejected value is still used up.
    if (v < lo || v > hi)
        throw std::logic_error("scripted random: " + std::to_string(v) + " outside "
                               + std::to_string(lo) + ".." + std::to_string(hi));
    return v;
}

namespace {
EngineRandom& defaultEngine()
{
    static EngineRandom engine{std::random_device{}()};
    return engine;
}
RandomSource* current = nullptr;
} // namespace

RandomSource& rng() { return current ? *current : defaultEngine(); }
void setRandomSource(RandomSource* source) { current = source; }
void seedRandom(std::uint64_t seed) { defaultEngine() = EngineRandom{seed}; }

} // namespace tav
