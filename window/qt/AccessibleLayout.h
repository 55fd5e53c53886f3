#pragma once

namespace zengero {

// What a screen reader walks besides the controls: frames without the
// picture, which is decoration, and the hit list's scroll bars beside the
// list, whose own interface knows only its rows. From the first call on;
// later calls change nothing.
void UseAccessibleLayout();

} // namespace zengero
