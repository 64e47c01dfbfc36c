#include "packer/convert/bitmap.h"
#include "platform/graphics/plain_png.h"
#include "platform/graphics/texture.h"
#include "platform/ui/texture_widget.h"
#include "support/host/host_test.h"

#include <algorithm>
#include <bit>

namespace {

using ImageTest = HostTest;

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

    EXPECT_FALSE(Texture("made", Sample()).ReadPixels());
}

TEST_F(ImageTest, ThePackersFilesAreReadTheQuickWay) {
    for (const std::uint8_t alpha : {255, 7}) {
        Image image(5, 9, {10, 20, 30, 255});
        image.At(4, 3) = {200, 100, 50, alpha};
        image.At(0, 8) = {1, 2, 3, 255};
        Packer::Bitmap bitmap{image.Width(), image.Height()};
        std::ranges::transform(image.Pixels(), bitmap.pixels.begin(), std::bit_cast<std::uint32_t, Pixel>);
        std::string png = bitmap.ToPng();
        EXPECT_EQ(PlainPng(png, image.Size()).IsOpaque(), alpha == 255);
        EXPECT_EQ(PlainPng(png, image.Size()).Decode().value_or(Image()).Pixels(), image.Pixels());

        png[png.find("IDAT") + 10] ^= 1;
        EXPECT_FALSE(Image::DecodePng(png));
    }
}

TEST_F(ImageTest, RefusesRubbishCutFilesAndHugePictures) {
    const std::string png = Sample().EncodePng();
    EXPECT_FALSE(Image::DecodePng(""));
    EXPECT_FALSE(Image::DecodePng("<html>Not found</html>"));
    EXPECT_FALSE(Image::DecodePng(png.substr(0, png.size() - 24)));
    EXPECT_TRUE(Image::DecodePng(Image(Image::kMaxSide, 1).EncodePng()));
    EXPECT_FALSE(Image::DecodePng(Image(Image::kMaxSide + 1, 1).EncodePng()));
}

TEST_F(ImageTest, ALargePictureIsLetGoWhileHiddenAndPaintedAgainWhenItReturns) {
    constexpr Pixel kRed{255, 0, 0, 255};
    int paintings = 0;
    Node& node = *Build(R"(<Texture size="100 100"/>)");
    node.Get<TextureWidget>()->SetTexture(Texture::FromPainter("large", {2000, 2000}, [&] {
        ++paintings;
        return Image(2000, 2000, kRed);
    }));
    for (const auto& [isShown, paintingsSoFar] : {std::pair(true, 1), {true, 1}, {false, 1}, {true, 2}}) {
        node.SetActive(isShown);
        EXPECT_EQ(Picture().At(360, 640) == kRed, isShown);
        EXPECT_EQ(paintings, paintingsSoFar);
    }
}

TEST_F(ImageTest, APictureDamagedPastItsHeaderIsLoggedOnceWhenDrawn) {
    const std::string png = Sample().EncodePng();
    AddResource("cut.png", png.substr(0, png.size() - 24));
    Build(R"(<Texture image="cut"/>)");
    EXPECT_EQ(Picture().At(360, 640), Picture().At(0, 0));
    EXPECT_EQ(TakeLogged("cut is damaged"), 1);
}

} // namespace
