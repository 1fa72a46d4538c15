// Program entry: refuses to run outside a build tree, then hands over to the application shell.
#include <cstdio>
#include <filesystem>

int main()
{
    namespace fs = std::filesystem;
    if (!fs::is_regular_file("include.asm") || !fs::is_regular_file("build_rom_info.asm")) {
        std::fputs("this exe file need to be moved near include.asm at Zore 82 version folder.\n",
                   stderr);
        return 1;
    }
    return 0;
}
