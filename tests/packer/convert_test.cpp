/*
 * Each test writes small sources with Put, packs them with PackWell and decodes the converted
 * files to check them. Pictures come back as pixels through Picture, while sounds and videos go
 * through Decode, which runs ffmpeg in a Workbench. The expected pixels, seconds and decibels
 * follow by arithmetic from the sources written in the test, so a change to a source usually
 * changes the numbers below it.
 */
#include "base/record.h"
#include "pack_fixture.h"
#include "packer/convert/bitmap.h"
#include "packer/convert/samples.h"
#include "packer/workbench.h"

#include <cmath>

using testing::AllOf;
using testing::HasSubstr;

namespace {

// Pixels carry alpha in the highest byte and red in the lowest, so blue is the ff just below the
// alpha.
constexpr std::uint32_t kRed = 0xff0000ff;
constexpr std::uint32_t kBlue = 0xffff0000;

class ConvertTest : public PackFixture {
protected:
    Packer::Bitmap Picture(const std::string& name) const {
        return Packer::Bitmap::FromPng(Output("resources/" + name));
    }

    // The format arguments follow the input, so ffmpeg applies them to the output. They must
    // include -f, because the name "decoded" has no extension from which ffmpeg could tell a
    // format.
    std::string Decode(const std::string& name, const std::vector<std::string>& format) const {
        const Packer::Workbench bench;
        std::vector<std::string> command{"ffmpeg", "-i", m_Options.output / "resources" / name};
        command.insert(command.end(), format.begin(), format.end());
        command.push_back("decoded");
        bench.Run(command);
        return bench.Take("decoded");
    }

    // Raw samples have no header, so the caller has to give the channel count that the file really
    // has.
    Packer::Samples Sound(const std::string& name, int channels) const {
        return Packer::Samples::FromRaw(Decode(name, {"-f", "f32le"}), channels);
    }

    // The mean power between two times in seconds, over the values of all channels. A constant
    // value of 0.1 has a mean square of 0.01 and gives -20. A sound that ends before the time "to"
    // makes at() throw.
    static double Decibels(const Packer::Samples& sound, double from, double to) {
        double energy = 0;
        for (std::size_t i = sound.CountIn(from); i < sound.CountIn(to); ++i)
            energy += sound.values.at(i) * sound.values.at(i);
        return 10 * std::log10(energy / static_cast<double>(sound.CountIn(to - from)));
    }
};

} // namespace

// The two parts include each other, so this also shows that a circle of includes comes to an end.
// The id "dot" belongs both to a nested picture and to a shape in a part, and the reference must
// find the shape.
TEST_F(ConvertTest, ASheetsPicturesReachIncludedPartsAndInheritFromTheSheet) {
    Put("resources/art/deep/dot.svg",
        R"(<svg><xi:include href="../parts.svg"/><defs><rect id="dot" width="1" height="1"/></defs></svg>)");
    Put("resources/art/parts.svg", R"(<svg><xi:include href="deep/dot.svg"/><rect width="9" height="9"/></svg>)");
    Put("resources/all.sheet.svg", R"(<svg width="99" height="99" fill="red"><xi:include href="art/parts.svg"/>
        <svg id="dot" x="50" width="4" height="2" viewBox="0 0 2 1"><use href="#dot"/></svg>
        <svg id="unused" data-name="a sub/b" width="1" height="1" fill="blue"><use href="#dot"/></svg></svg>)");
    PackWell();
    // The viewBox of 2 by 1 is drawn on 4 by 2 pixels, so the unit square covers the left two
    // pixels of both rows. Its red is inherited from the sheet.
    EXPECT_THAT(Picture("dot.png").pixels, testing::ElementsAre(kRed, kRed, 0, 0, kRed, kRed, 0, 0));
    EXPECT_EQ(Picture("a.png").At(0, 0), kBlue);
    EXPECT_EQ(Picture("sub/b.png").At(0, 0), kBlue);
    // The names in data-name replace the id, so no picture is made under the id.
    EXPECT_EQ(Output("resources/unused.png"), "");
}

TEST_F(ConvertTest, AnAtlasTellsWhereItsSpritesLieAndExtrudesTheirEdges) {
    Put("resources/Kit.atlas/red.svg", Square("red"));
    Put("resources/Kit.atlas/more.sheet.svg",
        R"(<svg><svg id="blue" width="300" height="8" data-border="1 2 3 4"><rect width="300" height="8" fill="blue"/></svg></svg>)");
    PackWell();

    const auto atlas = ParseJson(Output("resources/Kit.asset"));
    ASSERT_TRUE(atlas);
    Packer::Bitmap texture = Picture(MemberOr<std::string>(*atlas, "texture"));
    const Json& sprites = *FindMember(*atlas, "sprites");
    for (const auto& [name, color] : {std::pair{"red", kRed}, {"blue", kBlue}}) {
        const auto number = [&](const char* key) { return MemberOr<int>(*FindMember(sprites, name), key); };
        // These two pixels lie diagonally just outside the sprite's corners. They have its colour
        // only if the edges were extruded both ways.
        EXPECT_EQ(texture.At(number("x") - 1, number("y") - 1), color);
        EXPECT_EQ(texture.At(number("x") + number("w"), number("y") + number("h")), color);
    }
    EXPECT_THAT(ToJsonText(*FindMember(sprites, "blue")), HasSubstr(R"("w":300,"h":8,"border":[1,2,3,4])"));
}

