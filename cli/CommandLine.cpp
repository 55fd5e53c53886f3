/*
 * Turns the arguments of zengero-search into a TCommandLine and writes its usage text.
 * ParseCommandLine walks the arguments once. Flags set fields, options with a value take the next
 * argument through one helper, and anything not starting with a dash, a lone dash, or anything
 * after -- counts as an operand. After the walk it checks combinations and the operand count.
 * Every problem is thrown as EUsageError with a translated message. List names and their indices
 * come from the order of kDictionaries, so ParseDictionary, EnglishDictionary and the usage text
 * follow that table.
 */
#include "cli/CommandLine.h"

#include "os/Translation.h"
#include "search/Dictionaries.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace zengero::cli {

namespace {

// The lists' names as the command line takes them: their file names without
// the extension, in the table's order.
std::vector<std::string> DictionaryNames()
{
    std::vector<std::string> names;
    for (const TDictionaryInfo &info : kDictionaries) {
        const std::string fileName = info.FileName;
        // Cuts at the first dot, so "magyar.dat" gives "magyar". A name without a dot is kept
        // whole, because find returns npos and substr then takes the rest.
        names.push_back(fileName.substr(0, fileName.find('.')));
    }
    return names;
}

// "a, b or c", with "(default)" after the default list when asked.
std::string ListOfNames(bool markDefault)
{
    const std::vector<std::string> names = DictionaryNames();
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            text += i + 1 == names.size() ? os::Translate(" or ") : ", ";
        text += names[i];
        // The position is compared with kDefaultDictionary, so the marker follows wherever the
        // default sits in the table.
        if (markDefault && static_cast<int>(i) == kDefaultDictionary)
            text += os::Translate(" (default)");
    }
    return text;
}

} // namespace

std::string UsageText()
{
    // The template is translated first and the list of names filled in afterwards, so the names
    // themselves appear untranslated.
    return os::FillIn(os::Translate("Usage: zengero-search [OPTIONS] [--] QUERY\n"
                                    "\n"
                                    "Lists the words of a word list that rhyme with QUERY, one per line, in the\n"
                                    "order of the list, then writes the hit count (\"Találatok: N db\") to\n"
                                    "standard error.\n"
                                    "\n"
                                    "  --dictionary NAME  %s:\n"
                                    "                     the word list of that name next to this program\n"
                                    "  --word-list PATH   read any word list instead\n"
                                    "  --suffix N         trailing characters shared with QUERY (default 3)\n"
                                    "  --percent N        minimum letter overlap in percent (default 10)\n"
                                    "  --min-length N     words of at least N+1 characters (default 3)\n"
                                    "  --max-length N     words of at most N+1 characters (default 50)\n"
                                    "  --raw              QUERY and the hits are bytes of the word list's code\n"
                                    "                     page, passed unchanged; otherwise QUERY is taken as\n"
                                    "                     UTF-8 and converted to Windows-1250, and the hits are\n"
                                    "                     converted to UTF-8\n"
                                    "  --order strength   strongest rhymes first, by sound: for Hungarian the\n"
                                    "                     sounds the letters spell (cs, gy, sz, ... one sound,\n"
                                    "                     ly as j, long and short apart), matching vowels\n"
                                    "                     weighing most; for English (angol, --sound) the\n"
                                    "                     pronunciation; a word before a phrase as strong, and\n"
                                    "                     echoes of QUERY (hóvirág for virág) after every\n"
                                    "                     true rhyme (e.g. --order strength szerelem)\n"
                                    "  --assonance N      Hungarian vowel rhyme: hits are words whose last N\n"
                                    "                     vowels are QUERY's, whatever the consonants; replaces\n"
                                    "                     --suffix (e.g. --assonance 2 vagyok finds maradok)\n"
                                    "  --sound            English rhyme by pronunciation (CMU Pronouncing\n"
                                    "                     Dictionary): hits sound alike from the last stressed\n"
                                    "                     vowel on and lie in the length window; a word\n"
                                    "                     without a pronunciation is no hit; takes the\n"
                                    "                     angol list (e.g. --sound through finds blue, view)\n"
                                    "  --syllables N      hits of N syllables, or of N to M with N-M: Hungarian\n"
                                    "                     one a vowel, English by the pronunciation\n"
                                    "                     (e.g. --syllables 2 szerelem finds szellem)\n"
                                    "  --metre PATTERN    hits whose syllables fit PATTERN, one place each:\n"
                                    "                     - long (Hungarian) or stressed (English), u short or\n"
                                    "                     unstressed, x either; Hungarian by the classical rule\n"
                                    "                     (long by its vowel or two consonants after it; a\n"
                                    "                     last syllable short by both is either), English by\n"
                                    "                     the pronunciation (a word of one syllable is either)\n"
                                    "                     (e.g. --metre -uu szerelem finds kérelem, a dactyl;\n"
                                    "                     --sound --metre u- away finds today)\n"
                                    "  --help             show this text\n"
                                    "  --version          show the program's name and version\n"
                                    "  --                 ends the options\n"
                                    "\n"
                                    "Numbers are signed 32-bit integers. Exit status: 0 after a search, 1 when\n"
                                    "the word list cannot be read or the hits cannot be written (the message\n"
                                    "goes to standard error), 2 for a command line that cannot be understood.\n"
                                    "The English rules of --sound and --order strength also read angol.kiejtes\n"
                                    "next to this program, and exit with 1 when it is missing or damaged; a\n"
                                    "QUERY with fewer vowels than --assonance asks for, and one whose\n"
                                    "pronunciation (a phrase's last word's) is unknown under --sound, exit\n"
                                    "with 2. --syllables and --metre on an English list read it too.\n"),
                      {ListOfNames(true)});
}

