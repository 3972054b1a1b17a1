/*
 * Looks a state block up byte by byte among recent ones, newest first, and numbers it afresh when
 * none matches.
 */
#include "platform/d3d8/state_ids.h"

#include <cstring>

namespace d3d8 {

uint64_t StateIds::IdOf(const StateBlock& block) {
    for (auto it = known.rbegin(); it != known.rend(); ++it)
        if (std::memcmp(&it->block, &block, sizeof block) == 0) return it->id;
    if (known.size() == Limit) known.erase(known.begin());
    known.push_back({block, ++last});
    return last;
}

}  // namespace d3d8
