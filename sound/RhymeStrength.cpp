/*
 * Measures rhymes by walking sound sequences back from their ends. CommonEnding fills every field
 * of TRhymeStrength except Perfect, which stays false here. VowelsRhyme and MatchingConsonants
 * both look only at the last `count` vowels. MatchingConsonants splits each word into the
 * consonant clusters between those vowels and matches them cluster by cluster.
 */
#include "sound/RhymeStrength.h"

#include <algorithm>

namespace zengero::sound {

TRhymeStrength CommonEnding(const TSounds &a, const TSounds &b)
{
    TRhymeStrength strength;
    auto i = a.rbegin();
    auto j = b.rbegin();
    // For a l m a against p a l m a, four sounds agree before a runs out, two of them vowels.
    for (; i != a.rend() && j != b.rend() && *i == *j; ++i, ++j) {
        ++strength.Sounds;
        if (i->Vowel)
            ++strength.Vowels;
    }
    auto u = a.rbegin();
    auto v = b.rbegin();
    const auto isVowel = [](const TSound &s) { return s.Vowel; };
    // Consonants are skipped on each side separately, so vowels go on agreeing past differing
    // consonants. EchoVowels counts the vowel pairs matched before the first mismatch or the start
    // of either word.
    for (;; ++u, ++v, ++strength.EchoVowels) {
        u = std::find_if(u, a.rend(), isVowel);
        v = std::find_if(v, b.rend(), isVowel);
        if (u == a.rend() || v == b.rend() || !(*u == *v))
            break;
    }
    return strength;
}

TSounds LastVowels(const TSounds &sounds, std::size_t count)
{
    TSounds vowels;
    for (auto i = sounds.rbegin(); i != sounds.rend() && vowels.size() < count; ++i)
        if (i->Vowel)
            vowels.push_back(*i);
    // The vowels are collected last first, then reversed into the word's own order.
    std::reverse(vowels.begin(), vowels.end());
    return vowels;
}

bool VowelsRhyme(const TSounds &query, const TSounds &word, std::size_t count)
{
    // Zero vowels to compare is no rhyme.
    if (count == 0)
        return false;
    auto i = query.rbegin();
    auto j = word.rbegin();
    for (std::size_t matched = 0; matched < count; ++matched, ++i, ++j) {
        i = std::find_if(i, query.rend(), [](const TSound &s) { return s.Vowel; });
        j = std::find_if(j, word.rend(), [](const TSound &s) { return s.Vowel; });
        if (i == query.rend() || j == word.rend() || !(*i == *j))
            return false;
    }
    return true;
}

namespace {

// The consonant clusters around the last `count` vowels, last first: the
// one after the last vowel, ..., the one before the first of them.
std::vector<TSounds> Clusters(const TSounds &sounds, std::size_t count)
{
    // Starts with the empty cluster after the last vowel; each counted vowel opens the next. With
    // count 1, a l m a gives [] and then [m, l].
    std::vector<TSounds> clusters(1);
    std::size_t vowels = 0;
    for (auto i = sounds.rbegin(); i != sounds.rend(); ++i) {
        if (i->Vowel) {
            // Stopping at the vowel beyond the counted ones keeps earlier consonants out of the
            // cluster before the first counted vowel.
            if (++vowels > count)
                break;
            clusters.emplace_back();
        } else {
            clusters.back().push_back(*i); // last sound first
        }
    }
    return clusters;
}

} // namespace

int MatchingConsonants(const TSounds &query, const TSounds &word, std::size_t count)
{
    const std::vector<TSounds> a = Clusters(query, count);
    const std::vector<TSounds> b = Clusters(word, count);
    int matching = 0;
    // Clusters are paired by position from the end, and each pair is compared from its own end up
    // to the first different sound.
    for (std::size_t k = 0; k < std::min(a.size(), b.size()); ++k)
        for (std::size_t n = 0; n < std::min(a[k].size(), b[k].size()) && a[k][n] == b[k][n]; ++n)
            ++matching;
    return matching;
}

} // namespace zengero::sound
