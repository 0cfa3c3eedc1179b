#pragma once
#include <array>
#include <stdexcept>
#include <string>

namespace tav {

// One entry per sum number. Index 0 is never written; sums are numbered 1 to 200.
// Reaching outside 0..200 throws rather than writing into foreign memory.
template <class T>
class PerSumArray {
public:
    static constexpr int Last = 200;

    T& operator[](int i) { return values_.at(checked(i)); }
    const T& operator[](int i) const { return values_.at(checked(i)); }
    void clear() { values_.fill(T{}); }

private:
    static std::size_t checked(int i)
    {
        if (i < 0 || i > Last)
            throw std::out_of_range("sum number " + std::to_string(i) + " is outside 0 to 200");
        return static_cast<std::size_t>(i);
    }
    std::array<T, Last + 1> values_{};
};

} // namespace tav
