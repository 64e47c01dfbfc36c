#include "platform/graphics/texture.h"
#include "support/host/host_test.h"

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
    EXPECT_EQ(Texture("made", Sample(), Texture::Access::Readable).ReadPixels()->Pixels(), Sample().Pixels());
}

TEST_F(ImageTest, RefusesRubbishCutFilesAndHugePictures) {
    const std::string png = Sample().EncodePng();
    EXPECT_FALSE(Image::DecodePng(""));
    EXPECT_FALSE(Image::DecodePng("<html>Not found</html>"));
    EXPECT_FALSE(Image::DecodePng(png.substr(0, png.size() - 24)));
    EXPECT_TRUE(Image::DecodePng(Image(Image::kMaxSide, 1).EncodePng()));
    EXPECT_FALSE(Image::DecodePng(Image(Image::kMaxSide + 1, 1).EncodePng()));
}

TEST_F(ImageTest, APictureDamagedPastItsHeaderIsLoggedOnceWhenDrawn) {
    const std::string png = Sample().EncodePng();
    AddResource("cut.png", png.substr(0, png.size() - 24));
    Build(R"(<Texture image="cut"/>)");
    EXPECT_EQ(Picture().At(360, 640), Picture().At(0, 0));
    EXPECT_EQ(TakeLogged("cut is damaged"), 1);
}

} // namespace
