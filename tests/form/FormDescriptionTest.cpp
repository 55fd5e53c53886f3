/*
 * Checks the form's static description against the window and the dictionary table. Names(...)
 * turns control lists into name vectors, so each comparison checks order as well as membership.
 * The tests cover several things: the tab chain, the creation order of the window's children, that
 * every parent comes before its children, that there are 24 unique names, and that the window's
 * children lie within the client size. They also check that the radio buttons map row by row onto
 * kDictionaries, that the build placed every list file in the sibling bin directory, and that the
 * menu captions mark their access keys.
 */
#include "os/ProgramDirectory.h"
#include "search/Dictionaries.h"
#include "window/FormDescription.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

using namespace zengero;

namespace {

// Keeps the controls' order, so an EXPECT_EQ on the result fails on a reordering as well as on a
// missing name.
std::vector<std::string> Names(const std::vector<const TControlDescription *> &controls)
{
    std::vector<std::string> names;
    for (const TControlDescription *control : controls)
        names.emplace_back(control->Name);
    return names;
}

// "33 600": the nominal count as the radio captions group it.
std::string GroupedCount(std::int32_t count)
{
    const std::string digits = std::to_string(count);
    std::string grouped;
    // A space goes before each digit that has a multiple of three digits from it to the end:
    // "33600" has size 5, so the space lands before index 2, giving "33 600"; 1234567 gives "1 234
    // 567".
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // The i > 0 test keeps a leading space off counts whose digit count is a multiple of
        // three, e.g. 123456 gives "123 456", not " 123 456".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ' ';
        grouped += digits[i];
    }
    return grouped;
}

} // namespace

TEST(FormDescription, TabVisitsTheControlsInTheWindowsOrder)
{
    EXPECT_EQ(Names(TabChain()),
              (std::vector<std::string>{"RadioButton1", "RadioButton2", "RadioButton3", "Edit1", "SpinEdit1",
                                        "SpinEdit2", "SpinEdit3", "SpinEdit4", "ListBox1", "Button1", "Button2"}));
}

TEST(FormDescription, WindowChildrenAreCreatedFramesFirst)
{
    // An empty parent name means the window itself; the radio buttons are listed there after
    // RadioGroup1, because their parent is the window, not the group.
    EXPECT_EQ(Names(ChildrenOf("")),
              (std::vector<std::string>{"Label1", "Gauge1", "GroupBox2", "Panel1", "RadioGroup1", "RadioButton1",
                                        "RadioButton2", "RadioButton3", "Edit1", "GroupBox1", "ListBox1", "Button2"}));
    EXPECT_EQ(Names(ChildrenOf("Panel1")), (std::vector<std::string>{"Label2", "Label7", "Button1"}));
}

TEST(FormDescription, EveryParentComesBeforeItsChildrenAndNamesAreUnique)
{
    std::set<std::string_view> seen;
    for (const TControlDescription &control : FormControls()) {
        if (!control.Parent.empty()) {
            // The set holds only the controls met so far, so a parent listed after its child fails
            // here.
            EXPECT_TRUE(seen.contains(control.Parent)) << control.Name;
        }
        // The insert's second member is false for a name already seen, which flags a duplicate.
        EXPECT_TRUE(seen.insert(control.Name).second) << control.Name;
    }
    // The count covers every control in FormControls, including children of frames.
    EXPECT_EQ(seen.size(), 24u);
}

TEST(FormDescription, WindowChildrenLieInsideTheLayout)
{
    for (const TControlDescription *control : ChildrenOf("")) {
        // Right and bottom edges, computed as origin plus size, may touch but not pass the client
        // width and height.
        EXPECT_LE(control->Bounds.Left + control->Bounds.Width, kClientWidth) << control->Name;
        EXPECT_LE(control->Bounds.Top + control->Bounds.Height, kClientHeight) << control->Name;
    }
}

