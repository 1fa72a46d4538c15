// A file of listed tables (buildtree/tree_tables.h) written back from the program's own layout of
// it: each table's values go into the file's table in place, so every other byte stays.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace buildtree {

class AsmSource;

struct ListedTablesWrite {
    std::string bytes;   // the file to write
    std::string refusal; // "" when every table could be written; the file is then not to be written
};

// The file at `tree_path` with the tables `names` brought to the values `layout` (the program's
// own lines of the file) gives them, each read as the list says the game reads it. A table whose
// label the file lacks is added at its end as `layout` has it; a file that is missing or holds
// no code becomes `layout` whole.
ListedTablesWrite write_listed_tables(std::string_view tree_path,
                                      const std::vector<std::string>& layout,
                                      std::initializer_list<std::string_view> names);

// True when a line of `source` holds a statement: a file with none is written as the program lays
// it out.
bool holds_code(const AsmSource& source);

} // namespace buildtree
