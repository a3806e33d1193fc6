// Captions of a fixed design size: a caption too wide for its control gets a
// smaller or narrower cut of the control's font, and the design font back
// once it fits again.
#include <QtTest>

#include "platform/tabdialog.h"
#include "platform/twips.h"
#include "shell/captionfit.h"
#include "shell/formbuilder.h"
#include "shell/startup.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>

class CaptionFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setupApplicationLook(); }

    void captionFontIsTheLargestCutThatFits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("room");
        QTest::addColumn<bool>("designKept");
        QTest::newRow("fits as designed") << "OK" << 200 << true;
        QTest::newRow("too wide") << "Emplacement barre lors de la pose" << 150 << false;
        QTest::newRow("too wide even at the floor") << "Emplacement barre lors de la pose" << 5 << true;
        QTest::newRow("empty") << "" << 0 << true;
    }
    void captionFontIsTheLargestCutThatFits()
    {
        QFETCH(QString, text);
        QFETCH(int, room);
        QFETCH(bool, designKept);
        const QFont design = QApplication::font();
        const QFont font = captionFont(design, text, room);
        QCOMPARE(font == design, designKept);
        if (!designKept) {
            QVERIFY(QFontMetrics(font).horizontalAdvance(text) <= room);
            QVERIFY(font.pointSizeF() >= 6.0);
        }
    }

    void aButtonGetsASmallerFontOnlyWhileItsCaptionIsTooWide()
    {
        QPushButton button(QStringLiteral("OK"));
        button.resize(65, 25);
        const QFont design = button.font();
        fitButtonCaption(&button);
        QCOMPARE(button.font(), design);

        button.setText(QStringLiteral("Reinforcement"));
        fitButtonCaption(&button);
        QVERIFY(button.font() != design);
        QVERIFY(QFontMetrics(button.font()).horizontalAdvance(button.text()) < button.width());

        button.setText(QStringLiteral("OK"));
        fitButtonCaption(&button);
        QCOMPARE(button.font(), design);
    }

    void everyTabTitleFitsItsShareOfTheWidth()
    {
        TabDialog tabs(4, 4);
        tabs.resize(260, 150);
        const QStringList titles = {QStringLiteral("Général"), QStringLiteral("Recouvrement"),
                                    QStringLiteral("Nomenclature"), QStringLiteral("Pastille")};
        for (int i = 0; i < titles.size(); ++i)
            tabs.setTabCaption(i, titles.at(i));
        fitTabCaptions(&tabs);
        const QFontMetrics metrics(tabs.headerWidget()->font());
        for (int i = 0; i < titles.size(); ++i)
            QVERIFY2(metrics.horizontalAdvance(titles.at(i)) <= tabs.tabRect(i).width(), qPrintable(titles.at(i)));
    }

    // The header cuts a title with an ellipsis when it does not fit its tab
    // less the margins: the fitted font leaves every title whole, also one
    // that fits to the pixel.
    void noTabTitleIsCutShort_data()
    {
        QTest::addColumn<int>("widthTwips");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("welded mesh, Italian")
            << 4455 << QStringList{"Bollino", "Sovrapposizione", "Marcatura", "Generale"};
        QTest::newRow("welded mesh, German")
            << 4455 << QStringList{"Positionskreis", "Überlappung", "Markierung", "Allgemein"};
    }

    void noTabTitleIsCutShort()
    {
        QFETCH(int, widthTwips);
        QFETCH(QStringList, titles);
        TabDialog tabs(int(titles.size()), int(titles.size()));
        tabs.resize(twips::toPixels(widthTwips), 150);
        for (int i = 0; i < titles.size(); ++i)
            tabs.setTabCaption(i, titles.at(i));
        fitTabCaptions(&tabs);
        const QFontMetrics metrics(tabs.headerWidget()->font());
        for (int i = 0; i < titles.size(); ++i) {
            const int room = tabs.tabRect(i).width() - 8;
            QCOMPARE(metrics.elidedText(titles.at(i), Qt::ElideRight, room), titles.at(i));
        }
    }

    // Labels, check boxes and option buttons of the windows' tables: a
    // control one line high shows its whole caption on that line, in a
    // smaller or narrower cut when the design font is too wide; a taller
    // label wraps within its height.
    void aCaptionShowsWholeInItsControl_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("sizeTwips");
        QTest::addColumn<bool>("designKept");
        const int label = int(Ctl::Label), option = int(Ctl::Option), check = int(Ctl::Check);
        QTest::newRow("unit after a box") << label << "[mm papier]" << QSize(1095, 255) << true;
        QTest::newRow("label a little too wide")
            << label << "Fattore di larghezza" << QSize(1095, 255) << false;
        QTest::newRow("label on two lines, too long")
            << label << "Einfügefaktor des Symbols und der Bemaßung" << QSize(1400, 420) << false;
        QTest::newRow("option too wide") << option << "Standardmatten" << QSize(1455, 255) << false;
        QTest::newRow("check box too wide")
            << check << "Auf den aktuellen Layer schreiben" << QSize(2000, 255) << false;
        QTest::newRow("option that fits") << option << "Oben" << QSize(1455, 255) << true;
    }

    void aCaptionShowsWholeInItsControl()
    {
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QFETCH(QSize, sizeTwips);
        QFETCH(bool, designKept);
        QWidget window;
        const QByteArray text = caption.toUtf8();
        const ControlRow rows[] = {
            {Ctl(kind), "Control1", nullptr, text.constData(), 0, 0, sizeTwips.width(), sizeTwips.height()}};
        buildControls(&window, rows);
        QWidget *control = findControl(&window, QStringLiteral("Control1"));
        QCOMPARE(control->font() == window.font(), designKept);
        // Captioned again from the catalogue: the same fit for the new text.
        setCaption(control, caption);
        QCOMPARE(control->font() == window.font(), designKept);
        const QFontMetrics metrics(control->font());
        if (auto *l = qobject_cast<QLabel *>(control)) {
            const QRect room = l->contentsRect();
            const QRect used = metrics.boundingRect(room, Qt::TextWordWrap, caption);
            if (room.height() < 2 * metrics.lineSpacing()) {
                QVERIFY(!l->wordWrap());
                QVERIFY(metrics.horizontalAdvance(caption) <= room.width());
            } else {
                QVERIFY(used.height() <= room.height());
            }
        } else {
            auto *b = static_cast<QAbstractButton *>(control);
            QStyleOptionButton option;
            option.initFrom(b);
            option.rect = b->rect();
            const QRect room = b->style()->subElementRect(
                qobject_cast<QRadioButton *>(b) ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents,
                &option, b);
            QVERIFY(metrics.horizontalAdvance(caption) <= room.width());
        }
    }

    // A font that the window's code gives a label stays its design font.
    void aFontSetByTheWindowStaysTheLabelsDesign()
    {
        QWidget window;
        const ControlRow rows[] = {{Ctl::Label, "Label1", nullptr, "Titre", 0, 0, 3000, 255}};
        buildControls(&window, rows);
        auto *label = qobject_cast<QLabel *>(findControl(&window, QStringLiteral("Label1")));
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        setCaption(label, QStringLiteral("Autre titre"));
        QCOMPARE(label->font(), bold);
    }
};

QTEST_MAIN(CaptionFitTest)
#include "tst_captionfit.moc"
