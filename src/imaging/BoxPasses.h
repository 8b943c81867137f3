#pragma once
// Three extended box passes along a line of positions, each position a group of independent
// lanes (the columns of a strip of the picture). The passes run pipelined: each
// keeps only the 2r + 3 positions of its input it still reads, so the working set stays in cache
// however long the line is. Every value goes through exactly the operations of a pass over whole
// arrays, in the same order, so the floats are the same.

#include <algorithm>
#include <vector>

namespace imaging {

// One box of radius r with end taps of weight alpha, normalised by norm.
struct ExtendedBox {
    int radius = 0;
    float alpha = 0;
    float norm = 1;
};

namespace detail {

// One output position of a box pass, and the running sums moved on by one position.
template <int Lanes>
inline void boxStep(const float* __restrict before, const float* __restrict after, const float* __restrict leaving,
                    float* __restrict out, float* __restrict sum, int lanes, float alpha, float norm)
{
    const int n = Lanes > 0 ? Lanes : lanes;
    for (int j = 0; j < n; ++j) {
        const float s = sum[j];
        out[j] = (s + alpha * (before[j] + after[j])) * norm;
        sum[j] = s + (after[j] - leaving[j]);
    }
}

} // namespace detail

// Lanes > 0 fixes the lane count at compile time; 0 takes it at run time.
template <int Lanes = 0>
class BoxPasses {
public:
    // Positions each ring holds: the 2r + 3 a pass reads, rounded up to a power of two.
    static int ringPositions(const ExtendedBox& box)
    {
        int size = 1;
        while (size < 2 * box.radius + 3)
            size *= 2;
        return size;
    }

    BoxPasses(const ExtendedBox& box, int lanes) : box_(box), lanes_(Lanes > 0 ? Lanes : lanes)
    {
        const int size = ringPositions(box);
        mask_ = size - 1;
        for (int stage = 0; stage < 3; ++stage) {
            rings_[stage].resize(static_cast<size_t>(size) * lanes_);
            sums_[stage].resize(lanes_);
        }
        out_.resize(lanes_);
    }

    // A narrower line (the last strip of columns) with the same rings; at most the lanes given
    // at construction.
    void useLanes(int lanes)
    {
        static_assert(Lanes == 0, "the lane count is fixed");
        lanes_ = std::min(lanes, static_cast<int>(out_.size()));
    }

    // load(i, float* lanes) fills input position i; store(i, const float* lanes) takes output
    // position i. Positions before 0 and from n on repeat the outermost one.
    template <class Load, class Store>
    void run(int n, Load&& load, Store&& store)
    {
        next_ = 0;
        advance(n, n + 3 * lag(), load, store);
    }

    // The passes in steps, for a line whose inputs arrive over time: step t loads input t (while
    // t < n), then pass k (1..3) gives position t - k * lag(), whose last input has just been
    // made. Runs the steps from where the last call ended up to `until` (at most n + 3 * lag());
    // a line starts at step 0 on construction and with every run.
    template <class Load, class Store>
    void advance(int n, int until, Load&& load, Store&& store)
    {
        for (; next_ < until; ++next_) {
            const int t = next_;
            if (t < n)
                load(t, slot(0, t));
            for (int pass = 0; pass < 3; ++pass) {
                const int i = t - (pass + 1) * lag();
                if (i < 0 || i >= n)
                    continue;
                float* out = pass < 2 ? slot(pass + 1, i) : out_.data();
                step(pass, i, n, out);
                if (pass == 2)
                    store(i, static_cast<const float*>(out));
            }
        }
    }

    // How many steps an input takes to reach the output.
    int lag() const { return box_.radius + 1; }

private:
    float* slot(int stage, int position) { return rings_[stage].data() + static_cast<size_t>(position & mask_) * lanes_; }

    // Output position i of a pass, reading ring `from` (0: the input).
    void step(int from, int i, int n, float* out)
    {
        const int r = box_.radius;
        auto clamped = [n](int k) { return k < 0 ? 0 : k >= n ? n - 1 : k; };
        float* sum = sums_[from].data();
        if (i == 0) {
            std::fill(sum, sum + lanes_, 0.0f);
            for (int k = -r; k <= r; ++k) {
                const float* in = slot(from, clamped(k));
                for (int j = 0; j < lanes_; ++j)
                    sum[j] += in[j];
            }
        }
        detail::boxStep<Lanes>(slot(from, clamped(i - r - 1)), slot(from, clamped(i + r + 1)),
                               slot(from, clamped(i - r)), out, sum, lanes_, box_.alpha, box_.norm);
    }

    ExtendedBox box_;
    int lanes_;
    int mask_ = 0;
    int next_ = 0;
    std::vector<float> rings_[3];
    std::vector<float> sums_[3];
    std::vector<float> out_;
};

} // namespace imaging
