#pragma once

#include <array>
#include <memory>

namespace zereziv {

// The board store of the 12 cells and, each, one cell's slot record: its position and ball level, -1 for
// not read yet (and, as a level, for an empty cell). Every change is stored at once.
class Qam_BallItemData {
public:
    static constexpr int Slots = 12;
    static constexpr const char* Qam_BallPos = "Qam_BallPos";
    static constexpr const char* Qam_BallLv = "Qam_BallLv";

    int pos = -1;
    int lv = -1;

    // The slot record of a cell, read from the store while not read yet. A position outside the board
    // is written to the log and thrown as std::out_of_range.
    Qam_BallItemData& Item(int index);
    // Keeps the record as the cell's slot and stores both keys.
    void SetItem(int index, const Qam_BallItemData& record);

private:
    static void Check(int index);

    std::array<std::unique_ptr<Qam_BallItemData>, Slots> slots_;
};

} // namespace zereziv
