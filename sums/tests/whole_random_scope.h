#pragma once
#include "sums/random.h"

namespace tav::test {

// Installs a random source for the life of a scope and puts the default back afterwards.
class RandomScope {
public:
    explicit RandomScope(RandomSource& source) { setRandomSource(&source); }
    ~RandomScope() { setRandomSource(nullptr); }
    RandomScope(const RandomScope&) = delete;
    RandomScope& operator=(const RandomScope&) = delete;
};

} // namespace tav::test
