/*
 * Looks up font faces in a JSON table instead of asking the system for them. The first tests build
 * a FontTable from an assets folder, the JSON text and a name to use in error lines, then call
 * Find with a family and style and count the captured errors. They cover the choice of style,
 * unreadable tables, and single entries that are dropped without losing the rest. The last test
 * hands such a table to a FontLibrary and draws real text through a TextRenderer.
 */
#include "platform/sdl/FontTable.h"

#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/TextRenderer.h"
#include "tests/platform/sdl/WindowFixture.h"

namespace {

using Engine::Sdl::FontTable;

// One family has a regular and a bold face but no italic, the other a single face at index 1, so
// the cases can ask for styles the table lacks.
constexpr const char* kTable = R"({"faces": [
    {"family": "Noto Sans", "file": "fonts/NotoSans-Regular.ttf"},
    {"family": "Noto Sans", "file": "fonts/NotoSans-Bold.ttf", "bold": true},
    {"family": "Noto Sans CJK KR", "file": "fonts/NotoSansCJKkr.otf", "index": 1}
]})";

TEST(FontTableTest, FindsAFamilyInTheStyleNearestToTheOneAskedFor) {
    struct Case {
        const char* family;
        bool bold;
        bool italic;
        const char* file; // nullptr: not installed
        // Whether the face found is itself bold, which can differ from what was asked for.
        bool boldFace;
    };
    const Case cases[] = {
        {"Noto Sans", false, false, "fonts/NotoSans-Regular.ttf", false},
        {"noto sans", false, false, "fonts/NotoSans-Regular.ttf", false}, // family names ignore case
        {"Noto Sans", true, false, "fonts/NotoSans-Bold.ttf", true},
        {"Noto Sans", false, true, "fonts/NotoSans-Regular.ttf", false},     // italic is made up from the regular
        {"Noto Sans CJK KR", true, false, "fonts/NotoSansCJKkr.otf", false}, // no bold face: the rasteriser's bold
        {"Noto Sans Hebrew", false, false, nullptr, false},                  // no nearest match of another family
    };
    FontTable table("/page/assets", kTable, "the test table");
    for (const Case& c : cases) {
        const auto found = table.Find(c.family, c.bold, c.italic);
        if (!c.file) {
            EXPECT_FALSE(found) << c.family;
            continue;
        }
        ASSERT_TRUE(found) << c.family;
        // The table lists paths relative to the assets folder, and Find returns them joined to it:
        // "/page/assets/fonts/NotoSans-Bold.ttf" for the bold face.
        EXPECT_EQ(found->file, (std::filesystem::path("/page/assets") / c.file).string()) << c.family;
        EXPECT_EQ(found->bold, c.boldFace) << c.family;
        // The flags describe the face found and not the request: asking for italic yields the
        // regular face with italic false, which tells the caller that the slant is still to be
        // made.
        EXPECT_FALSE(found->italic) << c.family;
        EXPECT_TRUE(found->sameFamily) << c.family;
    }
    EXPECT_EQ(table.Find("Noto Sans CJK KR", false, false)->index, 1);
}

TEST(FontTableTest, ATableThatCannotBeReadIsOneErrorLineAndNoFaces) {
    // Besides text that is no JSON, these are valid documents of the wrong shape: an array at the
    // top, "faces" as an object, and no "faces" at all.
    const char* damaged[] = {"", "not json", "[]", R"({"faces": {}})", R"({"fonts": []})"};
    for (const char* json : damaged) {
        Engine::LogCapture log;
        FontTable table("/assets", json, "fonts.json");
        EXPECT_FALSE(table.Find("Noto Sans", false, false)) << json;
        // Counted after the lookup, so the single line covers both building the table and
        // searching it.
        ASSERT_EQ(log.Errors().size(), 1u) << json;
        EXPECT_NE(log.Errors().front().find("fonts.json"), std::string::npos) << json;
    }
}

TEST(FontTableTest, AFaceWithoutAFamilyOrAFileIsLeftOutAlone) {
    Engine::LogCapture log;
    FontTable table("/assets", R"({"faces": [
        {"family": "Noto Sans"}, {"file": "x.ttf"}, 7, {"family": "Noto Sans Thai", "file": "thai.ttf", "index": "one"}
    ]})",
                    "fonts.json");
    EXPECT_FALSE(table.Find("Noto Sans", false, false));
    ASSERT_TRUE(table.Find("Noto Sans Thai", false, false));
    EXPECT_EQ(table.Find("Noto Sans Thai", false, false)->index, 0); // an index that is no number is the first face
    // One line each for the entry without a file, the one without a family and the bare number.
    // The index "one" falls back to 0 without a line of its own.
    EXPECT_EQ(log.Errors().size(), 3u);
}

