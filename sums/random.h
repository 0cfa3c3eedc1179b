#pragma once
#include <deque>
#include <random>
#include <variant>

namespace tav {

// Where every random number of the program comes from. One process-wide source,
// replaceable by tests: a seeded engine reproduces a run, a scripted source replays
// exact values to reproduce a worked example.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double rnd() = 0;                 // uniform in [0, 1)
    virtual int inRange(int lo, int hi) = 0;  // uniform whole number, both ends included
};

class EngineRandom : public RandomSource {
public:
    explicit EngineRandom(std::uint64_t seed) : engine_(seed) {}
    double rnd() override;
    int inRange(int lo, int hi) override;
private:
    std::mt19937_64 engine_;
};

// Replays queued values in order; each value must be asked for by the matching call
// (a double for rnd, a whole number for inRange). Running dry or a mismatch throws.
class ScriptedRandom : public RandomSource {
public:
    ScriptedRandom& rnd(double v) { queue_.emplace_back(v); return *this; }
    ScriptedRandom& range(int v) { queue_.emplace_back(v); return *this; }
    double rnd() override;
    int inRange(int lo, int hi) override;
    bool empty() const { return queue_.empty(); }
    std::size_t left() const { return queue_.size(); }
private:
    std::deque<std::variant<double, int>> queue_;
};

// The current source; by default an engine seeded from the system's entropy.
RandomSource& rng();
// Installs a source (not owned); nullptr goes back to the default.
void setRandomSource(RandomSource* source);
// Reseeds the default engine (tests).
void seedRandom(std::uint64_t seed);

// The framework's Rnd and Random.InRange, as the generators call them.
inline double Rnd() { return rng().rnd(); }
inline int InRange(int lo, int hi) { return rng().inRange(lo, hi); }

} // namespace tav
