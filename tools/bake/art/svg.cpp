/*
 * Reads an SVG, fills in its palette colours and renders it with librsvg. The constructor keeps a
 * tidied copy of the root tag in _root, which Attribute and Numbers search, while _text stays as
 * the file has it, so that offsets lead to the right line in errors. Render draws the text that
 * WithColours returns, then turns the pixels into the channel and row order of Bitmap.
 */
#include "bake/art/svg.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace perch::bake {
namespace {

constexpr std::string_view STAGE_MARK = "{stage}";

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // Goes on after the inserted text, so a replacement that contains `from` is not replaced again.
  for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
}

// Calls `visit` with what stands between each `opening` and the next ")", and with its offset.
void ForEachUse(const std::string& text, std::string_view opening, const auto& visit) {
  for (size_t at = 0; (at = text.find(opening, at)) != std::string::npos;) {
    at += opening.size();
    visit(text.substr(at, text.find(')', at) - at), at);
  }
}

}  // namespace

Svg::Svg(Path file, Path palettes)
    : _file(std::move(file)), _palettes(std::move(palettes)), _text(ReadFile(_file)) {
  const size_t start = _text.find("<svg");
  // Without an opening tag, start is npos and this search fails too, so one check serves both
  // cases.
  _rootEnd = _text.find('>', start);
  if (_rootEnd == std::string::npos) Fail("there is no <svg> element");
  _root = _text.substr(start, _rootEnd - start);
  // White space becomes plain spaces and single quotes become double, so Attribute has one form to
  // look for.
  std::replace_if(_root.begin(), _root.end(), [](char c) { return std::isspace(c); }, ' ');
  std::replace(_root.begin(), _root.end(), '\'', '"');
}

void Svg::Fail(std::string_view message, size_t offset) const {
  throw SourceError(_file, 1 + std::count(_text.begin(), _text.begin() + offset, '\n'), message);
}

std::optional<std::string> Svg::Attribute(std::string_view name) const {
  // The space in front keeps a name from matching the end of a longer one.
  const std::string opening = fmt::format(" {}=\"", name);
  const size_t at = _root.find(opening);
  if (at == std::string::npos) return std::nullopt;
  const size_t start = at + opening.size();
  return _root.substr(start, _root.find('"', start) - start);
}

std::vector<float> Svg::Numbers(std::string_view name, std::vector<float> fallback) const {
  auto text = Attribute(name);
  if (!text) return fallback;
  ReplaceAll(*text, ",", " ");
  std::istringstream stream(*text);
  // Overwrites the fallback in place, so its length sets how many numbers are read.
  for (float& number : fallback) {
    if (!(stream >> number)) Fail(fmt::format("{} takes {} number(s)", name, fallback.size()));
  }
  return fallback;
}

bool Svg::IsStaged() const {
  return Attribute("data-palette").value_or("").find(STAGE_MARK) != std::string::npos;
}

std::string Svg::WithColours(int stage) const {
  auto names = Attribute("data-palette");
  if (!names) return _text;
  ReplaceAll(*names, STAGE_MARK, atlas_file::STAGES.at(stage));

  // The last argument allows comments in the JSON.
  const auto palettes = nlohmann::json::parse(ReadFile(_palettes), nullptr, true, true);
  std::map<std::string, std::string> colours;
  std::istringstream list(*names);
  for (std::string name; list >> name;) {
    if (!palettes.contains(name)) Fail(fmt::format("there is no palette \"{}\"", name));
    for (const auto& [paint, three] : palettes[name].items()) {
      int i = 0;
      for (const char* part : {"-top", "-bottom", "-grain"}) {
        // A paint called leaf gives leaf-top, leaf-bottom and leaf-grain. If two palettes share a
        // paint, the one listed first wins, as emplace keeps what is there.
        colours.emplace(paint + part, three.at(i++).get<std::string>());
      }
    }
  }
  const auto colour = [&](const std::string& name, size_t offset) {
    if (!colours.contains(name)) Fail(fmt::format("{} has no colour \"{}\"", *names, name), offset);
    return colours[name];
  };

  // A set, so that a paint used many times is defined once.
  std::set<std::string> gradients;
  ForEachUse(_text, "url(#paint-", [&](const std::string& paint, size_t offset) {
    // A gradient that the drawing defines itself is left alone.
    if (_text.find(fmt::format("id=\"paint-{}\"", paint)) != std::string::npos) return;
    gradients.insert(
        fmt::format(R"(<linearGradient id="paint-{}" x2="0" y2="1"><stop stop-color="{}"/>)"
                    R"(<stop offset="1" stop-color="{}"/></linearGradient>)",
                    paint, colour(paint + "-top", offset), colour(paint + "-bottom", offset)));
  });
  std::string text = _text;
  // Must come before the replacements below: _rootEnd is an offset into the unchanged text, and a
  // replacement inside the root tag would shift it.
  for (const std::string& gradient : gradients) text.insert(_rootEnd + 1, gradient);
  // Walks the unchanged _text while `text` is edited, so the search is not disturbed and offsets
  // still match the file.
  ForEachUse(_text, "var(--", [&](const std::string& name, size_t offset) {
    ReplaceAll(text, fmt::format("var(--{})", name), colour(name, offset));
  });
  return text;
}

Bitmap Svg::Render(int width, int height, int stage) const {
  const std::string text = WithColours(stage);
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, void (*)(void*)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
      g_object_unref);
  if (!handle) Fail(error->message);

  Bitmap bitmap(width, height);
  // Cairo draws straight into the bitmap, which starts out clear.
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                          CAIRO_FORMAT_ARGB32, width, height, width * 4);
  cairo_t* cairo = cairo_create(surface);
  // The view box fills the bitmap exactly, whatever the rounding of its size.
  const auto box = Numbers("viewBox", {0, 0, 0, 0});
  cairo_scale(cairo, width / box[2], height / box[3]);
  const RsvgRectangle viewport{0, 0, box[2], box[3]};
  const bool drawn = rsvg_handle_render_document(handle.get(), cairo, &viewport, &error);
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
  // Checked only now, so that a failure does not leak the cairo objects.
  if (!drawn) Fail(error->message);

  for (std::uint32_t& pixel : bitmap.pixels) pixel = SwapRedAndBlue(pixel);
  // Puts the bottom row first. With a height of 5, rows 0 and 4 change places, then 1 and 3, and
  // row 2 stays.
  for (int y = 0; y < height / 2; ++y) {
    std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + width, &bitmap.At(0, height - 1 - y));
  }
  return bitmap;
}

}  // namespace perch::bake
