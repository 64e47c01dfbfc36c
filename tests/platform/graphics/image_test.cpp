/*
 * Encodes small pictures, decodes them again by the quick reader for the packer's own files and by
 * the general one, and compares the pixels. Crafted and damaged files go through the general
 * decoder, which has to refuse them without a result. Other tests go through textures, bundles and
 * widgets, where painting may happen long after loading, so they change or drop the source in
 * between and then look at the drawn picture or the log. The order of those steps is what they
 * test.
 */
#include "base/files.h"
#include "packer/convert/bitmap.h"
#include "packer/zip_writer.h"
#include "platform/graphics/plain_png.h"
#include "platform/graphics/texture.h"
#include "platform/io/asset_bundle.h"
#include "platform/ui/texture_widget.h"
#include "support/host/crafted_png.h"
#include "support/host/host_test.h"

#include <algorithm>
#include <bit>
#include <random>
#include <sys/mman.h>
#include <unistd.h>

namespace {

using ImageTest = HostTest;

/// As the packer writes it.
std::string Plain(const Image& image) {
    // The bit cast compiles only while a Pixel is exactly four bytes, the size of the bitmap's
    // entries, and it copies the channels in the order they have in memory.
    Packer::Bitmap bitmap{image.Width(), image.Height()};
    std::ranges::transform(image.Pixels(), bitmap.pixels.begin(), std::bit_cast<std::uint32_t, Pixel>);
    return bitmap.ToPng();
}

// One pixel with an alpha of 7 among opaque ones is enough to make the whole picture count as not
// opaque.
Image Sample() {
    Image image(3, 2, {10, 20, 30, 255});
    image.At(2, 0) = {200, 100, 50, 7};
    return image;
}

TEST_F(ImageTest, PixelsSurviveAFileAndATexture) {
    AddResource("Textures/sample.png", Sample().EncodePng());
    const auto texture = Resources::Current().Load<Texture>("Textures/sample");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Name(), "sample");
    EXPECT_FALSE(texture->IsOpaque());
    EXPECT_EQ(texture->ReadPixels()->Pixels(), Sample().Pixels());

    // A texture made from an image in memory has no file to read again, so it gives no pixels
    // back.
    EXPECT_FALSE(Texture("made", Sample()).ReadPixels());
}

TEST_F(ImageTest, ThePackersFilesAreReadTheQuickWay) {
    // The alpha of a single pixel decides both answers: 255 leaves the picture opaque, 7 does not.
    for (const std::uint8_t alpha : {255, 7}) {
        Image image(5, 9, {10, 20, 30, 255});
        image.At(4, 3) = {200, 100, 50, alpha};
        image.At(0, 8) = {1, 2, 3, 255};
        std::string png = Plain(image);
        EXPECT_EQ(PlainPng(png, image.Size()).IsOpaque(), alpha == 255);
        // Opacity has to be known from the first 60 bytes. The signature and header chunk of a PNG
        // take 33 of them, so 27 are left for whatever tells it.
        EXPECT_EQ(PlainPng::StartsOpaque(png.substr(0, 60)), alpha == 255);
        EXPECT_EQ(PlainPng(png, image.Size()).Decode().value_or(Image()).Pixels(), image.Pixels());

        // The chunk's data starts 4 bytes after the find, so this flips one bit in its seventh
        // byte. The chunk's checksum no longer matches.
        png[png.find("IDAT") + 10] ^= 1;
        EXPECT_FALSE(Image::DecodePng(png));
    }
}

