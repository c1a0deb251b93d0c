#include "app/misc.h"
#include "platform/gui/opener.h"
#include "tests/support/fakes.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// What reaches the desktop's opener: the caller's double quotes mark one item, and the
// item arrives exactly as written, as a local file or as a URL.
TEST(Opener, QuotedPathsStayExactlyTheNamedFile) {
    const QString paths[] = {
        QStringLiteral("/home/anna/I miei documenti/contratto affitto.pdf"),
        QStringLiteral("/tmp/lettera \"urgente\".odt"),
        QStringLiteral("/tmp/$HOME and $(touch /tmp/pwned).txt"),
        QStringLiteral("/tmp/`rm -rf ~`.txt"),
        QStringLiteral("/tmp/back\\slash\\n.txt"),
        QStringLiteral("/tmp/città/perché.doc"),
        QStringLiteral("/tmp/Документы/文件 €.pdf"),
        QStringLiteral("/tmp/fattura #12 ?bozza.pdf"),
        QStringLiteral("/tmp/sconto 20%25 e 50%.xls"),
        QStringLiteral("/tmp/a; b & c | d > e.txt"),
        QStringLiteral("/tmp/'single' quotes.txt"),
    };
    for (const QString& path : paths) {
        const QUrl url = qv::OpenerTarget(QLatin1Char('"') + path + QLatin1Char('"'));
        EXPECT_TRUE(url.isValid()) << path.toStdString();
        EXPECT_TRUE(url.isLocalFile()) << path.toStdString();
        EXPECT_EQ(url.toLocalFile(), path);
        EXPECT_FALSE(url.hasQuery()) << path.toStdString();
        EXPECT_FALSE(url.hasFragment()) << path.toStdString();
    }
}

TEST(Opener, LinksKeepTheirSchemeAndTheirEncoding) {
    struct Case {
        QString argument;
        QString scheme;
        QString sent; // the URL exactly as the desktop receives it
    } cases[] = {
        // A mail link in quotes: the subject and body are already percent-encoded.
        {QStringLiteral("\"mailto:info@quorvane.it?subject=Software%20Quorvane&body=Salve,"
                        "%20desidererei%20avere%20le%20seguenti%20informazioni:\""),
         QStringLiteral("mailto"),
         QStringLiteral("mailto:info@quorvane.it?subject=Software%20Quorvane&body=Salve,"
                        "%20desidererei%20avere%20le%20seguenti%20informazioni:")},
        // A web address, bare.
        {QStringLiteral("https://www.quorvane.it"), QStringLiteral("https"),
         QStringLiteral("https://www.quorvane.it")},
        {QStringLiteral("http://www.quorvane.it/guida?lingua=it#indice"), QStringLiteral("http"),
         QStringLiteral("http://www.quorvane.it/guida?lingua=it#indice")},
        // A web address without its scheme is what a user would type in a browser.
        {QStringLiteral("www.quorvane.it"), QStringLiteral("http"),
         QStringLiteral("http://www.quorvane.it")},
    };
    for (const Case& c : cases) {
        const QUrl url = qv::OpenerTarget(c.argument);
        EXPECT_EQ(url.scheme(), c.scheme) << c.argument.toStdString();
        EXPECT_EQ(url.toString(QUrl::FullyEncoded), c.sent) << c.argument.toStdString();
    }
}

TEST(Opener, RelativeAndEmptyArguments) {
    // A quoted name without a folder is taken from the current folder.
    const QUrl relative = qv::OpenerTarget(QStringLiteral("\"note #1.txt\""));
    EXPECT_TRUE(relative.isLocalFile());
    EXPECT_EQ(relative.toLocalFile(), QDir::current().absoluteFilePath("note #1.txt"));
    // Nothing to open.
    EXPECT_TRUE(qv::OpenerTarget(QString()).isEmpty());
    EXPECT_TRUE(qv::OpenerTarget(QStringLiteral("\"\"")).isEmpty());
}

TEST(Opener, TheProgramsOpenerHandsOnTheTextUnchanged) {
    qvtest::FakeOpener opener;
    const QString argument = QStringLiteral("\"/tmp/a \"b\" $c `d` \\e.pdf\"");
    TMisc::Open(argument);
    EXPECT_EQ(opener.opened, QStringList{argument});
}

} // namespace
