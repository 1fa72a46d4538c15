// What the user is told of a record file shorter than its record.
#include "buildtree/record_file.h"

namespace buildtree {

std::string short_record_text(std::string_view tree_path, std::size_t record_size, bool refused)
{
    const std::string file(tree_path);
    const std::string bytes = std::to_string(record_size);
    return "record file " + file + " is shorter than a record (" + bytes + " bytes)" +
           (refused ? ", not saved" : ", its missing bytes read as 0") + " | файл записи " + file +
           " короче записи (" + bytes + " байт)" +
           (refused ? ", не сохранён" : ", недостающие байты читаются как 0");
}

} // namespace buildtree
