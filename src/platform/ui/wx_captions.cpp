// Captions in the boxes the program gives them: measured with the widget's own font (the one
// GTK draws with), set in the narrow face of that font when the regular one is too wide, and
// cut with an ellipsis only when neither fits.
#include "platform/ui/wx_views.h"

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

namespace ui {

namespace {
// Room the widget's own parts take beside its caption (the compact style's sizes).
constexpr int CHECK_MARK = 16;   // 12 px indicator and its 4 px margin
constexpr int BUTTON_SIDES = 10; // 4 px padding and 1 px border on each side
constexpr int FRAME_SIDES = 12;  // the frame's corner and the caption's gap on each side
constexpr int BORDER_SIDES = 2;  // a text's thin border

// The caption's room: the box less the widget's own parts; 0 for kinds without a caption.
wxSize caption_room(const Control& c)
{
    int w = c.rect.width;
    switch (c.kind) {
    case ControlKind::TEXT:
    case ControlKind::HYPERLINK:
        if (c.options & OPTION_BORDER)
            w -= BORDER_SIDES;
        break;
    case ControlKind::BUTTON:
        w -= BUTTON_SIDES;
        break;
    case ControlKind::CHECK_BOX:
    case ControlKind::OPTION:
        w -= CHECK_MARK;
        break;
    case ControlKind::FRAME:
        w -= FRAME_SIDES;
        break;
    default:
        return wxSize(0, 0);
    }
    return wxSize(w, c.rect.height);
}

bool wraps(const Control& c)
{
    return c.kind == ControlKind::TEXT || c.kind == ControlKind::HYPERLINK;
}

#ifdef __WXGTK__
// The size of the caption in the widget's font, or in its narrow face; `width` > 0 lays it out
// in lines of at most that width, broken between words.
wxSize layout_size(wxWindow* widget, const std::string& text, bool narrow, int width)
{
    PangoLayout* layout = gtk_widget_create_pango_layout(widget->GetHandle(), text.c_str());
    PangoFontDescription* font = pango_font_description_copy(
        pango_context_get_font_description(gtk_widget_get_pango_context(widget->GetHandle())));
    if (narrow)
        pango_font_description_set_family(font, NARROW_FACE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    if (width > 0) {
        pango_layout_set_width(layout, width * PANGO_SCALE);
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
    }
    int w = 0, h = 0;
    pango_layout_get_pixel_size(layout, &w, &h);
    // A word longer than the line stays whole and sticks out.
    PangoRectangle ink, logical;
    pango_layout_get_pixel_extents(layout, &ink, &logical);
    g_object_unref(layout);
    return wxSize(std::max(w, logical.x + logical.width), h);
}

// The label GTK draws the caption with: a frame's label widget, a button's or check box's child
// label (the style's rule for every node sets the font on it, so a class on its parent alone
// does not reach it), or the widget itself.
GtkWidget* caption_widget(wxWindow* widget)
{
    GtkWidget* handle = widget->GetHandle();
    if (GTK_IS_FRAME(handle))
        return gtk_frame_get_label_widget(GTK_FRAME(handle));
    if (GTK_IS_BIN(handle)) {
        GtkWidget* child = gtk_bin_get_child(GTK_BIN(handle));
        if (child && GTK_IS_LABEL(child))
            return child;
    }
    return handle;
}
#endif

bool fits(const wxSize& need, const wxSize& room)
{
    return need.x <= room.x && need.y <= room.y;
}
} // namespace

bool caption_clipped(wxWindow* widget)
{
#ifdef __WXGTK__
    GtkWidget* label = widget ? caption_widget(widget) : nullptr;
    if (!label || !GTK_IS_LABEL(label) || !gtk_widget_get_mapped(label))
        return false;
    // As laid out for drawing: the text's width against the room the label has inside the widget
    // (a check box gives its label its natural width and cuts what lies past its own edge). The
    // height may take a pixel or two of the box's padding without the glyphs being cut.
    GtkAllocation own, outer;
    gtk_widget_get_allocation(label, &own);
    gtk_widget_get_allocation(widget->GetHandle(), &outer);
    if (own.width <= 1) // not laid out yet
        return false;
    const int room = std::min(own.x + own.width, outer.x + outer.width) - own.x;
    int w = 0, h = 0;
    pango_layout_get_pixel_size(gtk_label_get_layout(GTK_LABEL(label)), &w, &h);
    return w > room;
#else
    (void)widget;
    return false;
#endif
}

CaptionFit caption_fit(const Control& c, wxWindow* widget)
{
    CaptionFit fit;
    const wxSize room = caption_room(c);
    if (room.x <= 0 || c.text.empty() || !widget)
        return fit;
#ifdef __WXGTK__
    // A font the program chose is kept as it is.
    const int faces = c.font == NONE ? 2 : 1;
    for (int face = 0; face < faces; ++face) {
        const bool narrow = face == 1;
        fit.narrow = narrow;
        fit.need = layout_size(widget, c.text, narrow, 0);
        if (fits(fit.need, room))
            return fit;
        if (wraps(c)) {
            const wxSize wrapped = layout_size(widget, c.text, narrow, room.x);
            if (fits(wrapped, room)) {
                fit.need = wrapped;
                fit.wrapped = true;
                return fit;
            }
        }
    }
    fit.narrow = false;
    fit.need = layout_size(widget, c.text, false, 0);
    fit.fits = false;
#endif
    return fit;
}

CaptionFit apply_caption_fit(const Control& c, wxWindow* widget)
{
    const CaptionFit fit = caption_fit(c, widget);
#ifdef __WXGTK__
    GtkWidget* handle = widget->GetHandle();
    GtkStyleContext* style = gtk_widget_get_style_context(handle);
    if (fit.narrow)
        gtk_style_context_add_class(style, NARROW_CLASS);
    else
        gtk_style_context_remove_class(style, NARROW_CLASS);
    if (GtkWidget* caption = caption_widget(widget); caption && GTK_IS_LABEL(caption)) {
        GtkStyleContext* label_style = gtk_widget_get_style_context(caption);
        if (fit.narrow)
            gtk_style_context_add_class(label_style, NARROW_CLASS);
        else
            gtk_style_context_remove_class(label_style, NARROW_CLASS);
    }
    if (wraps(c) && GTK_IS_LABEL(handle)) {
        gtk_label_set_line_wrap(GTK_LABEL(handle), fit.wrapped);
        // A caption that fits nowhere ends in an ellipsis and tells its whole text as a tooltip.
        gtk_label_set_ellipsize(GTK_LABEL(handle),
                                fit.fits ? PANGO_ELLIPSIZE_NONE : PANGO_ELLIPSIZE_END);
    }
#endif
    return fit;
}

} // namespace ui
