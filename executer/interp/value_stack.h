// The storage of the frames of module calls: items in chunks that never
// move, so that a parameter can point at its caller's variable. Frames are
// taken and given back in stack order.
#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace executer {

template <class T> class ChunkStack {
public:
    static constexpr std::size_t kChunk = 16384;

    // Where the stack stood before a push, to go back there at its pop.
    struct Mark {
        std::size_t chunk = 0;
        std::size_t used = 0;
    };

    // n consecutive items, each as T() makes it.
    T* push(std::size_t n, Mark& before) {
        before = {chunk_, used_};
        if (chunks_.empty() || used_ + n > chunks_[chunk_].second) {
            const std::size_t next = chunks_.empty() ? 0 : chunk_ + 1;
            const std::size_t size = std::max(kChunk, n);
            if (next == chunks_.size())
                chunks_.emplace_back(std::make_unique<T[]>(size), size);
            else if (chunks_[next].second < n) // nothing lives there: make it larger
                chunks_[next] = {std::make_unique<T[]>(size), size};
            chunk_ = next;
            used_ = 0;
        }
        T* p = chunks_[chunk_].first.get() + used_;
        used_ += n;
        return p;
    }
    // Gives back the items of the last push (each is reset to T()).
    void pop(T* p, std::size_t n, const Mark& before) {
        for (std::size_t i = 0; i < n; ++i) p[i] = T();
        chunk_ = before.chunk;
        used_ = before.used;
    }

private:
    std::vector<std::pair<std::unique_ptr<T[]>, std::size_t>> chunks_;
    std::size_t chunk_ = 0;
    std::size_t used_ = 0;
};

} // namespace executer
