// Fuzz target: the level passwords file read from the input's bytes, then written back with every
// password changed and read again, which must give the changed entries unless the write is
// refused. Both languages' files go through one reader and writer, so the input stands for the
// English file only.
#include "buildtree/mission_texts.h"
#include "fuzz_tree.h"

#include <algorithm>
#include <vector>

namespace {

// The entries the file gave; entry 0 only catches rows before the first label and is not written.
std::vector<buildtree::PasswordEntry> written_entries()
{
    const std::vector<buildtree::PasswordEntry>& passwords = buildtree::state().passwords;
    return {passwords.begin() + 1, passwords.end()};
}

bool same_entries(const std::vector<buildtree::PasswordEntry>& a,
                  const std::vector<buildtree::PasswordEntry>& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].label != b[i].label || a[i].text != b[i].text) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzztree::enter_sample_tree();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string english = buildtree::passwords_file_name(false);
    fuzztree::put({english.c_str()}, data, size);
    fuzztree::start_run();
    buildtree::state().lang_ru_password = 0;
    if (!buildtree::load_passwords().empty()) {
        std::abort(); // the file is there, so it must read
    }
    std::vector<buildtree::PasswordEntry> first = written_entries();
    for (buildtree::PasswordEntry& entry : first) {
        if (buildtree::find_password(entry.label) == 0) {
            std::abort();
        }
        entry.text += "'X\"";
    }
    std::copy(first.begin(), first.end(), buildtree::state().passwords.begin() + 1);
    const buildtree::PasswordsFile written = buildtree::passwords_file_bytes(false);
    // A password held in a form the writer cannot replace is refused, never written wrong.
    if (!written.refusal.empty()) {
        return 0;
    }
    fuzztree::put_text(english.c_str(), written.bytes);
    buildtree::load_passwords_file(english);
    if (!same_entries(first, written_entries())) {
        std::abort();
    }
    return 0;
}