TEST_F(ImageTest, APictureDecodedInTheMemoryOfALargerOneKeepsOnlyThePagesItNeeds) {
    // Leaves the memory of 1,440,000 pixels behind for the decodings below to take over.
    Image::Recycle(PlainPng(Plain(Image(1200, 1200, {1, 2, 3, 255})), {1200, 1200}).Decode().value());
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // Pictures of several heights end at different places within a page, so that some end just before the scratch
    // space that decoding used past them.
    for (int height = 700; height < 708; ++height) {
        // One more row adds 700 pixels of 4 bytes, 2800 bytes, which is no whole number of pages,
        // so the end moves within its page from one height to the next.
        Image small(700, height, {4, 5, 6, 255});
        small.At(699, height - 1) = {7, 8, 9, 255};
        std::optional<Image> decoded = PlainPng(Plain(small), small.Size()).Decode();
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->Pixels(), small.Pixels());

        const std::vector<Pixel>& pixels = decoded->Pixels();
        // Without the larger capacity there would be no spare pages behind the pixels, and the
        // count below would prove nothing.
        ASSERT_GE(pixels.capacity(), 1200u * 1200) << "The larger picture's memory was not used again";
        // Rounds the end of the pixels up and the end of the capacity down, so that only whole
        // pages past the picture are counted. With pages of 4096, a range from 5000 to 13000
        // becomes 8192 to 12288, one page.
        const auto first = (reinterpret_cast<std::uintptr_t>(pixels.data() + pixels.size()) + page - 1) & ~(page - 1);
        const auto end = reinterpret_cast<std::uintptr_t>(pixels.data() + pixels.capacity()) & ~(page - 1);
        std::vector<unsigned char> resident((end - first) / page);
        // mincore needs a start on a page boundary and fills one byte for a page, whose lowest bit
        // says whether the page is in memory.
        ASSERT_EQ(mincore(reinterpret_cast<void*>(first), end - first, resident.data()), 0);
        EXPECT_EQ(std::ranges::count_if(resident, [](unsigned char flags) { return flags & 1; }), 0) << height;
        // Hands the memory back, so that the next height is decoded in it too.
        Image::Recycle(std::move(*decoded));
    }
}

TEST_F(ImageTest, RefusesRubbishCutFilesAndHugePictures) {
    const std::string png = Sample().EncodePng();
    EXPECT_FALSE(Image::DecodePng(""));
    EXPECT_FALSE(Image::DecodePng("<html>Not found</html>"));
    // The closing chunk is 12 bytes long, so a cut of 24 also reaches into what stands before it.
    EXPECT_FALSE(Image::DecodePng(png.substr(0, png.size() - 24)));
    EXPECT_TRUE(Image::DecodePng(Image(Image::kMaxSide, 1).EncodePng()));
    EXPECT_FALSE(Image::DecodePng(Image(Image::kMaxSide + 1, 1).EncodePng()));
}

TEST_F(ImageTest, APictureFromOutsideIsDecodedOnlyIfItFollowsEveryRuleOfTheFormat) {
    using namespace CraftedPng;
    // The explicit length of 10 keeps the zero byte and the two letters after it, which a plain
    // literal would lose.
    const std::string text = Chunk("tEXt", std::string("Comment\0hi", 10)), rows = Zlib(Rows(3, 4));
    const std::string spread = File({Chunk("IHDR", Header(4, 3, kGrey)), text, Chunk("IDAT", rows.substr(0, 5)),
                                     Chunk("IDAT", rows.substr(5)), text, Chunk("IEND", "")});
    // The last row is filled with 80. What follows the end is no part of a file.
    for (const std::string& good : {Grey(), Rgb(), spread})
        EXPECT_EQ(Image::DecodePng(good).value_or(Image(4, 3)).At(3, 2), (Pixel{80, 80, 80, 255}));
    // A refused file falls back to a picture of 4 by 3, so that At(3, 2) stays within bounds.
    for (const auto& [name, file] : Trailed())
        EXPECT_EQ(Image::DecodePng(file).value_or(Image(4, 3)).At(3, 2), (Pixel{80, 80, 80, 255})) << name;
    // Interlaced, the seven passes of a 4 by 3 picture have 6 rows of 18 bytes in all, filters included.
    std::string interlaced = Header(4, 3, kGrey);
    // The last byte of the header chunk is the interlace method, and 1 means interlaced.
    interlaced.back() = 1;
    // 18 bytes fill the passes exactly and are accepted, while a nineteenth makes the file
    // invalid.
    for (const int extra : {0, 1})
        EXPECT_EQ(Image::DecodePng(File({Chunk("IHDR", interlaced), Chunk("IDAT", Zlib(std::string(18 + extra, '\0'))),
                                         Chunk("IEND", "")}))
                      .has_value(),
                  extra == 0);
    EXPECT_EQ(Image::DecodePng(Plain(Sample())).value_or(Image()).Pixels(), Sample().Pixels());
    EXPECT_EQ(Image::DecodePng(Sample().EncodePng()).value_or(Image()).Pixels(), Sample().Pixels());

    for (const auto& [name, file] : RuleBreakers())
        EXPECT_FALSE(Image::DecodePng(file)) << name;
}