namespace {

std::int32_t ParseNumber(const std::string &option, const std::string &text)
{
    const char *begin = text.data();
    const char *end = text.data() + text.size();
    // from_chars takes a minus but no plus: one plus is let through, and
    // no sign may follow it.
    if (begin != end && *begin == '+') {
        ++begin;
        // Setting begin to end makes the range empty, so "+-5" and "++5" fail the begin == end
        // test below instead of parsing.
        if (begin != end && (*begin == '-' || *begin == '+'))
            begin = end;
    }
    std::int32_t value = 0;
    // from_chars reports out of range beyond int32, for example "2147483648", and stops at the
    // first non-digit, so "12a" leaves stop at 'a'. Both cases reach the throw.
    const auto [stop, error] = std::from_chars(begin, end, value);
    // An empty text, or "+" alone, fails through begin == end.
    if (begin == end || error != std::errc() || stop != end)
        throw EUsageError(os::FillIn(
            os::Translate("%s needs a whole number from -2147483648 to 2147483647, not \"%s\""), {option, text}));
    return value;
}

// An option and what its parser says it needs: "--metre needs a pattern ...".
std::string OptionNeeds(const std::string &option, const char *needs)
{
    return os::FillIn(os::Translate("%s %s"), {option, needs});
}

int ParseDictionary(const std::string &name)
{
    const std::vector<std::string> names = DictionaryNames();
    // The match is exact and case-sensitive. The index returned is the table position that
    // TCommandLine::Dictionary holds.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (name == names[i])
            return static_cast<int>(i);
    // Unlike the usage text, this message lists the names without the default marker.
    throw EUsageError(os::FillIn(os::Translate("--dictionary takes %s, not \"%s\""), {ListOfNames(false), name}));
}

} // namespace

int EnglishDictionary()
{
    const std::vector<std::string> names = DictionaryNames();
    // If no list is named angol, find returns end and the result equals the number of lists, one
    // past the last index.
    return static_cast<int>(std::find(names.begin(), names.end(), "angol") - names.begin());
}

