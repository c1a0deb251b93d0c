#pragma once
// The summary's criteria window reached the way the user reaches it, on a fixed day.
#include "app/frmavvio.h"
#include "app/frmpassword.h"
#include "platform/clock.h"
#include "tests/support/fakes.h"

namespace qvtest {

class SummaryTest : public FormsTest {
protected:
    void SetUp() override {
        qv::SetClock([] { return QDateTime(QDate(2024, 6, 15), QTime(10, 0)); });
        FormsTest::SetUp();
        frmPassword->Hide();
        frmAvvio->Show();
        frmAvvio->ui.cmdClienti->click();
    }
    void TearDown() override {
        FormsTest::TearDown();
        qv::SetClock({});
    }
};

} // namespace qvtest
