// Writes the page's form from the form's table, at build time: `page_html form FILE` the HTML of
// the form (its labelled boxes and the button in tab order), `page_html layout FILE` the style
// sheet that puts each control where the twips say, in units of the browser's font size,
// wherever the screen has room for the whole form. The page is the window's form, not a copy.
#include "form/table.h"

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <variant>

namespace {

// The twips were drawn for a font of 12 px; the window shows them at about 154 twips to its
// font's em once its captions fit. A round 150 keeps every caption whole in the widest of the
// common sans fonts (DejaVu Sans).
constexpr double kTwipsPerEm = 150.0;
// Room beside the form on a screen that shows it whole, in em.
constexpr double kMargin = 1.0;

std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string Em(int twips) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", twips / kTwipsPerEm);
    return std::string(text) + (twips == 0 ? "" : "em");
}

std::string written;
void Print(std::string_view text) {
    written += text;
}

bool IsInput(const form::Box& row) {
    return std::holds_alternative<calc::Input>(row.quantity);
}

std::string Symbol(const form::Box& row) {
    return std::string(form::SymbolOf(std::get<calc::Input>(row.quantity)));
}

std::string DataAttribute(calc::Input input) {
    return " data-input=\"" + std::to_string(static_cast<int>(input)) + "\"";
}
std::string DataAttribute(calc::Output output) {
    return " data-output=\"" + std::to_string(static_cast<int>(output)) + "\"";
}

// A box with its caption, the mark of a text not wholly read (inputs only) and the explanation
// that the box's accessible description is: how its text was read, or how its result was formed.
void PrintRow(const form::Box& row) {
    const std::string name(row.box.name);
    const std::string explanation = name + "-explanation";
    Print("<div class=\"row\">\n");
    Print("<label id=\"" + std::string(row.label.name) + "\" for=\"" + name + "\">" +
          Escaped(row.label.caption) + "</label>\n");
    Print("<span class=\"box\" id=\"" + name + "-box\">");
    Print(
        "<input id=\"" + name + "\" type=\"text\" value=\"" + Escaped(row.example) +
        "\" autocomplete=\"off\" autocapitalize=\"off\" spellcheck=\"false\" aria-describedby=\"" +
        explanation + "\"");
    // The page's script finds the boxes by their quantity's place in calc::Input or calc::Output.
    std::visit([](auto quantity) { Print(DataAttribute(quantity)); }, row.quantity);
    if (IsInput(row))
        Print(" name=\"" + Symbol(row) + "\" inputmode=\"decimal\"");
    // The form starts with the focus in its first box, as the window does.
    if (&row == &form::kBoxes.front())
        Print(" autofocus");
    Print(">");
    if (IsInput(row))
        Print("<button type=\"button\" class=\"mark\" id=\"" + name +
              "-mark\" tabindex=\"-1\" aria-label=\"" + Escaped(form::kPartlyReadMark) +
              "\" aria-describedby=\"" + explanation + "\" hidden>!</button>");
    Print("</span>\n");
    Print("<span class=\"explanation\" id=\"" + explanation +
          "\" role=\"tooltip\" hidden></span>\n");
    Print("</div>\n");
}

void PrintForm() {
    Print("<form id=\"Form1\" autocomplete=\"off\" novalidate>\n");
    for (const form::Box& row : form::kBoxes) {
        PrintRow(row);
        if (IsInput(row) && std::get<calc::Input>(row.quantity) == form::kButtonFollows)
            Print("<button type=\"button\" id=\"" + std::string(form::kButton.name) + "\">" +
                  Escaped(form::kButtonCaption) + "</button>\n");
    }
    Print("</form>\n");
}

void PrintPlace(std::string_view selector, const form::Twips& twips, std::string_view height) {
    Print("  " + std::string(selector) + " { left: " + Em(twips.left) + "; top: " + Em(twips.top) +
          "; width: " + Em(twips.width) + "; " + std::string(height) + ": " + Em(twips.height) +
          "; }\n");
}

void PrintLayout() {
    Print("/* Where each control stands when the whole form fits, from the form's twips. */\n");
    Print("@media (min-width: " +
          Em(form::kFormSize.width + static_cast<int>(2 * kMargin * kTwipsPerEm)) + ") {\n");
    Print("  #Form1 { display: block; position: relative; width: " + Em(form::kFormSize.width) +
          "; height: " + Em(form::kFormSize.height) + "; }\n");
    // The rows only group a box with its caption and explanation: each control stands alone.
    Print("  #Form1 .row { display: contents; }\n");
    Print("  #Form1 label, #Form1 .box, #Form1 .explanation, #Command1 {"
          " position: absolute; box-sizing: border-box; }\n");
    Print("  #Form1 .box, #Form1 .box input, #Command1 { min-height: 0; }\n");
    for (const form::Box& row : form::kBoxes) {
        PrintPlace("#" + std::string(row.box.name) + "-box", row.box.twips, "height");
        // A caption takes the lines it needs: its twips are its least height, never a clip.
        PrintPlace("#" + std::string(row.label.name), row.label.twips, "min-height");
        // An explanation shows under its box, over whatever stands there.
        Print("  #" + std::string(row.box.name) + "-explanation { left: " + Em(row.box.twips.left) +
              "; top: " + Em(row.box.twips.top + row.box.twips.height) + "; }\n");
    }
    PrintPlace("#" + std::string(form::kButton.name), form::kButton.twips, "height");
    Print("}\n");
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view what = argc == 3 ? argv[1] : "";
    if (what == "form")
        PrintForm();
    else if (what == "layout")
        PrintLayout();
    else {
        std::fputs("usage: page_html form|layout FILE\n", stderr);
        return 2;
    }
    std::FILE* file = std::fopen(argv[2], "wb");
    const bool done =
        file && std::fwrite(written.data(), 1, written.size(), file) == written.size();
    if (!file || std::fclose(file) != 0 || !done) {
        std::fprintf(stderr, "page_html: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