TEST(FontTableTest, AFaceOutsideTheAssetsFolderOrAtANumberNoCollectionHasIsLeftOutWithALine) {
    struct Case {
        const char* face;
        bool kept;
    };
    // Paths are judged by where their ".." parts lead: "fonts/.." comes back to the assets folder
    // and is kept, while "fonts/../.." climbs above it. The largest index is 2^64 - 1, which would
    // turn into -1 if it were narrowed to a signed int before the range check.
    const Case cases[] = {
        {R"("file": "/ofsntNotoSans-Regular.ttf")", false}, // the fuzzer's finding: an absolute path
        {R"("file": "../NotoSans-Regular.ttf")", false},
        {R"("file": "fonts/../../etc/NotoSans-Regular.ttf")", false},
        {R"("file": "fonts/../NotoSans-Regular.ttf")", true}, // still under the assets
        {R"("file": "fonts/NotoSans-Regular.ttf", "index": -1)", false},
        {R"("file": "fonts/NotoSans-Regular.ttf", "index": 70000)", false},
        {R"("file": "fonts/NotoSans-Regular.ttf", "index": 18446744073709551615)", false},
        {R"("file": "fonts/NotoSans-Regular.ttf", "index": 3)", true},
    };
    for (const Case& c : cases) {
        Engine::LogCapture log;
        // Splices the row into a complete face entry, so the family is present each time and the
        // file or index alone decides the outcome.
        FontTable table("/page/assets", std::string(R"({"faces": [{"family": "Noto Sans", )") + c.face + "}]}",
                        "fonts.json");
        const auto found = table.Find("Noto Sans", false, false);
        EXPECT_EQ(found.has_value(), c.kept) << c.face;
        EXPECT_EQ(log.Errors().size(), c.kept ? 0u : 1u) << c.face;
        if (found) {
            // A search from the back that starts at position 0 can match only there, which makes
            // this a test for the prefix.
            EXPECT_EQ(found->file.rfind("/page/assets/", 0), 0u) << found->file;
        }
    }
}

// The browser's road: no fontconfig, every face from the shipped table.
class FontTableTextTest : public Testing::WindowFixture {};

TEST_F(FontTableTextTest, TextInEveryScriptIsSetFromTheTablesFacesAlone) {
    OpenWindow();
    // The page's faces lie under its assets folder: here, the machine's own.
    std::filesystem::create_directories(assets.Path() / "fonts");
    for (const char* face : {"truetype/noto/NotoSans-Regular.ttf", "truetype/noto/NotoSansArabic-Regular.ttf",
                             "truetype/noto/NotoSansThai-Regular.ttf", "opentype/noto/NotoSansCJK-Regular.ttc"}) {
        const std::filesystem::path file = std::filesystem::path("/usr/share/fonts") / face;
        // Links bring the system's fonts under the assets folder, as the table refuses absolute
        // paths. A link can be made even when its target is missing, so an absent font shows up
        // later, when the text is drawn.
        std::filesystem::create_symlink(file, assets.Path() / "fonts" / file.filename());
    }
    const std::string table = R"({"faces": [
        {"family": "Noto Sans", "file": "fonts/NotoSans-Regular.ttf"},
        {"family": "Noto Sans Arabic", "file": "fonts/NotoSansArabic-Regular.ttf"},
        {"family": "Noto Sans Thai", "file": "fonts/NotoSansThai-Regular.ttf"},
        {"family": "Noto Sans CJK JP", "file": "fonts/NotoSansCJK-Regular.ttc"}
    ]})";
    // The library takes ownership of the table. It is declared before the renderer that uses it,
    // and so is destroyed after it.
    Engine::Sdl::FontLibrary library(assets.Path(), std::make_unique<FontTable>(assets.Path(), table, "fonts.json"));
    Engine::Sdl::TextRenderer renderer(window->Renderer(), library);
    const std::pair<const char*, const char*> texts[] = {
        {"en", "Catch the mouse!"}, {"ar", "النقاط: 12"}, {"th", "จับหนูให้ได้!"}, {"ja", "ネズミ 3"}};
    for (const auto& [language, words] : texts) {
        Engine::Sdl::TextStyle style;
        // The style names a language and a size but no family, so finding a face for each script
        // is left to the library.
        style.language = language;
        style.size = 32;
        const auto surface = renderer.RenderSurface(words, style);
        ASSERT_TRUE(surface) << words;
        // A surface can exist and still be blank, so the drawn pixels are counted as well.
        EXPECT_GT(Testing::InkedPixels(*surface), 100) << words;
    }
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

} // namespace