TCommandLine ParseCommandLine(const std::vector<std::string> &arguments)
{
    TCommandLine line;
    // Positions rather than text are kept, so QueryIndex can point back into arguments.
    std::vector<std::size_t> operands;
    bool optionsEnded = false;
    bool dictionaryGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string &argument = arguments[i];
        // The empty string, a lone "-" and everything after -- become operands, never options.
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            operands.push_back(i);
            continue;
        }
        // The first -- is dropped and only turns later arguments into operands. A second -- after
        // it is kept as an operand.
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (argument == "--raw") {
            line.Raw = true;
            continue;
        }
        // -h is the only short spelling accepted. Every other option must be written in full.
        if (argument == "--help" || argument == "-h") {
            line.Help = true;
            continue;
        }
        if (argument == "--version") {
            line.Version = true;
            continue;
        }
        if (argument == "--sound") {
            line.Sound = true;
            continue;
        }
        // Advances i past the value, so the loop skips it, and throws when the option is last on
        // the line. The next argument is taken whatever it looks like, so in "--suffix --raw" the
        // text "--raw" is read as the number and fails there.
        const auto value = [&]() -> const std::string & {
            if (i + 1 >= arguments.size())
                throw EUsageError(os::FillIn(os::Translate("%s needs a value"), {argument}));
            return arguments[++i];
        };
        // Repeating an option overwrites the earlier value, so the last one on the line counts.
        if (argument == "--dictionary") {
            line.Dictionary = ParseDictionary(value());
            dictionaryGiven = true;
        } else if (argument == "--order") {
            // value() has already advanced i, so arguments[i] here is the rejected value quoted in
            // the message.
            if (value() != "strength")
                throw EUsageError(os::FillIn(os::Translate("--order takes strength, not \"%s\""), {arguments[i]}));
            line.OrderByStrength = true;
        } else if (argument == "--assonance") {
            line.Assonance = ParseNumber(argument, value());
            // Parsed first and range-checked after, so "--assonance 0" and negative counts are
            // rejected with their own message.
            if (line.Assonance < 1)
                throw EUsageError(
                    os::FillIn(os::Translate("--assonance needs at least 1 vowel, not \"%s\""), {arguments[i]}));
        } else if (argument == "--syllables") {
            // The sound parsers' errors are rethrown as usage errors headed by the option's name,
            // so callers catch one exception type.
            try {
                line.Syllables = sound::ParseSyllableRange(value());
            } catch (const sound::ESyllableRangeError &error) {
                throw EUsageError(OptionNeeds(argument, error.what()));
            }
        } else if (argument == "--metre") {
            try {
                line.Metre = sound::ParseMetre(value());
            } catch (const sound::EMetreError &error) {
                throw EUsageError(OptionNeeds(argument, error.what()));
            }
        } else if (argument == "--word-list")
            line.WordList = value();
        else if (argument == "--suffix")
            line.Settings.SuffixLetters = ParseNumber(argument, value());
        else if (argument == "--percent")
            line.Settings.MatchPercent = ParseNumber(argument, value());
        else if (argument == "--min-length")
            line.Settings.MinLength = ParseNumber(argument, value());
        else if (argument == "--max-length")
            line.Settings.MaxLength = ParseNumber(argument, value());
        else
            throw EUsageError(os::FillIn(os::Translate("unknown option %s"), {argument}));
    }
    // Help and version return before the later checks, so "--help" without a QUERY succeeds. An
    // unknown option or a missing value still throws, because those are found during the walk.
    if (line.Help || line.Version)
        return line;
    // Checked after the walk, so it makes no difference which of the two options comes first on
    // the line.
    if (line.Sound && line.Assonance > 0)
        throw EUsageError(os::Translate("--sound and --assonance cannot be combined"));
    if (line.Sound) {
        // dictionaryGiven separates an explicit choice from the default. An explicit --dictionary
        // passes only when it names the English list, and --sound then sets that list itself.
        if (dictionaryGiven && line.Dictionary != EnglishDictionary())
            throw EUsageError(os::Translate("--sound searches the English list angol"));
        line.Dictionary = EnglishDictionary();
    }
    // A phrase must arrive as one quoted argument. Unquoted words give several operands and this
    // error.
    if (operands.size() != 1)
        throw EUsageError(operands.empty() ? os::Translate("a QUERY is needed")
                                           : os::Translate("only one QUERY may be given (quote a phrase)"));
    // The query's position in arguments is kept beside its text.
    line.QueryIndex = operands.front();
    line.Query = arguments[line.QueryIndex];
    return line;
}

} // namespace zengero::cli
