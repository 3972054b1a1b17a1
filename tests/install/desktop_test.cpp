// The installed desktop integration as a packager checks it: one app id in every name, the icons,
// the desktop entry and the AppStream file agreeing with each other and passing their validators.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "tests/install/install_fixture.h"
#include "tests/install/xml_text.h"

namespace fs = std::filesystem;

namespace {

// The icon, desktop entry and AppStream paths below are built from this string. ReadFile gives an
// empty string for a file it can't open, so a file installed under another name shows up as
// missing keys or elements.
const std::string AppId = "org.tetherlink.Tetherlink";

// The Key=value lines of a desktop entry (it has one group).
std::map<std::string, std::string> DesktopEntry(const std::string& text) {
    std::map<std::string, std::string> entry;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Splitting at the first '=' keeps later ones in the value: "Exec=env A=b" gives the key
        // "Exec" and the value "env A=b". A line without '=', such as a group header or an empty
        // line, is skipped before line[0] is read. A repeated key keeps its last value.
        const size_t equals = line.find('=');
        if (equals != std::string::npos && line[0] != '#') entry[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return entry;
}

// The contents of the only <tag>; a note of how many there were when not exactly one.
std::string One(const std::string& text, const std::string& tag) {
    const std::vector<std::string> found = Contents(text, tag);
    if (found.size() == 1) return found[0];
    // Two <id> elements give "(2 <id>)", which then appears in the failure message in place of the
    // expected text. The caption check below relies on the opening parenthesis.
    std::string note = "(";
    note += std::to_string(found.size());
    note += " <" + tag + ">)";
    return note;
}

class DesktopTest : public InstallTest {
protected:
    std::string Metainfo() const { return ReadFile(Prefix() / "share/metainfo" / (AppId + ".metainfo.xml")); }
    // With no file the map is empty, and the at() calls in the cases throw, which gtest reports as
    // a failure.
    std::map<std::string, std::string> Entry() const {
        return DesktopEntry(ReadFile(Prefix() / "share/applications" / (AppId + ".desktop")));
    }
};

TEST_F(DesktopTest, EveryIconIsNamedByTheAppIdAndTheScalableOneIsASquareSvg) {
    int icons = 0;
    for (const auto& file : fs::recursive_directory_iterator(Prefix() / "share/icons")) {
        if (!file.is_regular_file()) continue;
        ++icons;
        EXPECT_EQ(file.path().stem(), AppId) << file.path();
    }
    // Six PNG sizes, listed in install_test.cpp, and the scalable SVG make seven.
    EXPECT_GE(icons, 7);
    const fs::path svg = Prefix() / "share/icons/hicolor/scalable/apps" / (AppId + ".svg");
    const ProgramRun lint = RunCaptured("/", "/usr/bin/xmllint", {"--noout", svg.string()});
    EXPECT_EQ(lint.exitCode, 0) << lint.err;
    const std::string text = ReadFile(svg);
    EXPECT_EQ(AttributeOf(text, "svg", "xmlns"), "http://www.w3.org/2000/svg");
    // The width is reused as text, so "128" needs the viewBox "0 0 128 128"; a width with a unit,
    // such as "128px", would not match a plain viewBox.
    const std::string width = AttributeOf(text, "svg", "width");
    EXPECT_FALSE(width.empty());
    EXPECT_EQ(AttributeOf(text, "svg", "height"), width);
    EXPECT_EQ(AttributeOf(text, "svg", "viewBox"), "0 0 " + width + " " + width);
}

TEST_F(DesktopTest, TheDesktopEntryUsesTheAppIdAndRunsAnInstalledProgram) {
    const auto entry = Entry();
    EXPECT_EQ(entry.at("Icon"), AppId);
    EXPECT_EQ(entry.at("StartupWMClass"), AppId);
    // The whole Exec value is taken as a file name under bin, so it has to be a bare program name:
    // an argument after it would become part of the name, and an absolute path would replace the
    // prefix.
    EXPECT_TRUE(fs::is_regular_file(Prefix() / "bin" / entry.at("Exec"))) << entry.at("Exec");
}

TEST_F(DesktopTest, TheAppStreamFileDescribesTheSameApplication) {
    const std::string xml = Metainfo();
    const auto entry = Entry();
    EXPECT_EQ(One(xml, "id"), AppId);
    EXPECT_EQ(One(xml, "launchable"), AppId + ".desktop");
    ASSERT_FALSE(Contents(xml, "name").empty());
    // The developer block has a <name> too, so One would give its count note here; the
    // application's own name has to come first in the file.
    EXPECT_EQ(Contents(xml, "name")[0], entry.at("Name"));
    for (const std::string& binary : Contents(xml, "binary"))
        EXPECT_TRUE(fs::is_regular_file(Prefix() / "bin" / binary)) << binary;
    EXPECT_LE(One(xml, "summary").size(), 35u);
    EXPECT_EQ(AttributeOf(xml, "developer", "id"), "org.tetherlink");
    EXPECT_NE(One(One(xml, "developer"), "name"), "");
    // Vectors compare element by element, so the order of the controls counts as well as the set.
    EXPECT_EQ(Contents(One(xml, "supports"), "control"), (std::vector<std::string>{"keyboard", "gamepad"}));
    const std::string required = One(xml, "requires");
    EXPECT_EQ(AttributeOf(required, "display_length", "compare"), "ge");
    EXPECT_EQ(One(required, "display_length"), "768");
}

TEST_F(DesktopTest, EveryScreenshotHasACaptionAndIsAShippedPicture) {
    const std::vector<std::string> shots = Contents(One(Metainfo(), "screenshots"), "screenshot");
    ASSERT_FALSE(shots.empty());
    for (const std::string& shot : shots) {
        // rfind with position 0 tests only the start of the string, so this rejects the note One
        // returns for a missing or repeated caption. A real caption therefore can't begin with a
        // parenthesis.
        EXPECT_NE(One(shot, "caption").rfind("(", 0), 0u) << shot;
        EXPECT_NE(One(shot, "caption"), "") << shot;
        const std::string url = One(shot, "image");
        EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
        // Only the last part of the URL is used and nothing is downloaded: one ending in
        // "shots/play.png" needs docs/screenshots/play.png in the source tree.
        const fs::path picture = fs::path(TETHERLINK_SOURCE_DIR) / "docs/screenshots" / fs::path(url).filename();
        EXPECT_TRUE(fs::is_regular_file(picture)) << url;
    }
}

TEST_F(DesktopTest, TheInstalledFilesPassTheirValidators) {
    const fs::path desktop = Prefix() / "share/applications" / (AppId + ".desktop");
    const ProgramRun entry = RunCaptured("/", DESKTOP_FILE_VALIDATE, {desktop.string()});
    EXPECT_EQ(entry.exitCode, 0);
    // A validator can exit with 0 and still print warnings or hints, so its output has to be empty
    // too.
    EXPECT_EQ(entry.out + entry.err, "");
    const ProgramRun appstream = RunCaptured(
        "/", "/bin/sh",
        {VALIDATE_METAINFO, APPSTREAMCLI, (Prefix() / "share/metainfo" / (AppId + ".metainfo.xml")).string()});
    EXPECT_EQ(appstream.exitCode, 0) << appstream.out << appstream.err;
}

}  // namespace
