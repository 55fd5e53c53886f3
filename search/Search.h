#pragma once

#include "search/SearchRequest.h"
#include "search/SearchSink.h"
#include "search/WordListReader.h"

namespace zengero {

// Reads `reader` from where it stands to the end of its data, tests every
// line with the request's rule and tells `sink` each hit, the progress of
// every line and the end: Finish with the count, or, when reading, the
// rule or the sink's Hit or Progress throws, Fail before the exception
// goes on.
void Search(const TSearchRequest &request, TWordListReader &reader, TSearchSink &sink);

} // namespace zengero
