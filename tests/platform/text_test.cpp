#include "platform/text.h"

#include <gtest/gtest.h>

using namespace qv;

TEST(Text, TrimRemovesBlanksAndControlsOnlyAtTheEnds) {
    struct Case {
        QString in, out;
    } cases[] = {
        {"", ""},
        {"   ", ""},
        {"\t\r\n a b \x01\x1f", "a b"},
        {QString(QChar(0xA0)) + "x", QString(QChar(0xA0)) + "x"}, // no-break space is kept
        {" \x7f ", "\x7f"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Trim(c.in), c.out) << c.in.toStdString();
}

TEST(Text, CaseFoldingTouchesOnlyAsciiLetters) {
    EXPECT_EQ(UpperCaseAZ(QStringLiteral("ventagliorosso àè ß 1z")),
              QStringLiteral("VENTAGLIOROSSO àè ß 1Z"));
    EXPECT_EQ(LowerCaseAZ(QStringLiteral("ÀÈ ABC xyz")), QStringLiteral("ÀÈ abc xyz"));
}
