/*
 * Packs pictures into textures and describes in JSON where each sprite lies. `MakeAtlas` sorts the
 * pictures by area, and `AddTexture` then makes one texture for the small ones and one for each
 * large one. For each texture, the layout is settled first; the description and the drawing both
 * follow it, so they agree on the positions. Cells, pictures and PNG inputs are matched by index
 * throughout, so their order must not change between the steps.
 */
#include "packer/convert/atlas.h"

#include "base/json.h"
#include "packer/convert/bitmap.h"
#include "packer/fault.h"

#include <nlohmann/json.hpp>
#include <set>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace Packer {
namespace {

constexpr int kExtrusion = 2;
constexpr int kLargestSide = 4096;
constexpr int kWidthStep = 128;
constexpr int kMostSharingPixels = 512 * 1024;

struct Layout {
    int width = 1;
    int height = 1;
    /// One for each picture, with its frame.
    std::vector<stbrp_rect> cells;
};

// False if some cell found no place; the caller may then try again with the same cells. There are
// as many nodes as pixels of width, which lets stb_rect_pack work without rounding widths up.
bool TryLayOut(Layout& layout, int side) {
    stbrp_context context;
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(side));
    stbrp_init_target(&context, side, side, nodes.data(), side);
    return stbrp_pack_rects(&context, layout.cells.data(), static_cast<int>(layout.cells.size())) != 0;
}

Layout LayOut(const std::vector<Picture>& pictures) {
    Layout layout;
    for (const Picture& picture : pictures)
        layout.cells.push_back({.w = picture.width + 2 * kExtrusion, .h = picture.height + 2 * kExtrusion});
    // Tries squares of 128, 256 and so on up to 4096 pixels a side, and gives up only after 4096
    // has failed too. Without pictures nothing is packed, and the texture stays 1 by 1.
    for (int side = kWidthStep; !pictures.empty() && !TryLayOut(layout, side); side += kWidthStep) {
        if (side >= kLargestSide)
            throw Failure("the pictures do not fit on {0} by {0} pixels", kLargestSide);
    }
    // Cuts the square down to the part in use.
    for (const stbrp_rect& cell : layout.cells) {
        layout.width = std::max(layout.width, cell.x + cell.w);
        layout.height = std::max(layout.height, cell.y + cell.h);
    }
    return layout;
}

std::string Compose(const Layout& layout, const std::vector<std::string>& pngs) {
    Bitmap texture{layout.width, layout.height};
    for (std::size_t i = 0; i < pngs.size(); ++i) {
        Bitmap sprite = Bitmap::FromPng(pngs[i]);
        const stbrp_rect& cell = layout.cells[i];
        for (int y = 0; y < cell.h; ++y) {
            for (int x = 0; x < cell.w; ++x) {
                // Clamping repeats the edge pixels in the frame: for a sprite 10 wide the cell is
                // 14 wide, and x from 0 to 13 reads columns 0, 0, 0, 1 up to 9, 9, 9.
                texture.At(cell.x + x, cell.y + y) = sprite.At(std::clamp(x - kExtrusion, 0, sprite.width - 1),
                                                               std::clamp(y - kExtrusion, 0, sprite.height - 1));
            }
        }
    }
    return texture.ToPng();
}

Json DescribeSprites(const Layout& layout, const std::vector<Picture>& pictures) {
    Json sprites = Json::object();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        for (const std::string& name : pictures[i].names) {
            // The rectangle leaves out the frame. All names of a picture share it.
            sprites[name] = {{"x", layout.cells[i].x + kExtrusion},
                             {"y", layout.cells[i].y + kExtrusion},
                             {"w", pictures[i].width},
                             {"h", pictures[i].height},
                             {"border", pictures[i].border}};
        }
    }
    return sprites;
}

/// Adds a texture with these pictures to the atlas, and answers their descriptions.
Json AddTexture(Atlas& atlas, const std::string& file, const std::vector<Picture>& pictures) {
    const Layout layout = LayOut(pictures);
    Json sprites = DescribeSprites(layout, pictures);
    std::vector<Conversion::Ptr> pngs;
    for (const Picture& picture : pictures)
        pngs.push_back(picture.png);
    // The layout is captured by value, as the conversion outlives this call.
    const auto compose = [layout](const std::string&, const auto& inputs) { return Compose(layout, inputs); };
    atlas.pngs[file] = std::make_shared<Conversion>("atlas 1", sprites.dump(), compose, std::move(pngs));
    return sprites;
}

} // namespace

Atlas MakeAtlas(const std::string& name, const std::vector<Picture>& pictures) {
    std::set<std::string> names;
    std::vector<Picture> small, large;
    for (const Picture& picture : pictures) {
        for (const std::string& sprite : picture.names) {
            if (!names.insert(sprite).second)
                throw Failure("two pictures are named {0}", sprite);
        }
        (picture.width * picture.height > kMostSharingPixels ? large : small).push_back(picture);
    }

    Atlas atlas;
    // Made even if no picture is small, and before the large ones: the count of textures then
    // starts at 1, so those are called "name.1.png", "name.2.png" and so on.
    Json sprites = AddTexture(atlas, name + ".png", small);
    for (const Picture& picture : large) {
        const std::string file = Format("{0}.{1}.png", name, atlas.pngs.size());
        Json own = AddTexture(atlas, file, {picture});
        for (Json& sprite : own)
            sprite["texture"] = file;
        sprites.update(own);
    }
    atlas.description = Json{{"texture", name + ".png"}, {"sprites", sprites}}.dump();
    return atlas;
}

} // namespace Packer
