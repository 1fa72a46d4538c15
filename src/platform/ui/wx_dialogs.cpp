// The wx presenter's dialogs (message boxes, file requesters) and the
// clipboard kept in step with the desktop's.
#include "platform/ui/wx_views.h"

#include <wx/artprov.h>
#include <wx/clipbrd.h>
#include <wx/filedlg.h>
#include <wx/filename.h>

#include <filesystem>

namespace ui {

namespace {
std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The program's masks ("*.png;", "*.*") for a Linux file chooser: names match case-blind in
// the trees (made on Windows), so the upper-case form joins each mask, "*.*" means every file,
// and an "All files" choice follows, since Linux files often have no extension.
std::string masks_for_gtk(const std::string& masks, bool& everything)
{
    std::string out;
    for (std::string mask : split(masks, ';')) {
        mask = trimmed(mask);
        if (mask.empty())
            continue;
        if (mask == "*.*" || mask == "*") {
            mask.resize(1); // "*"
            everything = true;
        }
        std::string upper = mask;
        for (char& ch : upper)
            ch = char(std::toupper(static_cast<unsigned char>(ch)));
        for (const std::string* m : {&mask, &upper}) {
            if (m == &upper && upper == mask)
                break;
            if (!out.empty())
                out += ';';
            out += *m;
        }
    }
    return out;
}
} // namespace

// The wildcard string a wx file dialog takes for the program's pattern.
std::string wx_wildcard(const std::string& pattern)
{
    const std::vector<std::string> parts = split(pattern, '|');
    std::string out;
    bool everything = false;
    // Pairs of description and masks; a lone mask describes itself.
    const std::size_t step = parts.size() == 1 ? 1 : 2;
    for (std::size_t i = 0; i + step <= parts.size(); i += step) {
        const std::string description = trimmed(parts[i]);
        const std::string masks = masks_for_gtk(parts[i + step - 1], everything);
        if (masks.empty())
            continue;
        if (!out.empty())
            out += '|';
        out.append(description.empty() ? masks : description).append("|").append(masks);
    }
    if (!everything)
        out.append(out.empty() ? "" : "|").append("All files (*)|*");
    return out;
}

namespace {
// Room the window manager takes from a title bar beside the title: its icon, buttons and margins
// (openbox shows four, whatever the box asks for, and cuts a short title before it touches them).
constexpr int TITLE_BAR_SIDES = 130;

// A message box as wide as its title and its text need (GTK's own box is as wide as its text
// alone, and the window manager then cuts a longer title).
class MessageBox : public wxDialog {
public:
    MessageBox(wxWindow* parent, const DialogRequest& request)
        : wxDialog(parent, wxID_ANY, wx_text(request.title), wxDefaultPosition, wxDefaultSize,
                   wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
    {
        auto* body = new wxBoxSizer(wxHORIZONTAL);
        const wxBitmap icon = wxArtProvider::GetBitmap(art_of(request.icon), wxART_MESSAGE_BOX);
        if (request.icon != MessageIcon::NONE && icon.IsOk())
            body->Add(new wxStaticBitmap(this, wxID_ANY, icon), 0, wxRIGHT, 12);
        body->Add(new wxStaticText(this, wxID_ANY, wx_text(request.text)), 1, wxALIGN_CENTRE);
        long buttons = wxOK;
        if (request.buttons == MessageButtons::YES_NO)
            buttons = wxYES_NO;
        else if (request.buttons == MessageButtons::YES_NO_CANCEL)
            buttons = wxYES_NO | wxCANCEL;
        auto* all = new wxBoxSizer(wxVERTICAL);
        all->Add(body, 1, wxALL | wxEXPAND, 12);
        all->Add(CreateButtonSizer(buttons), 0, wxLEFT | wxRIGHT | wxBOTTOM | wxEXPAND, 12);
        SetEscapeId(request.buttons == MessageButtons::YES_NO_CANCEL ? wxID_CANCEL
                    : request.buttons == MessageButtons::YES_NO      ? wxID_NO
                                                                     : wxID_OK);
        Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) { EndModal(event.GetId()); });
        SetSizerAndFit(all);
        // Measured in the window manager's title font (openbox's own: sans, 8 points, bold), not
        // in the box's.
        const wxFont title_font(wxFontInfo(8).FaceName("sans").Bold());
        const int title = title_width(wx_text(request.title), title_font);
        SetClientSize(std::max(GetClientSize().x, title + TITLE_BAR_SIDES), GetClientSize().y);
        CentreOnParent();
    }

private:
    static wxArtID art_of(MessageIcon icon)
    {
        switch (icon) {
        case MessageIcon::WARNING:
            return wxART_WARNING;
        case MessageIcon::ERROR:
            return wxART_ERROR;
        default:
            return wxART_INFORMATION;
        }
    }
    int title_width(const wxString& title, const wxFont& font) const
    {
        int w = 0, h = 0;
        GetTextExtent(title, &w, &h, nullptr, nullptr, &font);
        return w;
    }
};

MessageAnswer run_message(wxWindow* parent, const DialogRequest& request)
{
    MessageBox dialog(parent, request);
    switch (dialog.ShowModal()) {
    case wxID_YES:
        return MessageAnswer::YES;
    case wxID_NO:
        return MessageAnswer::NO;
    case wxID_OK:
        return MessageAnswer::OK;
    default:
        break;
    }
    return closed_answer(request).button;
}

std::string run_file(wxWindow* parent, const DialogRequest& request)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path start(request.start);
    std::string folder = request.start, file;
    if (!request.start.empty() && !fs::is_directory(start, ec)) {
        folder = start.parent_path().string();
        file = start.filename().string();
    }
    const bool save = request.kind == DialogKind::SAVE_FILE;
    wxFileDialog dialog(parent, wx_text(request.title), wx_text(folder), wx_text(file),
                        wx_text(wx_wildcard(request.pattern)),
                        save ? wxFD_SAVE : wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    dialog.SetFilterIndex(request.pattern_index);
    return dialog.ShowModal() == wxID_OK ? utf8_text(dialog.GetPath()) : std::string();
}
} // namespace

