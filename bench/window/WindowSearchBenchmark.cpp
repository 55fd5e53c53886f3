// Times a search in the Qt main window, drawn offscreen, beside the engine's
// time for the same search (bench/WindowTiming.h says which searches).
//
//   bench_window_search [RUNS]

#include "bench/WindowTiming.h"
#include "export/EditorLauncher.h"
#include "tests/support/PaintCounter.h"
#include "window/SearchSettingsOf.h"
#include "window/qt/Form1.h"
#include "window/qt/FormSearchWindow.h"
#include "window/qt/Gauge.h"
#include "window/qt/ListBox.h"
#include "window/qt/RadioButton.h"
#include "window/qt/SpinEdit.h"
#include "window/qt/Startup.h"
#include "window/qt/ZengeroApplication.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

using namespace zengero;

namespace {

class TNoEditor final : public TEditorLauncher {
public:
    void Open(const std::string &) override {}
};

class TQtTimedWindow final : public bench::TTimedWindow {
public:
    // paints_ watches the gauge for paints. The destructor takes it off the gauge's event filters,
    // so the gauge keeps no filter pointing at a destroyed counter. Copying is deleted because a
    // copy would share that one gauge registration.
    explicit TQtTimedWindow(TForm1 &form) : form_(form), paints_(form.Gauge1) {}
    ~TQtTimedWindow() override { form_.Gauge1->removeEventFilter(&paints_); }
    TQtTimedWindow(const TQtTimedWindow &) = delete;
    TQtTimedWindow &operator=(const TQtTimedWindow &) = delete;

    void CheckEnglish() override { form_.RadioButton3->setChecked(true); }
    void SetQuery(const std::string &query) override { form_.Edit1->setText(QString::fromStdString(query)); }
    void ClickSearch() override { form_.Button1->click(); }
    void SearchWith(const TWordListOpener &open) override
    {
        TFormSearchWindow window(form_);
        RunSearch(window, open);
    }
    int GaugePaints() const override { return paints_.paints; }
    void SetGaugeProgress(int progress) override { form_.Gauge1->SetProgress(progress); }
    // processEvents handles what is queued, then repaint draws the form at once instead of
    // scheduling a later update. The drawing therefore finishes inside the measured settle step.
    void Settle() override
    {
        QCoreApplication::processEvents();
        form_.repaint();
    }
    std::string Caption() const override { return form_.GroupBox2->title().toStdString(); }
    void SetCaption(const std::string &caption) override { form_.GroupBox2->setTitle(QString::fromStdString(caption)); }
    void ReadSettings() override { (void)SearchSettingsOf(form_); }
    void RefillHitList(std::string_view word, int count) override
    {
        bench::RefillListBox(*form_.ListBox1, word, count);
    }

private:
    TForm1 &form_;
    testing_support::TPaintCounter paints_;
};

} // namespace

int main(int argc, char *argv[])
{
    // Set only when the environment names no platform, so a platform chosen there wins. It is set
    // before the application object below is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // An unreadable, zero or negative count becomes 1 run, and no argument gives 5.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    TZengeroApplication application(argc, argv);
    PrepareApplication(application);
    TNoEditor editor;
    TForm1 form(editor);
    ShowMainWindow(form);
    // Lets the newly shown window handle its first events before any timing.
    QCoreApplication::processEvents();
    TQtTimedWindow timed(form);
    // The million-word list is written to the system's temporary folder, and the scenario removes
    // it after its search.
    bench::RunWindowScenario(timed, runs, std::filesystem::temp_directory_path());
    return 0;
}
