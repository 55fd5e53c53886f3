// The word-list reader on any bytes, with its buffer size, the source's
// delivery chunk, a read failure and the way each line is read all taken
// from the input, and so is the pass that scans the buffer (where this
// processor can take it); the words must be those of the byte model. The
// control byte passes (the vector ones and the word-at-a-time one) are
// checked on every block of the input against the byte-by-byte pass.

#include "Disagreement.h"
#include "os/Exceptions.h"
#include "search/scan/ControlBytes.h"
#include "search/LineFilter.h"
#include "search/WordListReader.h"
#include "tests/support/ReadingModel.h"
#include "tests/support/MemorySource.h"
#include "tests/support/ReadLikeASearch.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

using namespace zengero;
using namespace zengero::fuzzing;
using namespace zengero::testing_support;

namespace {

// Mostly small, so that lines, CR LF pairs and Ctrl-Z fall on buffer ends.
std::size_t Size(FuzzedDataProvider &input)
{
    const int bits = input.ConsumeIntegralInRange(0, 13); // up to twice the longest input
    return 1 + input.ConsumeIntegralInRange<std::size_t>(0, (std::size_t{1} << bits) - 1);
}

void CheckControlBytes(const std::string &content, std::size_t shift, TEndingBytes ending)
{
    struct TPass {
        TControlBytes (*find)(const char *, TEndingBytes);
        const char *name;
    };
    const TPass passes[] = {{FindControlBytes, "the default pass"},
                            {FindControlBytesInWords, "the word pass"},
                            {FindControlBytesAvx2, "the AVX2 pass"},
                            {FindControlBytesAvx512, "the AVX-512 pass"}};
    for (std::size_t at = shift; at < content.size(); at += kControlBlock) {
        // The block and the bytes around it that the passes read.
        const std::size_t before = std::min(at, kBytesReadBeforeBlock);
        std::string bytes = std::string(kBytesReadBeforeBlock - before, '\0')
                            + content.substr(at - before, before + kControlBlock + kBytesReadAfterBlock);
        bytes.resize(kBytesReadBeforeBlock + kControlBlock + kBytesReadAfterBlock, '\n');
        const char *block = bytes.data() + kBytesReadBeforeBlock;
        const TControlBytes expected = FindControlBytesOneByOne(block, ending);
        for (const TPass &pass : passes) {
            if ((pass.find == FindControlBytesAvx2 && !Avx2ControlBytesUsable())
                || (pass.find == FindControlBytesAvx512 && !Avx512ControlBytesUsable()))
                continue;
            if (pass.find(block, ending) != expected)
                Disagreement("control bytes of the block " + Shown(bytes) + " at " + std::to_string(at) + " ("
                             + pass.name + ")");
        }
    }
}

// Whether a read failure once `failAfter` bytes have been delivered
// reaches the reader: not when the data end before it.
bool FailureReachesReader(const std::string &content, std::size_t failAfter)
{
    return failAfter <= content.size() && content.find('\x1A') >= failAfter;
}

// The words handed out before such a failure: those of every line whose LF
// was delivered, none after.
std::size_t WordsBeforeFailure(const std::string &content, std::size_t failAfter)
{
    return static_cast<std::size_t>(std::count(content.begin(), content.begin() + failAfter, '\n'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::size_t bufferSize = Size(input);
    const std::size_t chunk = Size(input);
    const std::size_t failAfter =
        input.ConsumeBool() ? input.ConsumeIntegralInRange<std::size_t>(0, size) : std::string::npos;
    const std::size_t shift = input.ConsumeIntegralInRange<std::size_t>(0, kControlBlock - 1);
    std::minstd_rand ways(input.ConsumeIntegral<std::uint32_t>());
    const std::size_t minLength = input.ConsumeIntegralInRange<std::size_t>(0, 70);
    const std::size_t maxLength =
        input.ConsumeBool() ? TLineFilter::kNoLimit : input.ConsumeIntegralInRange<std::size_t>(0, 70);
    const std::string ending = input.ConsumeRandomLengthString(12);
    const TScanPass pass = input.PickValueInArray(
        {TScanPass::Avx512, TScanPass::Avx2, TScanPass::Sse2, TScanPass::Words, TScanPass::OneByOne});
    const std::string content = input.ConsumeRemainingBytesAsString();
    // An unusable pass leaves the widest one in place.
    ChooseScanPassForTesting(ScanPassUnusableReason(pass) ? std::nullopt : std::optional<TScanPass>(pass));

    const TLineFilter filter(minLength, maxLength, ending);
    CheckControlBytes(content, shift, filter.EndingBytes());

    const std::vector<std::string> model = ModelWords(content);
    const bool fails = FailureReachesReader(content, failAfter);
    const std::size_t handedOut = fails ? WordsBeforeFailure(content, failAfter) : model.size();
    TWordListReader reader(std::make_unique<TMemorySource>(content, chunk, failAfter), bufferSize);

    std::vector<std::string> words;
    const auto where = [&] {
        return "pass " + std::to_string(static_cast<int>(pass)) + ", buffer " + std::to_string(bufferSize) + ", chunk "
               + std::to_string(chunk) + " of " + Shown(content);
    };
    bool failed = false;
    try {
        const std::string disagreement = ReadLikeASearch(reader, filter, model, ways, words);
        if (!disagreement.empty())
            Disagreement(disagreement + ": " + where());
    } catch (const EInOutError &) {
        failed = true;
    }
    if (failed != fails)
        Disagreement(std::string(failed ? "a read failure surfaced where none may: " : "a read failure went unseen: ")
                     + where());
    if (words.size() != handedOut)
        Disagreement(std::to_string(words.size()) + " words instead of " + std::to_string(handedOut) + ": " + where());
    return 0;
}