TEST_F(ImageTest, ALargePictureIsLetGoWhileHiddenAndPaintedAgainWhenItReturns) {
    constexpr Pixel kRed{255, 0, 0, 255};
    int paintings = 0;
    Node& node = *Build(R"(<Texture size="100 100"/>)");
    node.Get<TextureWidget>()->SetTexture(Texture::FromPainter("large", {2000, 2000}, [&] {
        ++paintings;
        return Image(2000, 2000, kRed);
    }));
    // The second step paints nothing new because the picture is still held. The count reaches 2 on
    // the return, which shows that hiding had let the pixels go.
    for (const auto& [isShown, paintingsSoFar] : {std::pair(true, 1), {true, 1}, {false, 1}, {true, 2}}) {
        node.SetActive(isShown);
        EXPECT_EQ(Picture().At(360, 640) == kRed, isShown);
        EXPECT_EQ(paintings, paintingsSoFar);
    }
}

TEST_F(ImageTest, APictureIsMeasuredFromItsStartReadAgainWhenPaintedAndOutlivesItsBundle) {
    // Large enough that its pixels lie far past the start that is read.
    Image noise(300, 200);
    // A fixed seed gives the same noise in every run. Two random bytes for each of 60,000 pixels
    // are about 120,000 bytes that hardly compress, which carries the file past the 100,000
    // checked below.
    std::mt19937 random(7);
    for (Pixel& pixel : noise.Pixels())
        pixel = {static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()), 9, 255};
    const std::filesystem::path path = DataFolder() / "pictures.bundle";
    WriteFile(path, Packer::MakeZip({{"opaque.png", Plain(noise)}, {"clear.png", Image(2, 2).EncodePng()}}));
    std::shared_ptr<AssetBundle> bundle = AssetBundle::Open(path);
    ASSERT_TRUE(bundle);
    ASSERT_GT(bundle->Read("opaque.png").value_or("").size(), 100'000u);
    const std::shared_ptr<Texture> opaque = bundle->Load<Texture>("opaque"), clear = bundle->Load<Texture>("clear");
    // The bundle goes before any pixel is read, so the textures must be able to reach their data
    // without it.
    bundle->Unload();
    bundle.reset();
    ASSERT_TRUE(opaque && clear);
    EXPECT_EQ(opaque->Size(), Vec2(300, 200));
    EXPECT_TRUE(opaque->IsOpaque());
    EXPECT_FALSE(clear->IsOpaque());
    EXPECT_EQ(opaque->ReadPixels().value_or(Image()).Pixels(), noise.Pixels());

    // A loose file that changes its size before it is painted is damage, not a picture of another size.
    AddResource("Textures/grows.png", Image(2, 2).EncodePng());
    // Building reads the size of 2 by 2 but does not paint yet, so the file can still be replaced
    // before the picture is drawn.
    Build(R"(<Texture image="Textures/grows" size="100 100"/>)");
    AddResource("Textures/grows.png", Image(4, 4, {0, 255, 0, 255}).EncodePng());
    // The middle, where the widget stands, has the colour of the corner: nothing was drawn.
    EXPECT_EQ(Picture().At(360, 640), Picture().At(0, 0));
    EXPECT_EQ(TakeLogged("grows is damaged"), 1);
}

TEST_F(ImageTest, APictureDamagedPastItsHeaderIsLoggedOnceWhenDrawn) {
    const std::string png = Sample().EncodePng();
    // The cut leaves the header whole, so the damage comes to light when the pixels are decoded.
    AddResource("cut.png", png.substr(0, png.size() - 24));
    Build(R"(<Texture image="cut"/>)");
    EXPECT_EQ(Picture().At(360, 640), Picture().At(0, 0));
    EXPECT_EQ(TakeLogged("cut is damaged"), 1);
}

} // namespace
