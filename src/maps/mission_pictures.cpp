// The mission picture table.
#include "maps/mission_pictures.h"

#include <array>

namespace maps {

namespace {

using namespace std::string_view_literals;

struct MissionPicture {
    int entry;
    PictureUse use;
    // The fillers are what the game's own mission files hold after the names.
    std::string_view stored;
};

// In the order the map page lists them.
constexpr std::array<MissionPicture, 15> PICTURES{{
    {1, PictureUse::LOSE, "LOSTBILD.WSA\0\0"sv},
    {4, PictureUse::LOSE, "LOSTVEHC.WSA\0\0"sv},
    {2, PictureUse::WIN, "WIN1.WSA\0W"sv},
    {5, PictureUse::WIN, "WIN2.WSA\0W"sv},
    {3, PictureUse::BRIEFING, "HARVEST.WSA\0"sv},
    {6, PictureUse::BRIEFING, "HEADQRTS.WSA\0\0"sv},
    {7, PictureUse::BRIEFING, "QUAD.WSA\0W"sv},
    {8, PictureUse::BRIEFING, "LTANK.WSA\0"sv},
    {9, PictureUse::BRIEFING, "REPAIR.WSA\0A"sv},
    {10, PictureUse::BRIEFING, "HVYFTRY.WSA\0"sv},
    {11, PictureUse::BRIEFING, "STANK.WSA\0"sv},
    {15, PictureUse::BRIEFING, "HARKTANK.WSA\0\0"sv},
    {14, PictureUse::BRIEFING, "ORDRTANK.WSA\0\0"sv},
    {12, PictureUse::BRIEFING, "PALACE.WSA\0A"sv},
    {13, PictureUse::BRIEFING, "SARDUKAR.WSA\0\0"sv},
}};

std::string shown_name(std::string_view stored)
{
    return std::string(stored.substr(0, stored.find('\0')));
}

} // namespace

std::string_view wsa_picture_bytes(int entry)
{
    for (const MissionPicture& picture : PICTURES) {
        if (picture.entry == entry) {
            return picture.stored;
        }
    }
    return ""sv;
}

std::string wsa_picture_name(int entry)
{
    return shown_name(wsa_picture_bytes(entry));
}

int wsa_picture_entry(std::string_view bytes)
{
    for (const MissionPicture& picture : PICTURES) {
        if (picture.stored == bytes) {
            return picture.entry;
        }
    }
    return 1;
}

std::vector<std::string> wsa_picture_names(PictureUse use)
{
    std::vector<std::string> names;
    for (const MissionPicture& picture : PICTURES) {
        if (picture.use == use) {
            names.push_back(shown_name(picture.stored));
        }
    }
    return names;
}

} // namespace maps
