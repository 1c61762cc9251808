/*
 * Turns a sheet of SVG art into a list of sprites with their pixels. The file is read twice:
 * librsvg loads it for drawing, and GLib's markup parser collects the attributes of the sprite
 * elements. Describe checks those attributes and works out size, border and pivot; only then does
 * Paint draw the element by its id, since it needs the size. Errors are thrown as exceptions, and
 * ReadSheet puts the file's name before them.
 */
#include "sprites/Sheet.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <span>
#include <sstream>

namespace Bake {
namespace {

// Used for a sprite that gives no data-ppu.
constexpr double DEFAULT_PIXELS_PER_UNIT = 100;

using Attributes = std::map<std::string, std::string>;

// Ties a C library's object to its release function, so that it is freed when an exception leaves
// the function too.
template <class T, class Release>
std::unique_ptr<T, Release> Own(T* object, Release release)
{
    return {object, release};
}

// Takes over the error. The temporary owner lives until the end of the whole throw expression, so
// the message is copied into the exception before it is freed.
void ThrowIfSet(GError* error)
{
    if (error != nullptr) {
        throw std::runtime_error(Own(error, g_error_free)->message);
    }
}

std::vector<Attributes> FindSpriteElements(const std::string& text)
{
    GMarkupParser parser{};
    parser.start_element = [](GMarkupParseContext* context, const char* element, const char** names,
                              const char** values, void* found, GError** /*error*/) {
        // The stack starts with the current element, so next is its parent. A parent with nothing
        // after it is the root; the root itself and anything nested deeper are passed over.
        const GSList* parent = g_markup_parse_context_get_element_stack(context)->next;
        if (std::string_view(element) != "svg" || parent == nullptr || parent->next != nullptr) {
            return;
        }
        Attributes attributes;
        for (; *names != nullptr; ++names, ++values) {
            attributes[*names] = *values;
        }
        if (attributes.contains("id")) {
            static_cast<std::vector<Attributes>*>(found)->push_back(std::move(attributes));
        }
    };

    std::vector<Attributes> elements;
    const auto context = Own(g_markup_parse_context_new(&parser, {}, &elements, nullptr), g_markup_parse_context_free);
    GError* error = nullptr;
    g_markup_parse_context_parse(context.get(), text.data(), std::ssize(text), &error);
    ThrowIfSet(error);
    return elements;
}

// Reads exactly Count numbers, separated by spaces or commas, or returns the given defaults if the
// attribute is absent. For a count of 4, both "1,2,3" and "1 2 3 4 5" are refused.
template <std::size_t Count>
std::array<double, Count> Numbers(const Attributes& attributes, const std::string& name,
                                  std::array<double, Count> numbers = {})
{
    if (const auto found = attributes.find(name); found != attributes.end()) {
        std::string text = found->second;
        std::ranges::replace(text, ',', ' ');
        std::istringstream stream(text);
        for (double& number : numbers) {
            stream >> number;
        }
        if (std::string rest; !stream || stream >> rest) {
            throw std::runtime_error(
                fmt::format("{}: {}=\"{}\" is not {} number(s)", attributes.at("id"), name, found->second, Count));
        }
    }
    return numbers;
}

SheetSprite Describe(const Attributes& attributes)
{
    const auto pixels = [&attributes](const char* name) {
        // A missing attribute counts as 0. That is a valid x or y, while a width or height of 0 is
        // refused below.
        return static_cast<int>(std::lround(Numbers<1>(attributes, name)[0]));
    };
    SheetSprite sprite{attributes.at("id"), {pixels("x"), pixels("y"), pixels("width"), pixels("height")}};
    const double width = sprite.placeOnSheet.width;
    const double height = sprite.placeOnSheet.height;
    const auto [viewX, viewY, viewWidth, viewHeight] = Numbers<4>(attributes, "viewBox", {0, 0, width, height});
    sprite.page = attributes.contains("data-page") ? attributes.at("data-page") : "";
    sprite.border = Numbers<4>(attributes, "data-border");
    sprite.pixelsPerUnit = Numbers<1>(attributes, "data-ppu", {DEFAULT_PIXELS_PER_UNIT})[0];

    if (std::min({width, height, viewWidth, viewHeight, sprite.pixelsPerUnit}) <= 0) {
        throw std::runtime_error(sprite.name + ": its width, height, viewBox and data-ppu must be above 0");
    }
    const auto [left, top, right, bottom] = sprite.border;
    if (std::ranges::min(sprite.border) < 0 || left + right > width || top + bottom > height) {
        throw std::runtime_error(sprite.name + ": its data-border does not fit its size");
    }
    // The viewBox origin becomes a share of the size, with y turned round because SVG counts
    // downwards. A viewBox of "-50 -100 100 100" gives 50 / 100 = 0.5 and 1 - 100 / 100 = 0, the
    // middle of the lower edge.
    sprite.pivot = {-viewX / viewWidth, 1 + viewY / viewHeight};
    return sprite;
}

Image Paint(RsvgHandle* sheet, const SheetSprite& sprite)
{
    // The viewport is the whole sheet, so that the layer is drawn at the place it has there. The
    // translation below then brings the sprite's corner to (0, 0).
    RsvgRectangle viewport{};
    if (rsvg_handle_get_intrinsic_size_in_pixels(sheet, &viewport.width, &viewport.height) == FALSE) {
        throw std::runtime_error("the root <svg> needs a width and a height");
    }
    const auto [left, top, width, height] = sprite.placeOnSheet;
    Image image(width, height);
    // Cairo draws straight into the image's own pixels, so the image must outlive the surface, and
    // the surface is flushed before they are read.
    const auto surface = Own(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(&image.At(0, 0)),
                                                                 CAIRO_FORMAT_ARGB32, width, height, width * 4),
                             cairo_surface_destroy);
    const auto painter = Own(cairo_create(surface.get()), cairo_destroy);
    cairo_translate(painter.get(), -left, -top);
    GError* error = nullptr;
    rsvg_handle_render_layer(sheet, painter.get(), ("#" + sprite.name).c_str(), &viewport, &error);
    ThrowIfSet(error);
    cairo_surface_flush(surface.get());

    if (image.IsClear({0, 0, width, height})) {
        throw std::runtime_error(sprite.name + ": nothing of it shows; does another element have the same id?");
    }
    // Cairo has blue where a texture has red.
    for (Image::Pixel& pixel : std::span(&image.At(0, 0), static_cast<std::size_t>(width) * height)) {
        // Swaps red and blue and leaves alpha and green alone: 0xFF102030 becomes 0xFF302010.
        pixel = (pixel & 0xFF00FF00U) | ((pixel >> 16U) & 0xFFU) | ((pixel & 0xFFU) << 16U);
    }
    return image;
}

} // namespace

std::vector<SheetSprite> ReadSheet(const std::filesystem::path& file)
{
    try {
        GError* error = nullptr;
        const auto sheet = Own(rsvg_handle_new_from_file(file.c_str(), &error), g_object_unref);
        ThrowIfSet(error);

        std::ostringstream text;
        text << std::ifstream(file).rdbuf();
        std::vector<SheetSprite> sprites;
        for (const Attributes& element : FindSpriteElements(text.str())) {
            // The reference holds only until the next emplace_back, so the sprite is painted
            // within the same pass.
            SheetSprite& sprite = sprites.emplace_back(Describe(element));
            sprite.image = Paint(sheet.get(), sprite);
        }
        return sprites;
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

} // namespace Bake
