/*
 * Turns two frames' draw lists into the rectangles to redraw. Between matches the equal head and
 * tail, lets MatchMiddle pair up what lies between them, then hands the bounds of the unmatched
 * draws to Merge. Two flag vectors, with one flag per draw, carry the result between these steps.
 * A flag left false means changed, so a missed match costs extra drawing rather than a stale
 * picture.
 */
#include "engine/render/DirtyRegion.h"

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {

std::int64_t Area(const SDL_Rect& r) {
    return static_cast<std::int64_t>(r.w) * static_cast<std::int64_t>(r.h);
}

SDL_Rect Box(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect box;
    SDL_UnionRect(&a, &b, &box);
    return box;
}

// Two rectangles are worth drawing as one when their box wastes little.
bool WorthMerging(const SDL_Rect& a, const SDL_Rect& b) {
    if (SDL_HasIntersection(&a, &b)) {
        return true;
    }
    const SDL_Rect box = Box(a, b);
    // Two 10x10 squares side by side with a gap of 5 have a 25x10 box: 250 is within 200 * 5 / 4 =
    // 250, so they merge. With a gap of 6 the box is 260 and they stay apart.
    return Area(box) <= (Area(a) + Area(b)) * 5 / 4;
}

// Marks the draws of the two middles that a longest common subsequence leaves out.
void MatchMiddle(const std::vector<FrameDraw>& before, const std::vector<FrameDraw>& after, std::size_t start,
                 std::size_t beforeEnd, std::size_t afterEnd, std::vector<bool>& beforeMatched,
                 std::vector<bool>& afterMatched) {
    const std::size_t rows = beforeEnd - start;
    const std::size_t columns = afterEnd - start;
    if (rows == columns) {
        for (std::size_t i = 0; i < rows; ++i) {
            const bool same = before[start + i].SameAs(after[start + i]);
            beforeMatched[start + i] = same;
            afterMatched[start + i] = same;
        }
        return;
    }
    // Returning here leaves the flags of both middles false, so all their draws count as changed.
    if (rows * columns > DirtyRegion::kMaxMatchCells) {
        return;
    }
    // lengths[i][j]: the longest common run of before[start + i ..] and after[start + j ..].
    std::vector<std::uint16_t> lengths((rows + 1) * (columns + 1), 0);
    const auto at = [&](std::size_t i, std::size_t j) -> std::uint16_t& { return lengths[i * (columns + 1) + j]; };
    // Filled backwards because a cell reads its neighbours at i + 1 and j + 1; the extra row and
    // column stay 0. Sides of equal length returned above, so the shorter one has at most 255
    // draws here and the counts fit 16 bits.
    for (std::size_t i = rows; i-- > 0;) {
        for (std::size_t j = columns; j-- > 0;) {
            at(i, j) = before[start + i].SameAs(after[start + j])
                           ? static_cast<std::uint16_t>(at(i + 1, j + 1) + 1)
                           : std::max(at(i + 1, j), at(i, j + 1));
        }
    }
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < rows && j < columns) {
        if (before[start + i].SameAs(after[start + j]) && at(i, j) == at(i + 1, j + 1) + 1) {
            beforeMatched[start + i++] = true;
            afterMatched[start + j++] = true;
        } else if (at(i + 1, j) >= at(i, j + 1)) {
            ++i;
        } else {
            ++j;
        }
    }
}

} // namespace

std::vector<SDL_Rect> DirtyRegion::Between(const std::vector<FrameDraw>& before, const std::vector<FrameDraw>& after) {
    std::vector<bool> beforeMatched(before.size(), false);
    std::vector<bool> afterMatched(after.size(), false);
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head].SameAs(after[head])) {
        beforeMatched[head] = afterMatched[head] = true;
        ++head;
    }
    std::size_t beforeEnd = before.size();
    std::size_t afterEnd = after.size();
    // Stopping at head keeps a draw from being matched twice: with A, A before and A after, the
    // head takes the only new A and the second old one stays unmatched.
    while (beforeEnd > head && afterEnd > head && before[beforeEnd - 1].SameAs(after[afterEnd - 1])) {
        beforeMatched[--beforeEnd] = true;
        afterMatched[--afterEnd] = true;
    }
    MatchMiddle(before, after, head, beforeEnd, afterEnd, beforeMatched, afterMatched);

    std::vector<SDL_Rect> changed;
    const auto collect = [&](const std::vector<FrameDraw>& draws, const std::vector<bool>& matched) {
        for (std::size_t k = 0; k < draws.size(); ++k) {
            if (!matched[k]) {
                changed.push_back(draws[k].bounds);
            }
        }
    };
    // Both sides are needed: a moved draw must be erased at its old bounds and drawn at its new
    // ones.
    collect(before, beforeMatched);
    collect(after, afterMatched);
    return Merge(std::move(changed));
}

std::vector<SDL_Rect> DirtyRegion::Merge(std::vector<SDL_Rect> rectangles) {
    std::erase_if(rectangles, [](const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; });
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t a = 0; a < rectangles.size() && !merged; ++a) {
            for (std::size_t b = a + 1; b < rectangles.size(); ++b) {
                if (WorthMerging(rectangles[a], rectangles[b])) {
                    rectangles[a] = Box(rectangles[a], rectangles[b]);
                    rectangles.erase(rectangles.begin() + static_cast<std::ptrdiff_t>(b));
                    // A grown box may now overlap a rectangle already passed over, so the search
                    // starts again. Each merge removes one rectangle, which bounds the number of
                    // rounds.
                    merged = true;
                    break;
                }
            }
        }
    }
    if (rectangles.size() > kMaxRectangles) {
        SDL_Rect box = rectangles.front();
        for (const SDL_Rect& r : rectangles) {
            box = Box(box, r);
        }
        rectangles.assign(1, box);
    }
    return rectangles;
}

} // namespace engine
