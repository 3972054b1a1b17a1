/*
 * Checks the text of a level file and returns a list of findings, each tied to a line. Every entry
 * is first judged alone against a table of known keys, and the planets and obstacles that pass are
 * collected with their line numbers. Checks that need the whole level, such as spacing, colour
 * pairs and a missing ship, run after that loop on what was collected. A problem never stops the
 * run: the helpers append to one shared vector, which is sorted by line at the end.
 */
#include "levelcheck/level_checks.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

#include "app/field_size.h"
#include "levelcheck/level_reader.h"

namespace {

constexpr double PlanetRadius = 32;
constexpr double PlanetSpacing = 130;  // what the random generator keeps between centres
// Measured from the centre, so the whole rectangle is 122 by 20 before it is turned.
constexpr double ObstacleHalfWidth = 61, ObstacleHalfHeight = 10;
constexpr int MaxRandom = 17;

// Indexed by a planet's colour number, so its eight entries must match the 0..7 range that
// CheckLevel accepts.
const std::array<const char*, 8> ColourNames = {"red",   "green", "yellow", "blue",
                                                "lilac", "cyan",  "orange", "pale blue-grey"};

struct KeyRule {
    const char* key;
    int fields;  // -1: the whole value
    const char* layout;
};
// Order matters for hints: UnknownKey offers the first key that is close enough, not the closest.
const std::array<KeyRule, 5> Keys = {KeyRule{"Name", -1, ""}, KeyRule{"Random", -1, "count"},
                                     KeyRule{"Planet", 3, "x,y,colour"}, KeyRule{"Obstacle", 3, "x,y,angle"},
                                     KeyRule{"Player", 2, "x,y"}};

std::string Quoted(const std::string& s) {
    std::string q(1, '"');
    q += s;
    q += '"';
    return q;
}

// Drops whitespace anywhere in the text and lowers the case, so " PLANET" and "planet" compare
// equal. The casts are needed because the character functions are undefined for negative char
// values.
std::string Folded(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (!std::isspace(static_cast<unsigned char>(c))) out += char(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// Levenshtein distance, for near-miss hints.
size_t Distance(const std::string& a, const std::string& b) {
    // One row is enough: after pass i, row[j] is the distance between the first i characters of a
    // and the first j of b.
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            // Saves the value from the previous pass before it is overwritten; it becomes the
            // diagonal for the next column.
            size_t up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = up;
        }
    }
    return row[b.size()];
}

std::string UnknownKey(const std::string& key) {
    std::string message = "unknown key " + Quoted(key) + ", the game skips this line";
    for (const KeyRule& rule : Keys) {
        // Up to two edits count as a near miss: "Plant" is one insertion away from "Planet" and
        // gets the hint.
        if (Folded(key) == Folded(rule.key) || Distance(Folded(key), Folded(rule.key)) <= 2) {
            message += " (did you mean " + Quoted(rule.key) + "?";
            // Whitespace is tested first, so a key wrong in both spacing and case, such as "
            // planet", is told about the spacing.
            if (key.find_first_of(" \t") != std::string::npos)
                message += " keys are not trimmed";
            else if (Folded(key) == Folded(rule.key))
                message += " keys are case-sensitive";
            return message + ")";
        }
    }
    return message;
}

// Reads each field, reporting the ones the game would read differently from how they look.
std::optional<std::vector<double>> Numbers(const Entry& e, const KeyRule& rule, std::vector<Finding>& out) {
    std::vector<std::string> fields = SplitFields(e.value);
    // A wrong field count gives no values at all, and the caller then leaves the entry out of the
    // later checks.
    if (int(fields.size()) != rule.fields) {
        out.push_back({e.line, Quoted(rule.key) + " needs " + std::to_string(rule.fields) + " fields (" + rule.layout +
                                   "), found " + std::to_string(fields.size()) + ": the game skips this line"});
        return std::nullopt;
    }
    std::vector<double> values;
    for (size_t i = 0; i < fields.size(); ++i) {
        // Only the obstacle's angle, its third field, is read as a decimal. The key is a char
        // pointer, so it is wrapped in a string to compare the text and not the address.
        bool decimal = rule.key == std::string("Obstacle") && i == 2;
        Number n = decimal ? ReadDecimal(fields[i]) : ReadInteger(fields[i]);
        // x and y of every key with fields; the game brings them back to within 10000 of 0.
        if (i < 2) n.value = ReadLevelCoordinate(fields[i]);
        std::string where = "field " + std::to_string(i + 1) + " of " + Quoted(rule.key) + " " + Quoted(fields[i]);
        if (!n.hasDigits)
            out.push_back({e.line, where + " has no number: the game reads it as 0"});
        else if (!n.rest.empty())
            out.push_back({e.line, where + " has trailing text " + Quoted(n.rest) + ": the game ignores it"});
        // Pushed even after a finding, so a returned vector always has rule.fields values and
        // callers can index it freely.
        values.push_back(n.value);
    }
    return values;
}

struct Planet {
    int line;
    double x, y;
    int colour;
};

struct Obstacle {
    int line;
    double x, y, angle;  // centre and clockwise degrees
};

// Cuts fractions off for display only; the checks themselves use the full values.
std::string At(double x, double y) {
    char text[48];
    std::snprintf(text, sizeof text, "(%d,%d)", int(x), int(y));
    return text;
}

// Distance from a point to the obstacle's rectangle, 0 inside it.
double DistanceToObstacle(const Obstacle& o, double x, double y) {
    const double a = o.angle * 3.14159265358979 / 180, dx = x - o.x, dy = y - o.y;
    // Into the rectangle's own frame (the angle turns clockwise on a y-down screen).
    double u = dx * std::cos(a) + dy * std::sin(a), v = -dx * std::sin(a) + dy * std::cos(a);
    // The rectangle is symmetric about its centre, so absolute offsets are enough. With angle 0, a
    // point 64 right and 14 down overshoots by 3 and 4, which makes the distance 5.
    double ou = std::max(0.0, std::fabs(u) - ObstacleHalfWidth), ov = std::max(0.0, std::fabs(v) - ObstacleHalfHeight);
    return std::hypot(ou, ov);
}

void CheckPlacement(const std::vector<Planet>& planets, const std::vector<Obstacle>& obstacles,
                    std::vector<Finding>& out) {
    for (size_t i = 0; i < planets.size(); ++i) {
        const Planet& p = planets[i];
        // The limits themselves are allowed: a centre at x 32 passes and one at 31 is reported.
        if (p.x < PlanetRadius || p.x > FieldWidth - PlanetRadius || p.y < PlanetRadius ||
            p.y > FieldHeight - PlanetRadius)
            out.push_back({p.line, "planet at " + At(p.x, p.y) +
                                       " is off the field: its centre must lie within 32..992 x 32..736"});
        // Looking only at earlier planets tests each pair once and reports it on the later entry.
        // Centres at (100,100) and (200,150) are 111.8 apart, shown as 111 px; exactly 130 passes.
        for (size_t j = 0; j < i; ++j) {
            double d = std::hypot(p.x - planets[j].x, p.y - planets[j].y);
            if (d < PlanetSpacing)
                out.push_back({p.line, "planet at " + At(p.x, p.y) + " is " + std::to_string(int(d)) +
                                           " px from the planet on line " + std::to_string(planets[j].line) +
                                           ": keep centres at least 130 px apart, the spacing the generator keeps"});
        }
        for (const Obstacle& o : obstacles) {
            // Touching is not an overlap: below an unturned obstacle, a centre 42 px down is 32
            // from the edge and passes, while 41 px is reported.
            if (DistanceToObstacle(o, p.x, p.y) < PlanetRadius)
                out.push_back(
                    {p.line, "planet at " + At(p.x, p.y) + " overlaps the obstacle on line " + std::to_string(o.line)});
        }
    }
}

// Groups the planets' lines by colour and reports groups of one; three of a colour pass. The name
// lookup relies on CheckLevel having dropped colours outside 0..7.
void CheckPairs(const std::vector<Planet>& planets, std::vector<Finding>& out) {
    std::map<int, std::vector<int>> lines;
    for (const Planet& p : planets) lines[p.colour].push_back(p.line);
    for (const auto& [colour, at] : lines) {
        if (at.size() == 1)
            out.push_back({at[0], "the only " + std::string(ColourNames[colour]) +
                                      " planet: it can never be connected, so the level cannot be won"});
    }
}

}  // namespace

