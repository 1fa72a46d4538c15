// What the unit and building record files share: how a Save of one ends, and what the user is told
// of one shorter than its record.
#pragma once

#include "buildtree/problems.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace buildtree {

enum class RecordSave {
    WRITTEN, // the record's bytes were put into the file's bytes, for the Save to write
    MISSING, // no such file, or a path leaving the tree: nothing written
    SHORT,   // fewer bytes than a record: nothing written, its missing bytes have no source
};

// The text for the record file at `tree_path`, shorter than its `record_size`-byte record: as
// start-up reads it (`refused` false: its missing bytes read as 0), or as a Save refuses it.
std::string short_record_text(std::string_view tree_path, std::size_t record_size, bool refused);

// The box a Save shows for a record file it cannot take (MISSING, SHORT); nothing for the others.
Problems record_refusal(RecordSave result, std::string_view tree_path, std::size_t record_size);

} // namespace buildtree