// The dictionary table is the one source of the radio captions, and the
// build copies every list it names next to the programs.
TEST(FormDescription, RadioButtonsFollowTheDictionaryTable)
{
    int radios = 0;
    for (const TControlDescription &control : FormControls()) {
        if (control.Kind != TControlKind::RadioButton)
            continue;
        // These asserts end the test before an out-of-range Dictionary could index kDictionaries.
        ASSERT_GE(control.Dictionary, 0);
        ASSERT_LT(control.Dictionary, static_cast<int>(kDictionaries.size()));
        const TDictionaryInfo &info = kDictionaries[static_cast<std::size_t>(control.Dictionary)];
        EXPECT_EQ(control.Caption, info.RadioCaption);
        // The caption must contain the grouped count followed by " szó", e.g. "33 600 szó".
        EXPECT_NE(control.Caption.find(GroupedCount(info.NominalWordCount) + " szó"), std::string_view::npos)
            << control.Caption;
        // The post-increment makes the first radio button found need Dictionary 0, the second 1,
        // and so on.
        EXPECT_EQ(control.Dictionary, radios++) << "radio buttons in the table's order";
    }
    EXPECT_EQ(radios, static_cast<int>(kDictionaries.size()));
    EXPECT_EQ(FindControl("RadioButton2").Dictionary, kDefaultDictionary);
}

// A row of the table is a radio button in the group, below the one before,
// and the window's look-up finds its list by it.
TEST(FormDescription, EachRowOfTheTableIsARadioButtonThatChoosesIt)
{
    const auto buttons = RadioButtons();
    ASSERT_EQ(buttons.size(), kDictionaries.size());
    const TBounds group = FindControl("RadioGroup1").Bounds;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const TControlDescription &button = *buttons[i];
        std::string name = "RadioButton";
        name += std::to_string(i + 1);
        EXPECT_EQ(button.Name, name);
        EXPECT_EQ(button.Dictionary, static_cast<int>(i));
        EXPECT_EQ(button.Caption, kDictionaries[i].RadioCaption);
        EXPECT_EQ(button.Parent, "");
        // Inside the group's frame, below its caption.
        EXPECT_GE(button.Bounds.Left, group.Left) << button.Name;
        // Strictly greater, leaving room for the group's caption above the first button.
        EXPECT_GT(button.Bounds.Top, group.Top) << button.Name;
        EXPECT_LE(button.Bounds.Left + button.Bounds.Width, group.Left + group.Width) << button.Name;
        EXPECT_LE(button.Bounds.Top + button.Bounds.Height, group.Top + group.Height) << button.Name;
        if (i > 0) {
            // Each button starts at or below the previous one's bottom edge, so no two overlap.
            EXPECT_GE(button.Bounds.Top, buttons[i - 1]->Bounds.Top + buttons[i - 1]->Bounds.Height) << button.Name;
        }
        // CheckedDictionary asks the predicate which button is checked; when only button i answers
        // yes, the result must be row i.
        EXPECT_EQ(CheckedDictionary([&](std::string_view name) { return name == button.Name; }), static_cast<int>(i));
    }
    // With no button checked, the look-up falls back to the default dictionary.
    EXPECT_EQ(CheckedDictionary([](std::string_view) { return false; }), kDefaultDictionary);
}

TEST(FormDescription, TheBuildCopiesEveryListOfTheTable)
{
    for (const TDictionaryInfo &info : kDictionaries) {
        const std::string path =
            ProgramDirectory() + ".." + ProgramDirectory().back() + "bin" + ProgramDirectory().back() + info.FileName;
        EXPECT_TRUE(std::ifstream(path, std::ios::binary).good()) << path;
    }
}

TEST(FormDescription, MenuCaptionsMarkTheirAccessKeys)
{
    // The assert ends the test before index 1 could run past a shorter list.
    ASSERT_EQ(MenuItems().size(), 2u);
    EXPECT_EQ(MarkedCaption(MenuItems()[0]), "&Kilépés");
    EXPECT_EQ(MarkedCaption(MenuItems()[1]), "&Névjegy");
}
