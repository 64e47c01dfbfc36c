#include "packer/convert/video.h"

#include "base/record.h"
#include "packer/convert/picture.h"
#include "packer/fault.h"
#include "packer/io.h"
#include "packer/workbench.h"

#include <nlohmann/json.hpp>

namespace Packer {
namespace {

constexpr int kFramesPerSecond = 24;

/// What the camera sees. At zoom 1 that is as much of the still as fits; x and y run from 0, the view against the left
/// or the top, to 1, against the right or the bottom.
struct View {
    double x = 0.5;
    double y = 0.5;
    double zoom = 1;

    [[nodiscard]] bool IsInside() const { return x >= 0 && x <= 1 && y >= 0 && y <= 1 && zoom >= 1; }

    BOOST_DESCRIBE_CLASS(View, (), (x, y, zoom), (), ())
};

struct Recipe {
    /// An SVG, relative to the recipe.
    std::string still;
    int width = 0;
    int height = 0;
    double seconds = 0;
    View from;
    View to;
    /// The camera comes back to `from`, so that the video can repeat.
    bool returns = false;

    BOOST_DESCRIBE_CLASS(Recipe, (), (still, width, height, seconds, from, to, returns), (), ())
};

int FrameCount(const Recipe& recipe) {
    return static_cast<int>(std::lround(recipe.seconds * kFramesPerSecond));
}

/// The move is made by the "perspective" filter, which unlike "crop" and "zoompan" takes fractions of a pixel.
std::string Filters(const Recipe& recipe, const Picture& still) {
    const std::string eased = Format("(1-cos({0}*PI*in/{1}))/2", recipe.returns ? 2 : 1, FrameCount(recipe));
    const auto between = [&](double View::*field) {
        return Format("({0}+({1})*{2})", recipe.from.*field, recipe.to.*field - recipe.from.*field, eased);
    };
    const double fit = std::min(1.0 * still.width / recipe.width, 1.0 * still.height / recipe.height);
    const std::string width = Format("{0}/{1}", recipe.width * fit, between(&View::zoom));
    const std::string height = Format("{0}/{1}", recipe.height * fit, between(&View::zoom));
    const std::string left = Format("(W-{0})*{1}", width, between(&View::x));
    const std::string top = Format("(H-{0})*{1}", height, between(&View::y));
    const std::string corners =
        Format("x0={0}:y0={1}:x1={0}+{2}:y1={1}:x2={0}:y2={1}+{3}:x3={0}+{2}:y3={1}+{3}", left, top, width, height);
    return Format("format=yuv420p,loop=-1:1,setpts=N/{0}/TB,perspective={1}:eval=frame,scale={2}:{3},setsar=1",
                  kFramesPerSecond, corners, recipe.width, recipe.height);
}

std::string Film(const Recipe& recipe, const std::string& filters, const std::string& stillPng) {
    const Workbench bench;
    bench.Put("still.png", stillPng);
    // One encoder thread, because their number would change the bytes.
    bench.Run({"ffmpeg",
               "-loglevel",
               "error",
               "-framerate",
               std::to_string(kFramesPerSecond),
               "-i",
               "still.png",
               "-vf",
               filters,
               "-frames:v",
               std::to_string(FrameCount(recipe)),
               "-c:v",
               "libx264",
               "-preset",
               "veryfast",
               "-crf",
               "21",
               "-threads",
               "1",
               "-colorspace",
               "smpte170m",
               "-fflags",
               "+bitexact",
               "-movflags",
               "+faststart",
               "video.mp4"});
    return bench.Take("video.mp4");
}

} // namespace

Conversion::Ptr MakeVideo(const std::filesystem::path& recipeFile) {
    const auto recipe = FromJson<Recipe>(MustParseJson(MustRead(recipeFile)));
    if (recipe.width <= 0 || recipe.height <= 0 || recipe.width % 2 != 0 || recipe.height % 2 != 0 ||
        FrameCount(recipe) <= 0)
        throw Failure("a video needs an even \"width\" and \"height\", and its \"seconds\"");
    if (!recipe.from.IsInside() || !recipe.to.IsInside())
        throw Failure("\"x\" and \"y\" run from 0 to 1, and \"zoom\" from 1 up");
    const auto stills = ReadPictures((recipeFile.parent_path() / recipe.still).lexically_normal());
    if (stills.size() != 1)
        throw Failure("the still must be one picture");

    const auto film = [recipe](const std::string& filters, const auto& inputs) {
        return Film(recipe, filters, inputs[0]);
    };
    return std::make_shared<Conversion>("video 1", Filters(recipe, stills[0]), film, std::vector{stills[0].png});
}

} // namespace Packer
