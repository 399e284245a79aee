/*
 * Parses the colour table and files each row under its own rowId.
 */
#include "core/ColorTable.h"

#include "core/TableReader.h"
#include "engine/scene/World.h"

namespace zereziv {

void LoadColorTable(std::map<std::int16_t, ColorJsonObject>& colors) {
    const TableReader reader(engine::World::Current().resources(), "total_color", TableReader::Format::Lines);
    // Rows join whatever the caller's map already holds; it is not cleared first.
    reader.Fill<ColorJsonObject>(reader.Load(), [&](const TableReader::Entry<ColorJsonObject>& row) {
        return reader.Add(colors, row, row.value.rowId, row.value);
    });
}

} // namespace zereziv
