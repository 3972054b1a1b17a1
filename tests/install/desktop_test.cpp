// The installed desktop integration as a packager checks it: one app id in every name, the icons,
// the desktop entry and the AppStream file agreeing with each other and passing their validators.
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "tests/install/install_fixture.h"

namespace fs = std::filesystem;

namespace {

const std::string AppId = "org.tetherlink.Tetherlink";

// Key=value lines of the [Desktop Entry] group.
std::map<std::string, std::string> DesktopEntry(const std::string& text) {
    std::map<std::string, std::string> entry;
    const std::regex line(R"(^([A-Za-z]+)=(.*)$)", std::regex::multiline);
    for (std::sregex_iterator it(text.begin(), text.end(), line), end; it != end; ++it) entry[(*it)[1]] = (*it)[2];
    return entry;
}

// Every match of `pattern`'s first group in `text`.
std::vector<std::string> All(const std::string& text, const std::string& pattern) {
    std::vector<std::string> found;
    const std::regex re(pattern);
    for (std::sregex_iterator it(text.begin(), text.end(), re), end; it != end; ++it) found.push_back((*it)[1]);
    return found;
}

// The one match of `pattern`'s first group; a note of how many there were when not exactly one.
std::string One(const std::string& text, const std::string& pattern) {
    const std::vector<std::string> found = All(text, pattern);
    if (found.size() == 1) return found[0];
    std::string note = "(";
    note += std::to_string(found.size());
    note += " matches)";
    return note;
}

class DesktopTest : public InstallTest {
protected:
    std::string Metainfo() const { return ReadFile(Prefix() / "share/metainfo" / (AppId + ".metainfo.xml")); }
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
    EXPECT_GE(icons, 7);
    const fs::path svg = Prefix() / "share/icons/hicolor/scalable/apps" / (AppId + ".svg");
    const ProgramRun lint = RunCaptured("/", "/usr/bin/xmllint", {"--noout", svg.string()});
    EXPECT_EQ(lint.exitCode, 0) << lint.err;
    const std::string text = ReadFile(svg);
    EXPECT_EQ(One(text, "<svg [^>]*xmlns=\"(http://www.w3.org/2000/svg)\""), "http://www.w3.org/2000/svg");
    const std::string width = One(text, "<svg [^>]*width=\"([0-9.]+)\""),
                      height = One(text, "<svg [^>]*height=\"([0-9.]+)\"");
    EXPECT_EQ(width, height);
    EXPECT_EQ(One(text, "<svg [^>]*viewBox=\"([^\"]+)\""), "0 0 " + width + " " + width);
}

TEST_F(DesktopTest, TheDesktopEntryUsesTheAppIdAndRunsAnInstalledProgram) {
    const auto entry = Entry();
    EXPECT_EQ(entry.at("Icon"), AppId);
    EXPECT_EQ(entry.at("StartupWMClass"), AppId);
    EXPECT_TRUE(fs::is_regular_file(Prefix() / "bin" / entry.at("Exec"))) << entry.at("Exec");
}

TEST_F(DesktopTest, TheAppStreamFileDescribesTheSameApplication) {
    const std::string xml = Metainfo();
    const auto entry = Entry();
    EXPECT_EQ(One(xml, "<id>([^<]*)</id>"), AppId);
    EXPECT_EQ(One(xml, "<launchable type=\"desktop-id\">([^<]*)</launchable>"), AppId + ".desktop");
    EXPECT_EQ(One(xml, "<name>([^<]*)</name>\\s*<summary>"), entry.at("Name"));
    for (const std::string& binary : All(xml, "<binary>([^<]*)</binary>"))
        EXPECT_TRUE(fs::is_regular_file(Prefix() / "bin" / binary)) << binary;
    EXPECT_LE(One(xml, "<summary>([^<]*)</summary>").size(), 35u);
    EXPECT_EQ(One(xml, "<developer id=\"([^\"]*)\">\\s*<name>[^<]+</name>\\s*</developer>"), "org.tetherlink");
    EXPECT_EQ(All(xml, "<control>([^<]*)</control>"), (std::vector<std::string>{"keyboard", "gamepad"}));
    EXPECT_EQ(One(xml, "<requires>\\s*<display_length compare=\"ge\">([0-9]+)</display_length>\\s*</requires>"), "768");
}

TEST_F(DesktopTest, EveryScreenshotHasACaptionAndIsAShippedPicture) {
    const std::vector<std::string> shots = All(Metainfo(), "<screenshot[^s>]*>([\\s\\S]*?)</screenshot>");
    ASSERT_FALSE(shots.empty());
    for (const std::string& shot : shots) {
        EXPECT_NE(One(shot, "<caption>([^<]+)</caption>").rfind("(", 0), 0u) << shot;
        const std::string url = One(shot, "<image[^>]*>(https://[^<]+)</image>");
        const fs::path picture = fs::path(TETHERLINK_SOURCE_DIR) / "docs/screenshots" / fs::path(url).filename();
        EXPECT_TRUE(fs::is_regular_file(picture)) << url;
    }
}

TEST_F(DesktopTest, TheInstalledFilesPassTheirValidators) {
    const fs::path desktop = Prefix() / "share/applications" / (AppId + ".desktop");
    const ProgramRun entry = RunCaptured("/", DESKTOP_FILE_VALIDATE, {desktop.string()});
    EXPECT_EQ(entry.exitCode, 0);
    EXPECT_EQ(entry.out + entry.err, "");
    const ProgramRun appstream = RunCaptured(
        "/", "/bin/sh",
        {VALIDATE_METAINFO, APPSTREAMCLI, (Prefix() / "share/metainfo" / (AppId + ".metainfo.xml")).string()});
    EXPECT_EQ(appstream.exitCode, 0) << appstream.out << appstream.err;
}

}  // namespace
