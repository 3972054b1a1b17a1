// Any bytes as a settings or progress file: refused whole, or read into values that are written
// back as a text that reads to the same values; and a merge over it is a text the game reads. As
// records the same round trip, and as a run file either refused with a reason or a whole run.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/records.h"
#include "app/run_file.h"
#include "app/settings.h"

namespace {

template <typename Value>
void CheckRoundTrip(const std::string& text, std::optional<Value> (*parse)(const std::string&),
                    std::string (*format)(const Value&), const Value& changed) {
    const std::optional<Value> read = parse(text);
    if (!read) return;
    if (parse(format(*read)) != read) std::abort();
    const std::optional<Value> merged = parse(MergeChangedKeys(text, format(Value()), format(changed)));
    if (!merged) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Settings louder;
    louder.volume = 40;
    CheckRoundTrip(text, ParseSettings, FormatSettings, louder);
    CheckRoundTrip(text, ParseProgress, FormatProgress, Progress{3});
    if (const auto records = ParseRecords(text);
        records && ParseRecords(FormatRecords(*records))->best != records->best)
        std::abort();
    std::string why;
    const std::optional<RunFile> run = ParseRunFile(text, why);
    if (run ? run->frames.empty() : why.empty()) std::abort();
    if (run) ShipAt(*run, run->seconds);
    return 0;
}
