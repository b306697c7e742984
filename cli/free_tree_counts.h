// How many trees there are on n vertices up to isomorphism, n = 0..20: the
// number of classes a count reports, known before the count ends so that
// the progress line can say how far it is.
#pragma once

#include <array>
#include <cstdint>

inline constexpr std::array<std::int64_t, 21> kFreeTreeCounts = {
    1,   1,   1,    1,    2,    3,     6,     11,     23,     47,    106,
    235, 551, 1301, 3159, 7741, 19320, 48629, 123867, 317955, 823065};
