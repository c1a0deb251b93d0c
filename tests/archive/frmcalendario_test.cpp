/*
 * Tests the date picker that the record editor opens from its date box, with the clock pinned to 5
 * March 2024 at 10:30. The tests check four things: the picker starts on that day whatever the box
 * holds; Importa writes the chosen date as day/month/four-digit year and closes; Importa does
 * nothing while the picker's tag is not the exact one; and closing the window or pressing Escape
 * leaves it running. Each test except the first reaches the picker through FromDateBox.
 * FromDateBox registers a WhenModal callback before pressing Space in the date box, so the
 * callback runs while the picker is modal and must end the run itself.
 */
#include "tests/archive/frmdatabase_fixture.h"

#include "archive/frmcalendario.h"
#include "platform/clock.h"

#include <QPointer>
#include <QTest>

using namespace qvtest;

namespace {

class DatePicker : public EditorTest {
protected:
    void SetUp() override {
        // Pinned before the base SetUp, so the editor and every picker built afterwards read the
        // same day as today.
        qv::SetClock([] { return QDateTime(QDate(2024, 3, 5), QTime(10, 30)); });
        EditorTest::SetUp();
    }
    void TearDown() override {
        EditorTest::TearDown();
        // Hands SetClock an empty function after the base teardown, undoing the pin made in SetUp
        // so later tests do not inherit it.
        qv::SetClock({});
    }

    // Opens the picker from the date box as the user does and runs act on it.
    void FromDateBox(const std::function<void(TfrmCalendario*)>& act) {
        // Set by the callback, so the assertion below fails when the key press never opened the
        // picker instead of silently skipping act.
        bool reached = false;
        // Registered before the key press, because keyClick only returns once the picker's modal
        // run ends, which act must bring about.
        WhenModal([&](QWidget* w) {
            reached = true;
            act(static_cast<TfrmCalendario*>(w));
        });
        // Focus first so the key click reaches the date box as a typed key would.
        ui().txtData->setFocus();
        QTest::keyClick(ui().txtData, Qt::Key_Space);
        // In gtest an ASSERT inside a helper only leaves this helper; the calling test goes on to
        // its own checks.
        ASSERT_TRUE(reached);
    }
};

TEST_F(DatePicker, StartsOnTodayWhateverTheBoxHolds) {
    // Built directly, not through the editor: it still shows the clock's day, its design tag,
    // title and size.
    TfrmCalendario fresh;
    EXPECT_EQ(fresh.ui.calAppuntamenti->selectedDate(), QDate(2024, 3, 5));
    EXPECT_EQ(fresh.ui.lblMemory->text(), QStringLiteral("lblMemory"));
    EXPECT_EQ(fresh.windowTitle(), QStringLiteral(" Importazione data"));
    EXPECT_EQ(fresh.size(), QSize(253, 294));

    // A date far from today in the box, to show the picker does not start from it.
    ui().txtData->setText("17/11/1999");
    QDate shown;
    FromDateBox([&](TfrmCalendario* c) {
        shown = c->ui.calAppuntamenti->selectedDate();
        c->ui.btnAnnulla->click();
    });
    EXPECT_EQ(shown, QDate(2024, 3, 5));
    EXPECT_EQ(ui().txtData->text(), QStringLiteral("17/11/1999")); // Annulla writes nothing
}

TEST_F(DatePicker, ImportaWritesTheChosenDateIntoTheEditor) {
    // Each case starts from a cleared box, so the expected text can only come from Importa; the
    // year 987 case shows the year padded to four digits, and the day and month to two.
    struct Case {
        QDate chosen; // invalid: left on today
        const char* expected;
    } cases[] = {
        {QDate(), "05/03/2024"},
        {QDate(2023, 12, 25), "25/12/2023"},
        {QDate(987, 1, 9), "09/01/0987"},
    };
    for (const Case& c : cases) {
        ui().txtData->clear();
        // Guarded pointer that turns null once the picker is deleted, which the check after the
        // click relies on.
        QPointer<QWidget> picker;
        FromDateBox([&](TfrmCalendario* w) {
            picker = w;
            if (c.chosen.isValid())
                w->ui.calAppuntamenti->setSelectedDate(c.chosen);
            w->ui.btnImportaData->click();
        });
        EXPECT_EQ(ui().txtData->text(), QString::fromLatin1(c.expected));
        EXPECT_TRUE(picker.isNull()); // Importa closed it and the editor freed it
    }
}

TEST_F(DatePicker, ImportaWithoutTheExactTagWritesNothingAndStaysOpen) {
    // Near misses of the tag: the design text, another case, a leading blank, a trailing blank and
    // empty; each is refused, so the match is exact and case-sensitive.
    for (const char* tag : {"lblMemory", "Database", " database", "database ", ""}) {
        ui().txtData->setText("17/11/1999");
        bool stillOpen = false;
        FromDateBox([&](TfrmCalendario* w) {
            w->ui.lblMemory->setText(QString::fromLatin1(tag));
            w->ui.btnImportaData->click();
            // Read before Annulla, because Annulla is what ends the modal run.
            stillOpen = w->isVisible() && w->IsModalRunning();
            w->ui.btnAnnulla->click();
        });
        EXPECT_TRUE(stillOpen) << "'" << tag << "'";
        EXPECT_EQ(ui().txtData->text(), QStringLiteral("17/11/1999")) << "'" << tag << "'";
    }
}

TEST_F(DatePicker, LeavesOnlyThroughItsButtons) {
    ui().txtData->setText("17/11/1999");
    bool afterCloseBox = false, afterEscape = false;
    FromDateBox([&](TfrmCalendario* w) {
        w->close(); // the window manager's close: the window has no close box
        afterCloseBox = w->IsModalRunning();
        // Escape is checked on its own, since it reaches the picker as a key event rather than a
        // close request.
        QTest::keyClick(w->ui.calAppuntamenti, Qt::Key_Escape);
        afterEscape = w->IsModalRunning();
        w->ui.btnAnnulla->click();
    });
    EXPECT_TRUE(afterCloseBox);
    EXPECT_TRUE(afterEscape);
    EXPECT_EQ(ui().txtData->text(), QStringLiteral("17/11/1999"));
}

} // namespace