DialogAnswer run_wx_dialog(wxWindow* parent, const DialogRequest& request)
{
    DialogAnswer answer;
    switch (request.kind) {
    case DialogKind::MESSAGE:
        answer.button = run_message(parent, request);
        return answer;
    case DialogKind::OPEN_FILE:
    case DialogKind::SAVE_FILE:
        answer.text = run_file(parent, request);
        break;
    }
    answer.button = answer.text.empty() ? MessageAnswer::CANCEL : MessageAnswer::OK;
    return answer;
}

DialogAnswer WxPresenter::run_dialog(const DialogRequest& request)
{
    wxWindow* parent = frame_of(model().active_window());
    if (parent && !parent->IsShown())
        parent = nullptr;
    return run_wx_dialog(parent, request);
}

// ---- Clipboard ----

void WxPresenter::clipboard_changed(const ClipboardContent& content)
{
    wxClipboardLocker lock;
    if (!lock)
        return;
    if (content.has_text)
        wxTheClipboard->SetData(new wxTextDataObject(wx_text(content.text)));
    else if (content.has_picture)
        wxTheClipboard->SetData(
            new wxBitmapDataObject(wxBitmap(image_from_picture(content.picture))));
    else
        wxTheClipboard->Clear();
}

void WxPresenter::fetch_clipboard(ClipboardContent& content)
{
    wxClipboardLocker lock;
    if (!lock)
        return;
    ClipboardContent fresh;
    if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT)) {
        wxTextDataObject data;
        if (wxTheClipboard->GetData(data)) {
            fresh.text = utf8_text(data.GetText());
            fresh.has_text = true;
        }
    }
    if (wxTheClipboard->IsSupported(wxDF_BITMAP)) {
        wxBitmapDataObject data;
        if (wxTheClipboard->GetData(data) && data.GetBitmap().IsOk()) {
            fresh.picture = picture_from_image(data.GetBitmap().ConvertToImage());
            fresh.has_picture = !fresh.picture.empty();
        }
    }
    content = std::move(fresh);
}

} // namespace ui
