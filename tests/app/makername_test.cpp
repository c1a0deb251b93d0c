#include "app/frmavvio.h"
#include "app/frminfo.h"
#include "app/frmsplash.h"
#include "app/helptexts.h"
#include "tests/support/fakes.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMetaProperty>

using namespace qvtest;

namespace {

const QString kWrongMaker = QStringLiteral("Quorvane Software");

class MakerName : public FormsTest {};

// Every text property of an object and of everything inside it: captions, labels, button
// texts, memos, hints, accessible names, whatever the layouts and the code set.
void CollectTexts(const QObject* root, QStringList& texts) {
    QList<const QObject*> objects{root};
    for (const QObject* o : root->findChildren<QObject*>())
        objects << o;
    for (const QObject* o : objects) {
        const QMetaObject* meta = o->metaObject();
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QVariant value = meta->property(i).read(o);
            if (value.typeId() == QMetaType::QString)
                texts << value.toString();
            else if (value.typeId() == QMetaType::QStringList)
                texts << value.toStringList();
        }
    }
}

// The maker is named one way: no window, help topic (and so no page of the user guide made
// from them), report template or link says the product's name where the maker's belongs.
TEST_F(MakerName, NoTextNamesTheProductAsItsMaker) {
    QStringList texts;
    for (const QWidget* window : QApplication::topLevelWidgets())
        CollectTexts(window, texts);
    // The sweep reaches the caption that does name the maker.
    EXPECT_TRUE(texts.contains(QStringLiteral(" Quorvane - Brivano Software")));

    for (const qv::HelpTopic& topic : qv::AllHelpTopics())
        texts << topic.title << topic.paragraphs;
    texts << TfrmInfo::MailLink();
    const QStringList reports = QDir(QStringLiteral(":/reports")).entryList(QDir::Files);
    EXPECT_FALSE(reports.isEmpty());
    for (const QString& name : reports) {
        QFile f(QStringLiteral(":/reports/") + name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        texts << QString::fromUtf8(f.readAll());
    }

    for (const QString& text : texts)
        EXPECT_FALSE(text.contains(kWrongMaker, Qt::CaseInsensitive)) << text.toStdString();
}

// The pictures that name the maker fill their boxes one to one, as drawn.
TEST_F(MakerName, ThePicturesThatNameTheMakerKeepTheirSizes) {
    TfrmInfo info;
    TfrmSplash credits;
    struct Case {
        const char* picture;
        QSize size;
        const QWidget* box;
    } cases[] = {
        {":/img/splash_prodotto.png", {625, 380}, credits.ui.imgLogo},
        {":/img/info_informazioni.png", {425, 249}, info.ui.imgWarning},
        {":/img/avvio_sitoweb.png", {361, 22}, frmAvvio->ui.imgSitoWeb},
    };
    for (const Case& c : cases) {
        const QImage picture(QString::fromLatin1(c.picture));
        EXPECT_EQ(picture.size(), c.size) << c.picture;
        EXPECT_EQ(c.box->size(), c.size) << c.picture;
    }
}

} // namespace
