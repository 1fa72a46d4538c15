// What the user is told of a record file a Save or start-up cannot take whole.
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

Problems record_refusal(RecordSave result, std::string_view tree_path, std::size_t record_size)
{
    if (result == RecordSave::MISSING) {
        return {{"error | внимание!",
                 "ошибка сохранения! файл не существует.\n\nfile is not exist. cant save file."}};
    }
    if (result == RecordSave::SHORT) {
        return {{"error | внимание!", short_record_text(tree_path, record_size, true)}};
    }
    return {};
}

} // namespace buildtree