std::vector<Finding> CheckLevel(const std::string& text) {
    std::vector<Finding> out;
    std::vector<Planet> planets;
    std::vector<Obstacle> obstacles;
    // Empty until such a line is seen; a repeated key overwrites it, so the last line counts.
    std::optional<int> randomLine, playerLine;
    for (const Entry& e : ReadEntries(text)) {
        auto rule = std::find_if(Keys.begin(), Keys.end(), [&](const KeyRule& r) { return e.key == r.key; });
        if (rule == Keys.end()) {
            out.push_back({e.line, UnknownKey(e.key)});
        } else if (e.key == "Random") {
            Number n = ReadInteger(e.value);
            randomLine = e.line;
            if (!n.hasDigits || !n.rest.empty())
                out.push_back({e.line, "\"Random\" value " + Quoted(e.value) +
                                           " is not a plain count: the game reads " + std::to_string(int(n.value))});
            // Separate from the test above, so one line can get both findings. Counts 1, 18 and -2
            // are reported; 0, 2 and 17 are not.
            if (n.value == 1 || n.value < 0 || n.value > MaxRandom)
                out.push_back({e.line, "\"Random\" count " + std::to_string(int(n.value)) +
                                           " cannot be served: the generator places 0 or 2 to 17 planets"});
        } else if (rule->fields > 0) {
            // "Name" has -1 fields and so never gets here: any value is accepted for it.
            std::optional<std::vector<double>> v = Numbers(e, *rule, out);
            // A malformed "Player" line also stops here, so it does not count as the ship and the
            // missing ship is reported too.
            if (!v) continue;
            if (e.key == "Planet") {
                int colour = int((*v)[2]);
                if (colour < 0 || colour > 7)
                    out.push_back(
                        {e.line, "colour " + std::to_string(colour) + " is outside 0..7: the game skips this planet"});
                else
                    planets.push_back({e.line, (*v)[0], (*v)[1], colour});
            } else if (e.key == "Obstacle") {
                // Moves the file's position to the centre that DistanceToObstacle expects: 132,232
                // in the file becomes (100,200).
                obstacles.push_back({e.line, (*v)[0] - 32, (*v)[1] - 32, (*v)[2]});
            } else {
                playerLine = e.line;
            }
        }
    }
    // Has to wait for the loop to end, since an entry may clash with one further down the file.
    CheckPlacement(planets, obstacles, out);
    CheckPairs(planets, out);
    if (randomLine && !planets.empty())
        out.push_back({planets[0].line, "\"Planet\" lines next to \"Random\" (line " + std::to_string(*randomLine) +
                                            ") reuse the planet numbers 0, 1, ...: the level can never be completed"});
    if (!playerLine) out.push_back({1, "no \"Player\" line: the level has no ship"});
    // The findings from the whole-level checks were appended last and must move up to their lines.
    // A stable sort keeps findings on the same line in the order they were made.
    std::stable_sort(out.begin(), out.end(), [](const Finding& a, const Finding& b) { return a.line < b.line; });
    return out;
}
