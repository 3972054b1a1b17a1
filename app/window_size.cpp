/*
 * Chooses the client size to open with, shrinking the wanted size only when it does not fit.
 */
#include "app/window_size.h"

#include <algorithm>

#include "app/field_size.h"

namespace {

constexpr ClientSize PictureSize{FieldWidth, FieldHeight};

}  // namespace

ClientSize StartClientSize(ClientSize remembered, ClientSize usable) {
    // A zero or negative side discards the whole remembered size.
    const ClientSize wanted = remembered.width > 0 && remembered.height > 0 ? remembered : PictureSize;
    if (wanted.width <= usable.width && wanted.height <= usable.height) return wanted;
    // Whole multiples of 4×3 keep the picture's shape exactly.
    const int unit = std::min({usable.width / 4, usable.height / 3, PictureSize.width / 4});
    // A usable area of 1000×700 gives unit 233, so 932×699; one of 400×300 is raised to 512×384.
    return {std::max(MinClientWidth, unit * 4), std::max(MinClientHeight, unit * 3)};
}
