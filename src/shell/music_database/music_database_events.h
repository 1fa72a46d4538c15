// The events the music collection's downloads post to the loop once a transfer ended, each
// handled by the view's registered handler.
#pragma once

namespace shell {

constexpr int EVENT_MUSIC_LIST_LOADED = 65538;
constexpr int EVENT_MUSIC_ARCHIVE_LOADED = 65539;

} // namespace shell
