// The clipboard as model state: text and a picture. The presenter copies what the program sets to
// the system clipboard and refreshes it from the system before the program reads it.
#pragma once

#include "platform/ui/picture.h"

#include <string>

namespace ui {

class Model;

struct ClipboardContent {
    std::string text; // UTF-8; lines joined with CR LF by the program
    bool has_text = false;
    Picture picture; // 32-bit when read as the program reads pastes
    bool has_picture = false;
};

class Clipboard {
public:
    explicit Clipboard(Model& model) : m_model(model) {}

    // Replaces the clipboard's content with a text.
    void set_text(const std::string& text);
    // The clipboard's text, "" when it holds none.
    std::string text();
    // Replaces the clipboard's content with a picture.
    void set_picture(const Picture& picture);
    // The clipboard's picture as 32-bit, empty when it holds none.
    Picture picture();
    void clear();

    // The content without asking the presenter (tests).
    const ClipboardContent& content() const { return m_content; }

private:
    Model& m_model;
    ClipboardContent m_content;
};

} // namespace ui