TEST_F(ConvertTest, ALargePictureOfAnAtlasGetsATextureOfItsOwn) {
    Put("resources/Kit.atlas/red.svg", Square("red"));
    Put("resources/Kit.atlas/dress.svg",
        R"(<svg width="640" height="1270"><rect width="9" height="9" fill="blue"/></svg>)");
    PackWell();
    EXPECT_THAT(Output("resources/Kit.asset"), HasSubstr(R"("h":1270,"border":[0,0,0,0],"texture":"Kit.1.png")"));
    // The blue square is 9 pixels wide and high, so this pixel lies in it even if the picture is
    // set in by a pixel or two.
    EXPECT_EQ(Picture("Kit.1.png").At(2, 2), kBlue);
    EXPECT_LT(Picture("Kit.png").height, 100);
}

// The file b.json is written first and has the lower INDEX, so only sorting by file name puts the
// row of a.json first. English fills both the empty German text and the absent Malay one, and a
// SCRIPT that is a plain number stays as it is.
TEST_F(ConvertTest, ATableIsJoinedInNameOrderAndItsLanguagesAreFilled) {
    Put("resources/T.table/b.json", R"([{"INDEX": 1, "SCRIPT": {"ENGLISH": "Yes", "KOREAN": "네", "GERMAN": ""}}])");
    Put("resources/T.table/a.json", R"([{"INDEX": 2, "SCRIPT": 7}])");
    PackWell();
    EXPECT_THAT(Output("resources/T.json"),
                AllOf(testing::StartsWith(R"([{"INDEX":2,"SCRIPT":7},{"INDEX":1)"), HasSubstr(R"("KOREAN":"네")"),
                      HasSubstr(R"("GERMAN":"Yes")"), HasSubstr(R"("MALAY":"Yes")")));
}

// At 120 quarter notes a minute a bar of four lasts 2 seconds, so both tunes last 4. The only note
// of "late" starts at 3.5 seconds, so its sound has to ring on over the start for the loop to join
// smoothly.
TEST_F(ConvertTest, ATuneLastsToItsLastBarLineAndItsTailRingsOverItsStart) {
    const std::string head = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n";
    Put("resources/late.abc", head + "V:1\n%%MIDI program 46\nz4|\n%%MIDI program 10\nz3c|\nV:2\nz4|z4|\n");
    Put("resources/soft.abc", head + "!pp!CEGc|C2z2|\n");
    PackWell();

    const Packer::Samples late = Sound("late.ogg", 2), soft = Sound("soft.ogg", 2);
    EXPECT_EQ(late.values.size(), late.CountIn(4));
    EXPECT_EQ(soft.values.size(), soft.CountIn(4));
    EXPECT_NEAR(Decibels(late, 0, 0.05), Decibels(late, 3.95, 4), 4);
    // The tune is marked very soft, yet it comes out at the common loudness.
    EXPECT_NEAR(Decibels(soft, 0, 4), -22, 1);
}

// The second beep is padded by 0.3 seconds and the whole by another 0.1, so the beeps sound from
// 0.1 to 0.3 and from 0.4 to 0.6. Both windows lie well inside them. Levelling keeps the 6
// decibels between the layers, and the 2 seconds of silence at the end are cut off.
TEST_F(ConvertTest, AnEffectMixesItsLayersAndIsLevelled) {
    Put("resources/two.sfx",
        "# Two beeps.\nsynth 0.2 sine 440 gain -30\nsynth 0.2 sine 660 gain -36 pad 0.3\nthen pad 0.1 2\nlevel -4\n");
    PackWell();
    const Packer::Samples sound = Sound("two.wav", 1);
    EXPECT_NEAR(Decibels(sound, 0.15, 0.25), -22, 0.5);
    EXPECT_NEAR(Decibels(sound, 0.45, 0.55), -28, 0.5);
    EXPECT_LE(sound.values.size(), sound.CountIn(0.6));
}

TEST_F(ConvertTest, AVideoPansOverItsStill) {
    Put("resources/still.svg",
        R"(<svg width="64" height="32"><rect width="64" height="32"/><rect x="32" width="32" height="32" fill="#fff"/></svg>)");
    Put("resources/pan.video.json",
        R"({"still": "still.svg", "width": 16, "height": 16, "seconds": 1, "from": {"x": 0}, "to": {"x": 1}})");
    PackWell();
    // Each frame is shrunk to one grey pixel and thus to one byte, so the size is the number of
    // frames: 24 for one second.
    const std::string frames = Decode("pan.mp4", {"-s", "1x1", "-pix_fmt", "gray", "-f", "rawvideo"});
    ASSERT_EQ(frames.size(), 24u);
    // The view moves from the black half to the white one. Where char is signed, a white byte
    // would compare as -1 without the cast.
    EXPECT_LT(static_cast<unsigned char>(frames.front()), 20);
    EXPECT_GT(static_cast<unsigned char>(frames.back()), 235);
}
